/*
 * Writes text, colour and pictures into objects that are already in place, and passes over a label
 * it does not find.
 */
#include "view/feedback/Labels.h"

#include "app/services/SimpleLoader.h"
#include "engine/render/PictureAsset.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/WorldText.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

template <class Label>
bool setOn(engine::Object& object, const std::string& text, const std::optional<engine::Color>& color) {
    auto* const label = object.getComponent<Label>();
    if (label == nullptr) {
        return false;
    }
    label->text = text;
    if (color) {
        label->color = *color;
    }
    return true;
}

} // namespace

void setLabel(engine::Object& root, std::string_view path, const std::string& text,
              std::optional<engine::Color> color) {
    if (engine::Object* const label = root.find(path)) {
        // The interface text is tried only when the object has no world text, so an object
        // carrying both changes only the latter.
        setOn<engine::WorldText>(*label, text, color) || setOn<engine::UiText>(*label, text, color);
    }
}

void setPicture(engine::UiImage& image, const std::string& sprite) {
    const auto picture = SimpleLoader::Load<engine::PictureAsset>(sprite + ".png");
    image.picture = picture ? picture->path() : std::string();
    // Without a picture there is no native size to take, so the image keeps the size it had.
    if (picture) {
        image.setNativeSize();
    }
}

} // namespace kelvarra
