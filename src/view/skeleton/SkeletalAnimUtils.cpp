/*
 * Loads a skeleton together with its atlas and puts them on objects as world figures or interface
 * graphics. The overloads that take a folder and a name load the pair and hand it to the overloads
 * that take assets, which do the building. The async versions go through loadAsync and then call
 * those same builders, so a figure comes out alike whichever way it was loaded.
 */
#include "view/skeleton/SkeletalAnimUtils.h"

#include "engine/skeleton/SkeletonVisual.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/world/Object.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {

// For dir "Units/" and n "wolf" this asks for "Units/wolf.skeleton" and "Units/wolf_Atlas.asset".
// Both are requested even when the first is missing.
SkeletonAssets SkeletalAnimUtils::LoadSkeleton(const std::string& dir, const std::string& n) {
    SkeletonAssets assets{SimpleLoader::Load<engine::SkeletonData>(dataPath(dir, n)),
                          SimpleLoader::Load<engine::SkeletonAtlas>(atlasPath(dir, n))};
    // Half a pair is dropped whole, so callers never receive a skeleton without its atlas or the
    // reverse.
    if (!assets) {
        return {};
    }
    return assets;
}

SkeletonAnimation* SkeletalAnimUtils::CreateSkeletonAnimation(const std::string& dir, const std::string& n) {
    const SkeletonAssets assets = LoadSkeleton(dir, n);
    // The object is created only once the assets are known to be complete, so a failed load leaves
    // no empty object behind.
    return assets ? &CreateSkeletonAnimation(assets, n) : nullptr;
}

SkeletonAnimation& SkeletalAnimUtils::CreateSkeletonAnimation(const SkeletonAssets& assets, const std::string& n) {
    return AddToObject(engine::Object::create(n), assets);
}

SkeletonAnimation* SkeletalAnimUtils::AddToObject(engine::Object& object, const std::string& dir,
                                                  const std::string& n) {
    const SkeletonAssets assets = LoadSkeleton(dir, n);
    return assets ? &AddToObject(object, assets) : nullptr;
}

// Expects a complete pair, since nothing here checks it; the overload taking a folder and a name
// tests it before calling.
SkeletonAnimation& SkeletalAnimUtils::AddToObject(engine::Object& object, const SkeletonAssets& assets) {
    auto& visual = object.addComponent<engine::SkeletonVisual>();
    visual.atlas = assets.atlas;
    // The figure starts with nothing playing; its view says what.
    visual.animation.clear();
    visual.setSkeleton(assets.data);
    visual.castsShadow = false;
    // Must come after setSkeleton, because the SkeletonAnimation constructor reaches into the
    // visual's state to listen for its events.
    return object.addComponent<SkeletonAnimation>(visual);
}

engine::UiSkeleton* SkeletalAnimUtils::AddToUI(engine::Object& object, const std::string& dir, const std::string& n) {
    const SkeletonAssets assets = LoadSkeleton(dir, n);
    return assets ? &AddToUI(object, assets) : nullptr;
}

// Unlike AddToObject this adds no SkeletonAnimation; callers get the engine's graphic and drive it
// directly.
engine::UiSkeleton& SkeletalAnimUtils::AddToUI(engine::Object& object, const SkeletonAssets& assets) {
    if (object.getComponent<engine::UiRect>() == nullptr) {
        object.addComponent<engine::UiRect>();
    }
    auto& graphic = object.addComponent<engine::UiSkeleton>();
    graphic.atlas = assets.atlas;
    graphic.animation.clear();
    graphic.setSkeleton(assets.data);
    return graphic;
}

// Loads the two assets one after the other: the atlas is requested only when the skeleton has
// arrived. If either is missing the chain ends there and the callback is never called, so a caller
// gets no word of a failure. The callback is called unchecked and must not be empty; the public
// functions pass a lambda of their own and test the user's callback inside it.
void SkeletalAnimUtils::loadAsync(const std::string& dir, const std::string& n, const LoadParent& parent,
                                  AssetsDelivery callback) {
    // Built now and captured by value, because `dir` and `n` are references that may be gone when
    // the skeleton arrives.
    const std::string atlas = atlasPath(dir, n);
    SimpleLoader::LoadAsync<engine::SkeletonData>(
        dataPath(dir, n), parent,
        [atlas, parent, callback = std::move(callback)](const std::shared_ptr<engine::SkeletonData>& data) {
            if (!data) {
                return;
            }
            // The inner lambda holds `data`, which keeps the skeleton alive while its atlas loads.
            SimpleLoader::LoadAsync<engine::SkeletonAtlas>(
                atlas, parent, [data, callback](const std::shared_ptr<engine::SkeletonAtlas>& loaded) {
                    if (loaded) {
                        callback({data, loaded});
                    }
                });
        });
}

void SkeletalAnimUtils::CreateSkeletonAnimationAsync(const std::string& dir, const std::string& n, LoadParent parent,
                                                     Delivery callback) {
    loadAsync(dir, n, parent, [n, callback = std::move(callback)](const SkeletonAssets& assets) {
        // The figure is made even when the caller gave no callback; it is then simply left in the
        // world.
        SkeletonAnimation& skeleton = CreateSkeletonAnimation(assets, n);
        if (callback) {
            callback(skeleton);
        }
    });
}

void SkeletalAnimUtils::AddToObjectAsync(engine::Object& object, const std::string& dir, const std::string& n,
                                         LoadParent parent, Delivery callback) {
    // A handle instead of a reference, since the object may be destroyed while the assets load;
    // the delivery is then dropped.
    const engine::Handle<engine::Object> target(object);
    loadAsync(dir, n, parent, [target, callback = std::move(callback)](const SkeletonAssets& assets) {
        if (!target) {
            return;
        }
        SkeletonAnimation& skeleton = AddToObject(*target, assets);
        if (callback) {
            callback(skeleton);
        }
    });
}

void SkeletalAnimUtils::AddToUIAsync(engine::Object& object, const std::string& dir, const std::string& n,
                                     LoadParent parent, UiDelivery callback) {
    // As in AddToObjectAsync, the object is held by a handle and looked at again on arrival.
    const engine::Handle<engine::Object> target(object);
    loadAsync(dir, n, parent, [target, callback = std::move(callback)](const SkeletonAssets& assets) {
        if (!target) {
            return;
        }
        engine::UiSkeleton& graphic = AddToUI(*target, assets);
        if (callback) {
            callback(graphic);
        }
    });
}

} // namespace kelvarra
