#pragma once

#include "app/services/SimpleLoader.h"

#include <functional>
#include <memory>
#include <string>

namespace kelvarra {

namespace engine {
class Object;
class SkeletonAtlas;
class SkeletonData;
class UiSkeleton;
} // namespace engine
class SkeletonAnimation;

/// A skeleton and the atlas of its parts, as loaded.
struct SkeletonAssets {
    std::shared_ptr<engine::SkeletonData> data;
    std::shared_ptr<engine::SkeletonAtlas> atlas;

    explicit operator bool() const { return data && atlas; }
};

/// The one place where skeletons are found and made into animated figures. A skeleton n of the folder dir ("..../")
/// is the pair "Res/" + dir + n + ".skeleton" and its atlas beside it. What is missing gives null, or no delivery.
class SkeletalAnimUtils {
public:
    static SkeletonAssets LoadSkeleton(const std::string& dir, const std::string& n);
    /// The skeleton alone; null when it or its atlas is missing.
    static std::shared_ptr<engine::SkeletonData> GetSkeletonDataAsset(const std::string& dir, const std::string& n) {
        return LoadSkeleton(dir, n).data;
    }
    /// A new root object named n carrying the figure, which casts no shadow.
    static SkeletonAnimation* CreateSkeletonAnimation(const std::string& dir, const std::string& n);
    /// The same figure from assets already loaded.
    static SkeletonAnimation& CreateSkeletonAnimation(const SkeletonAssets& assets, const std::string& n);
    /// Adds the figure to `object`.
    static SkeletonAnimation* AddToObject(engine::Object& object, const std::string& dir, const std::string& n);
    static SkeletonAnimation& AddToObject(engine::Object& object, const SkeletonAssets& assets);

    /// Adds the figure to `object` as an interface graphic, which its rectangle places; the object gets a rectangle
    /// if it has none. Null when the skeleton or its atlas is missing.
    static engine::UiSkeleton* AddToUI(engine::Object& object, const std::string& dir, const std::string& n);
    static engine::UiSkeleton& AddToUI(engine::Object& object, const SkeletonAssets& assets);

    using Delivery = std::function<void(SkeletonAnimation&)>;
    using UiDelivery = std::function<void(engine::UiSkeleton&)>;
    /// Loads over later frames and delivers while `parent` lives. The receiver checks its own objects on arrival.
    static void CreateSkeletonAnimationAsync(const std::string& dir, const std::string& n, LoadParent parent,
                                             Delivery callback);
    static void AddToObjectAsync(engine::Object& object, const std::string& dir, const std::string& n,
                                 LoadParent parent, Delivery callback);
    static void AddToUIAsync(engine::Object& object, const std::string& dir, const std::string& n, LoadParent parent,
                             UiDelivery callback);

    static std::string dataPath(const std::string& dir, const std::string& n) { return dir + n + ".skeleton"; }
    static std::string atlasPath(const std::string& dir, const std::string& n) { return dir + n + "_Atlas.asset"; }

private:
    using AssetsDelivery = std::function<void(const SkeletonAssets&)>;
    static void loadAsync(const std::string& dir, const std::string& n, const LoadParent& parent,
                          AssetsDelivery callback);
};

} // namespace kelvarra
