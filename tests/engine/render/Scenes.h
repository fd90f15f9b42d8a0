#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/world/Object.h"

#include <gtest/gtest.h>

namespace kelvarra::test {

/// A square of one world unit in its object's x-y plane, in its colour, for tests of what goes where.
class SquareVisual final : public engine::Visual {
public:
    void draw(engine::RenderContext& context) override {
        const std::uint32_t colour = tint().packed();
        engine::Vertex corners[4];
        const glm::vec3 local[4] = {{-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}, {-0.5F, -0.5F, 0}};
        for (int i = 0; i < 4; ++i) {
            corners[i] = {context.toPixels(transform().toWorld(local[i])), {0, 0}, colour};
        }
        context.list.addQuad(sortKey(context, transform().position()), 0, effectiveShader(), corners);
    }
    std::optional<engine::Bounds> bounds() const override {
        const glm::vec3 at = transform().position();
        return engine::Bounds{at - glm::vec3(0.5F), at + glm::vec3(0.5F)};
    }
};

/// A camera ten units in front of the origin, looking along z, showing ten units from top to bottom.
inline engine::Camera& addCamera(const std::string& name = "camera") {
    engine::Object& object = engine::Object::create(name);
    object.transform().setPosition({0, 0, -10});
    return object.addComponent<engine::Camera>();
}

inline SquareVisual& addSquare(glm::vec3 at, engine::Color colour, const std::string& name = "square") {
    engine::Object& object = engine::Object::create(name);
    object.transform().setPosition(at);
    auto& square = object.addComponent<SquareVisual>();
    square.color = colour;
    return square;
}

/// Names a case of a test run at several screen sizes.
inline std::string sizeName(const testing::TestParamInfo<glm::ivec2>& size) {
    return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
}

constexpr glm::ivec4 kRed{255, 0, 0, 255};
constexpr glm::ivec4 kGreen{0, 255, 0, 255};
constexpr glm::ivec4 kBlue{0, 0, 255, 255};
constexpr glm::ivec4 kBlack{0, 0, 0, 255};

} // namespace kelvarra::test
