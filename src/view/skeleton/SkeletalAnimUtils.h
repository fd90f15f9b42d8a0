#pragma once

#include "app/services/SimpleLoader.h"

#include <functional>
#include <memory>
#include <string>

namespace kelvarra {

namespace engine {
class SkeletonData;
class Object;
} // namespace engine
class SkeletonAnimation;

/// The one place where skeletons are found and made into animated figures. A skeleton n of the folder dir ("..../")
/// is the pair "Res/" + dir + n + ".skeleton" and its atlas beside it. What is missing gives null, or no delivery.
class SkeletalAnimUtils {
public:
    /// The loaded skeleton data; null when missing.
    static std::shared_ptr<const engine::SkeletonData> GetSkeletonDataAsset(const std::string& dir,
                                                                            const std::string& n);
    /// A new root object named n carrying the figure, which casts no shadow.
    static SkeletonAnimation* CreateSkeletonAnimation(const std::string& dir, const std::string& n);
    /// The same figure from data already loaded.
    static SkeletonAnimation& CreateSkeletonAnimation(const std::shared_ptr<const engine::SkeletonData>& data,
                                                      const std::string& n);
    /// Adds the figure to `object`.
    static SkeletonAnimation* AddToObject(engine::Object& object, const std::string& dir, const std::string& n);

    using Delivery = std::function<void(SkeletonAnimation&)>;
    /// Loads over later frames and delivers while `parent` lives. The receiver checks its own objects on arrival.
    static void CreateSkeletonAnimationAsync(const std::string& dir, const std::string& n, LoadParent parent,
                                             Delivery callback);
    static void AddToObjectAsync(engine::Object& object, const std::string& dir, const std::string& n,
                                 LoadParent parent, Delivery callback);

    static std::string dataPath(const std::string& dir, const std::string& n) { return dir + n + ".skeleton"; }
    static std::string atlasPath(const std::string& dir, const std::string& n) { return dir + n + "_Atlas.asset"; }

private:
    using DataDelivery = std::function<void(const std::shared_ptr<const engine::SkeletonData>&)>;
    static void loadAsync(const std::string& dir, const std::string& n, const LoadParent& parent,
                          DataDelivery callback);
};

} // namespace kelvarra
