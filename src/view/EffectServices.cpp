/*
 * Connects the abstract effect services to the static pools behind them. The two adapters hold no
 * state of their own, so whatever is cached lives in FloatTextUtils and LoadPreloadRes.
 */
#include "view/EffectServices.h"

#include "engine/core/Engine.h"
#include "view/effects/LoadPreloadRes.h"
#include "view/feedback/FloatAnimation.h"
#include "view/feedback/FloatTextUtils.h"
#include "view/hooks/FloatingTexts.h"
#include "view/hooks/MagicEffectPool.h"

namespace kelvarra {
namespace {

class PooledFloatingTexts final : public FloatingTexts {
public:
    void Show(const std::string& templatePath, int value, const glm::vec3& position) override {
        FloatTextUtils::Show(templatePath, value, position);
    }
};

class PreloadedMagicPool final : public MagicEffectPool {
public:
    engine::Object* GetCachedMagic(const std::string& path) override { return LoadPreloadRes::GetCachedMagic(path); }
    void CacheMagic(const std::string& path, engine::Object& effect) override {
        LoadPreloadRes::CacheMagic(path, effect);
    }
};

} // namespace

// Numbers and animations are pooled separately, so both have to be cleared.
void clearFloatingPools() {
    FloatTextUtils::Clear();
    FloatAnimationUtils::Clear();
}

// Each service is added only where none is registered, so a repeated call changes nothing and one
// provided earlier stays in use.
void provideEffectServices(engine::Engine& engine) {
    if (engine.findService<FloatingTexts>() == nullptr) {
        engine.provide<FloatingTexts>(std::make_shared<PooledFloatingTexts>());
    }
    if (engine.findService<MagicEffectPool>() == nullptr) {
        engine.provide<MagicEffectPool>(std::make_shared<PreloadedMagicPool>());
    }
}

} // namespace kelvarra
