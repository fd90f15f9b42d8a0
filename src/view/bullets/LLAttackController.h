#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Ends a falling projectile where it reaches the ground.
class LLAttackController : public engine::Component {
public:
    engine::Handle<engine::Object> go;

    void OnFrame() override;
};

namespace HotFix_Common {
/// The same component under the name that the script assembly's templates use.
class LLAttackController : public kelvarra::LLAttackController {};
} // namespace HotFix_Common

/// Marks the templates of projectiles. It does nothing.
class Projectile : public engine::Component {};

} // namespace kelvarra
