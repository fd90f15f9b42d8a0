#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace kelvarra {

namespace engine {
class Object;
}
class BattleUnitObject;
class Buff;
class BuffVisual;
class BulletObject;
class BulletView;
class Player;
class PlayerPanel;
class UnitView;
struct HitSkin;

/// Makes the views of a battle and shows its tips. This base shows nothing: it is the stage of a battle without a
/// window. No rule depends on what a stage answers.
class BattleStage {
public:
    virtual ~BattleStage() = default;

    /// Instantiates the template as the unit's `m_viewObject`, named after the unit, and adds the components for its
    /// kind. Returns the view, which has bound the unit's three skill events.
    virtual UnitView* createUnitView(const std::string& path, BattleUnitObject& unit);
    /// Binds `bullet` to `existing`, or to a new instance of the template when that is null. Returns the view.
    virtual BulletView* CreateBullet(const std::string& /*path*/, BulletObject& /*bullet*/, BulletView* existing) {
        return existing;
    }
    virtual std::shared_ptr<BuffVisual> createBuffView(Buff& /*buff*/, const HitSkin& /*skin*/,
                                                       engine::Object& /*parent*/, BattleUnitObject& /*unit*/,
                                                       float /*scale*/) {
        return nullptr;
    }
    /// Adds and initialises the screen's player panels. Returns them, the right one first.
    virtual std::vector<PlayerPanel*> createPlayerPanels() { return {}; }

    virtual void ShowImageTips(const std::string& /*imagePath*/) {}
    /// Plays a floating animation over the view of `unit`. An empty `skin` means none.
    virtual void showFloatAnimation(const std::string& /*animation*/, const std::string& /*skin*/,
                                    BattleUnitObject& /*unit*/) {}
    /// The local side's crystal is under attack.
    virtual void showAttackNotice(BattleUnitObject& /*crystal*/) {}
    /// A hero's death has ended the battle.
    virtual void showDeathLines() {}
    virtual void followWithCamera(Player& /*player*/) {}
    /// Colours the sprite on `object`, opaque.
    virtual void setSpriteColor(engine::Object& /*object*/, const glm::vec3& /*rgb*/) {}

    struct Bounds {
        glm::vec3 center{};
        glm::vec3 size{};
    };
    /// The bounds, in the world, of what `object` draws.
    virtual Bounds drawnBounds(engine::Object& /*object*/) { return {}; }

    /// Empties the pools of floating texts and animations.
    virtual void clearFloatingPools() {}
};

} // namespace kelvarra
