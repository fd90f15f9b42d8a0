/*
 * Looks up the sprite and the image once at creation, then copies the sprite's picture path to the
 * image in every frame.
 */
#include "view/pointers/AnimatorToImage.h"

#include "engine/render/PictureAsset.h"
#include "engine/world/Object.h"

namespace kelvarra {

void AnimatorToImage::OnCreate() {
    sr = object().getComponent<engine::SpriteVisual>();
    image = object().getComponent<engine::UiImage>();
}

void AnimatorToImage::OnFrame() {
    if (sr && image) {
        image->picture = sr->picture ? sr->picture->path() : std::string();
    }
}

} // namespace kelvarra
