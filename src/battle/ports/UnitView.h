#pragma once

#include "battle/ports/LinkedView.h"
#include "math/Fix64.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace kelvarra {

struct HitEffect;
struct HitSkin;

/// What the simulation tells the view of a unit. The calls come from inside the logic frame; they must not write
/// simulation state, and should not throw, for that would cut the frame short on this client alone.
class UnitView : public LinkedView {
public:
    virtual bool IsUnitInRender() const = 0;
    /// Whether the view has the anchor at which hits and floating texts aim.
    virtual bool hasHitPoint() const = 0;

    /// Negative for a loss.
    virtual void ShowHurtText(Fix64 damage) = 0;
    virtual void ShowAttributeChange(const HitEffect& hitEffect) = 0;
    /// Plays a hit animation once: beside the view when `parent` is set, else as its child.
    virtual void ShowAnimation(const std::string& name, const glm::vec3& position, const std::string& animationName,
                               float scale, bool parent) = 0;
    virtual void ShowDecEnergy(int energy) = 0;
    virtual void ShowHitSkin(const std::vector<HitSkin>& skins) = 0;
    virtual void PlaySound(const std::string& name) = 0;
    /// The unit has changed sides.
    virtual void UpdateSkin() = 0;
    virtual void OnDie() = 0;
    /// An arsenal tower has taken a card.
    virtual void SetCard(int /*cardId*/) {}

    /// These two do nothing while the view has no skeleton.
    virtual void multiplySkeletonScale(float factor) = 0;
    virtual void setAnimationTimeScale(float timeScale) = 0;
};

} // namespace kelvarra
