#pragma once

#include "engine/assets/Asset.h"
#include "engine/world/Component.h"

#include <vector>

namespace kelvarra {

/// Refers to the pictures that its object's interface image names as plain text, so that they load with the template.
class PictureHolder : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Asset>> pictures;
};

} // namespace kelvarra
