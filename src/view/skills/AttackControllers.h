#pragma once

#include "view/skills/SkillController.h"

#include <glm/vec3.hpp>

#include <array>

namespace kelvarra {

namespace engine {
class Component;
class Object;
} // namespace engine

// The kinds that a skill's presentation record may name, each by its class name.

/// A tower's laser to its target, which follows the target by itself.
class BartizanAttackController : public SkillController {
public:
    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;

private:
    /// The laser component, a `Laser`.
    engine::Handle<engine::Component> LaserScript;
    engine::Handle<engine::Object> m_laserObject;
};

/// Six spikes that burst from the ground along the line to the target.
class BunkerTowerAttackController : public SkillController {
public:
    static constexpr int kSpikes = 6;

    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;

private:
    void placeSpikes();

    engine::Handle<engine::Object> m_holderObject;
    std::array<engine::Handle<SkeletonAnimation>, kSpikes> m_skeletonAnimations;
};

/// Hands the skill's start and hit moment to the script of the magic's effect object.
class DDLHAttackController : public SkillController {
public:
    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;
    void Attack(const std::vector<TargetObject>& targets) override;
    void End() override {}

private:
    void takeScript();

    /// A `SkillEffectScript`.
    engine::Handle<engine::Component> ddlhScript;
};

/// Short healing beams to each living target at the hit moment.
class DHJSAttackController : public SkillController {
public:
    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;
    void Attack(const std::vector<TargetObject>& targets) override;
    void End() override;

private:
    std::vector<engine::Handle<engine::Object>> m_listLaser;
};

/// A particle burst fitted to the attack range, made at the first start; what the kinds differ in is a row.
class BurstAttackController : public SkillController {
public:
    struct Look {
        const char* animation;
        const char* effect;
        /// Placed at the unit at every start, not only the first.
        bool followsUnit;
        /// A child of the unit's "View" instead of a loose object.
        bool underView;
    };

    explicit BurstAttackController(const Look& look) : m_look(look) {}

    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;
    void Destroy() override;

protected:
    engine::Handle<engine::Object> m_effectObject;
    engine::Handle<engine::Component> m_psFire;

private:
    bool makeEffect();

    const Look& m_look;
};

class DoomAttackController : public BurstAttackController {
public:
    DoomAttackController();
};
class SDTAttackController : public BurstAttackController {
public:
    SDTAttackController();
};
class SkeletonMageAttackController : public BurstAttackController {
public:
    SkeletonMageAttackController();
};
class SoulTowerAttackController : public BurstAttackController {
public:
    SoulTowerAttackController();
};

/// A blast in front of the dwarf, made anew at each start.
class DwarfAttackController : public SkillController {
public:
    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;
    void End() override;

private:
    engine::Handle<engine::Object> effectPlayer;
};

/// Holds the attack pose in the section between its "loop" marks until the hit moment, then plays the rest.
class IceElementAttackController : public SkillController {
public:
    IceElementAttackController() = default;
    IceElementAttackController(const IceElementAttackController&) = delete;
    IceElementAttackController& operator=(const IceElementAttackController&) = delete;
    ~IceElementAttackController() override { stopListening(); }

    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;
    void Attack(const std::vector<TargetObject>& targets) override;

private:
    void onEvent(const std::string& name, int value);
    void stopListening();

    float m_fStartTime = 0;
    float m_fLoopTime = 0;
    float m_fEndTime = 0;
    int m_listener = 0;
};

/// A puppet thrown out to the target on a line and pulled back.
class PuppeterAttackController : public SkillController {
public:
    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;

private:
    void makePuppet();
    /// Out to `point`, a pause and back, each in half a second over the attack speed.
    void MoveTo(const glm::vec3& point);
    /// Hides the puppet and its line; it outlives the controller under the unit's view.
    static void hide(const engine::Handle<engine::Object>& holder, const engine::Handle<engine::Component>& line);

    engine::Handle<engine::Object> m_holderObject;
    engine::Handle<SkeletonAnimation> m_skeletonAnimationJiaren;
    /// A `Tether`.
    engine::Handle<engine::Component> m_lineView;
};

/// Shows nothing of its own.
class RSDAttackController : public SkillController {};

/// Plays the whole effect of the magic's script at the skill's start.
class STAttackController : public SkillController {
public:
    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;

private:
    /// A `SkillEffectScript`.
    engine::Handle<engine::Component> m_script;
};

/// Turns the unit into a larger wolf for good, and winds up until the hit moment.
class WolfAttackController : public SkillController {
public:
    WolfAttackController() = default;
    WolfAttackController(const WolfAttackController&) = delete;
    WolfAttackController& operator=(const WolfAttackController&) = delete;
    ~WolfAttackController() override { stopListening(); }

    void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
               SkillData* skillData) override;
    void Attack(const std::vector<TargetObject>& targets) override;
    void Update(float dt) override;

private:
    void onEvent(const std::string& name, int value);
    void stopListening();

    float m_fAnimationEnd = 0;
    bool m_bAttacked = false;
    int m_listener = 0;
};

} // namespace kelvarra
