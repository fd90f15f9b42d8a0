#include "view/feedback/Labels.h"

#include "engine/world/Object.h"

namespace kelvarra {

void setLabel(engine::Object& root, std::string_view path, const std::string& text,
              std::optional<engine::Color> color) {
    engine::Object* const label = root.find(path);
    if (label == nullptr) {
        return;
    }
    (void)text;
    (void)color;
}

} // namespace kelvarra
