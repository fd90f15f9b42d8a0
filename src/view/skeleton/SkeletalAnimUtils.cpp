#include "view/skeleton/SkeletalAnimUtils.h"

#include "engine/skeleton/SkeletonData.h"
#include "engine/world/Object.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {

std::shared_ptr<const engine::SkeletonData> SkeletalAnimUtils::GetSkeletonDataAsset(const std::string& dir,
                                                                                    const std::string& n) {
    auto data = SimpleLoader::Load<engine::SkeletonData>(dataPath(dir, n));
    if (!data || !SimpleLoader::Load<engine::Asset>(atlasPath(dir, n))) {
        return nullptr;
    }
    return data;
}

SkeletonAnimation* SkeletalAnimUtils::CreateSkeletonAnimation(const std::string& dir, const std::string& n) {
    const auto data = GetSkeletonDataAsset(dir, n);
    return data ? &CreateSkeletonAnimation(data, n) : nullptr;
}

SkeletonAnimation& SkeletalAnimUtils::CreateSkeletonAnimation(const std::shared_ptr<const engine::SkeletonData>& data,
                                                              const std::string& n) {
    engine::Object& object = engine::Object::create(n);
    auto& skeleton = object.addComponent<SkeletonAnimation>(data);
    skeleton.setCastsShadow(false);
    return skeleton;
}

SkeletonAnimation* SkeletalAnimUtils::AddToObject(engine::Object& object, const std::string& dir,
                                                  const std::string& n) {
    const auto data = GetSkeletonDataAsset(dir, n);
    if (!data) {
        return nullptr;
    }
    auto& skeleton = object.addComponent<SkeletonAnimation>(data);
    skeleton.setCastsShadow(false);
    return &skeleton;
}

void SkeletalAnimUtils::loadAsync(const std::string& dir, const std::string& n, const LoadParent& parent,
                                  DataDelivery callback) {
    const std::string atlas = atlasPath(dir, n);
    SimpleLoader::LoadAsync<engine::SkeletonData>(
        dataPath(dir, n), parent,
        [atlas, parent, callback = std::move(callback)](const std::shared_ptr<engine::SkeletonData>& data) {
            if (!data) {
                return;
            }
            SimpleLoader::LoadAsync<engine::Asset>(atlas, parent,
                                                   [data, callback](const std::shared_ptr<engine::Asset>& loaded) {
                                                       if (loaded) {
                                                           callback(data);
                                                       }
                                                   });
        });
}

void SkeletalAnimUtils::CreateSkeletonAnimationAsync(const std::string& dir, const std::string& n, LoadParent parent,
                                                     Delivery callback) {
    loadAsync(dir, n, parent,
              [n, callback = std::move(callback)](const std::shared_ptr<const engine::SkeletonData>& data) {
                  SkeletonAnimation& skeleton = CreateSkeletonAnimation(data, n);
                  if (callback) {
                      callback(skeleton);
                  }
              });
}

void SkeletalAnimUtils::AddToObjectAsync(engine::Object& object, const std::string& dir, const std::string& n,
                                         LoadParent parent, Delivery callback) {
    const engine::Handle<engine::Object> target(object);
    loadAsync(dir, n, parent,
              [target, callback = std::move(callback)](const std::shared_ptr<const engine::SkeletonData>& data) {
                  if (!target) {
                      return;
                  }
                  auto& skeleton = target->addComponent<SkeletonAnimation>(data);
                  skeleton.setCastsShadow(false);
                  if (callback) {
                      callback(skeleton);
                  }
              });
}

} // namespace kelvarra
