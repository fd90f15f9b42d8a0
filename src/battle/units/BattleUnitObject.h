#pragma once

#include "battle/IdTable.h"
#include "battle/players/Player.h"
#include "battle/players/TargetObject.h"
#include "battle/ports/UnitView.h"
#include "battle/skills/BeatBackData.h"
#include "battle/skills/Buff.h"
#include "battle/skills/HaloOnUnit.h"
#include "battle/skills/SkillData.h"
#include "battle/skills/SkillEffectData.h"
#include "battle/tables/UnitBase.h"
#include "battle/units/BaseObject.h"
#include "battle/units/StatusCounters.h"
#include "battle/units/UnitCreateParams.h"
#include "map/terrain/AStarPath.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvarra {

class BulletObject;
class UnitArsenalTower;

/// The state and the common rules of every unit. Only UnitFactory makes one.
///
/// The rules are spread by subject over UnitLife, UnitEffects, UnitAttacks, UnitMovement and UnitDamage.cpp.
class BattleUnitObject : public BaseObject {
public:
    enum class FindPathResult { FAILURE = 0, SUCCESS = 1, ARRIVED = 2 };

    /// A skill's start has no `name`; a plain animation has a name, and no target or skill.
    using OnSkillStartDelegate =
        std::function<void(const std::string& name, BattleUnitObject* target, SkillData* skillData)>;
    using OnSkillAttackDelegate = std::function<void(const std::vector<TargetObject>& targets)>;
    using OnSkillEndDelegate = std::function<void()>;

    BattleUnitObject(const UnitBase& unitBase, const UnitCreateParams& ucp, Player* player,
                     const CardLevelEffect* cardLevelEffect);

    // Identity.
    /// Never null.
    const UnitBase* m_unitBase;
    /// Changed only by `SetPlayer`.
    Player* m_player;
    /// Whether its player lists it: not yet while it is being made, and no longer once it has died.
    bool m_bListed = false;
    /// The caster or the tower that made this unit; null for one placed from a card.
    BattleUnitObject* m_maker;
    /// The arsenal tower in whose batch the unit is.
    UnitArsenalTower* m_beckonUnit = nullptr;
    std::string m_strUniqueId;
    std::optional<CardLevelEffect> m_cardLevelEffect;

    // Health and time.
    Fix64 m_fixHp;
    /// The maximum hit points.
    Fix64 m_fixOrignalHp;
    /// The hit points missing after the last loss or gain.
    Fix64 m_fixAiDecHp;
    /// The lifetime in seconds; 0 is unlimited.
    Fix64 m_fixBaseDuration;
    /// The time alive.
    Fix64 m_fixActuallyDuration;
    /// The clock of the cooldowns. It stands still while attacks are disabled or the unit is knocked back.
    Fix64 m_fixDuration;
    /// Whether the unit has had its first frame.
    bool m_bInited = false;

    // What acts on the unit.
    StatusCounters m_dicStatus;
    IdTable<SkillEffectData> m_dicEffects;
    /// From the card's level.
    IdTable<Fix64> m_dicAttributes;
    std::vector<Buff*> m_listBuff;
    std::vector<HaloOnUnit> m_listHalo;
    /// The auras that this unit emits.
    std::vector<Halo*> m_listMakeHalo;

    // Combat.
    std::vector<SkillData*> m_listSkills;
    /// The first skill, if there is any.
    SkillData* m_normalAttack = nullptr;
    SkillData* m_currentSkill = nullptr;
    Fix64 m_fixAttackDistance;
    /// The factor on the pace of its skills.
    Fix64 m_fixAttackSpeed;
    TargetObject m_toNearstInVision;
    /// Set it through `setLockedAttackUnit`.
    BattleUnitObject* m_lockedAttackUnit = nullptr;
    /// Whether the unit's kind can be a target at all.
    bool m_beAttacked = false;
    bool m_bInBattle = false;
    bool m_bStartAttack = false;
    bool m_bIsCooling = false;
    std::vector<BattleUnitObject*> m_listAttackMe;
    std::vector<BulletObject*> m_listAttackMeBullet;
    std::vector<BattleUnitObject*> m_listAttackingList;

    // Movement.
    bool m_bMoveToEmenyHero;
    BattleUnitObject* m_moveTarget = nullptr;
    /// The destination for which the path was searched, or `FixVector3::Infinity`.
    FixVector3 m_moveTargetStartPosition = FixVector3::Infinity;
    std::optional<AStarPath> m_path;
    int m_nPathIndex = 0;
    Fix64 m_fixBaseMoveSpeed;
    /// 0 while the unit stands.
    Fix64 m_fixCurrentMoveSpeed;
    FixVector3 m_v3CurrentFaceDirection;
    std::optional<BeatBackData> m_beatBackData;
    /// Whether the unit has been pushed in this frame.
    bool m_bAdjusted = false;

    // The view. A handler that refers to it must be cleared when it is destroyed.
    engine::Handle<UnitView> m_viewController;
    OnSkillStartDelegate OnSkillStart;
    OnSkillAttackDelegate OnSkillAttack;
    OnSkillEndDelegate OnSkillEnd;
    /// Whether the card being dragged would reach this unit. Only the view reads it.
    bool m_bIsInPlaceRange = false;

    /// These two throw std::logic_error for a unit without a player.
    Player& player() const { return required(m_player, "the unit's player"); }
    Troop& troop() const { return player().troop(); }

    /// A soldier or a hero: a unit that can be pushed and knocked back.
    bool isOnFoot() const { return m_type == CardType::Soldier || m_type == CardType::Hero; }
    /// Nothing for an empty name, or without a view.
    void playEffectSound(const std::string& name) const;

    // Life.

    /// Where a unit that is requested at `pos` is put.
    virtual FixVector3 RetrievePosition(const FixVector3& pos) { return pos; }
    /// Sets the kind, makes the view and starts the creation skill.
    virtual void onCreate();
    void createFromTemplate(const std::string& path);
    /// A magic unit takes over its maker's damage bonus.
    void OnInited();
    void updateLogic(Fix64 dt);
    /// The kind's own step in a frame.
    virtual void OnLogic(Fix64 /*dt*/) {}
    virtual void updateAfterRender(Fix64 /*dt*/) {}
    virtual void loadProperties() {}
    virtual void checkIsDead();
    void killSelf() override;
    void sendDeadInfoToRelativeObj();
    virtual void onDie() {}
    /// Killed, and its last skill has run.
    bool IsDie() const { return m_bKilled && !isCasting(); }
    void SetPlayer(Player& player, bool changeEnter = false, bool enter = false);

    // Statuses, effects, buffs and auras.

    bool checkStatus(Status id) const { return m_dicStatus[id] > 0; }
    /// Adds `value` to the counter.
    void setStatus(Status id, int value);
    /// The same for each status that `effects` name.
    void countStatuses(const std::vector<HitEffect>& effects, int value);
    /// The value from all sources but buffs; `Fix64::NegativeInfinity` when none has it.
    Fix64 getEffect(int id) const;
    std::optional<Fix64> findEffect(int id) const;
    void setEffect(const HitEffect& effect);
    bool HasEffect(int id) const;
    Fix64 GetAttackRatio() const;
    /// The bonuses for the units that this one makes; none if it has no bonuses itself.
    std::optional<CardLevelEffect> getMakeUnitEffects() const;
    /// Has the unit's player make units with those bonuses.
    std::vector<BattleUnitObject*> summon(const UnitCreateParams& ucp, int amount) const;
    void addBuff(SkillTargetData& skillTarget);
    Buff* getBuffByOverlayId(int overlayId) const;
    Fix64 GetBuffEffectValue(int effectId) const;
    Halo& MakeHalo(SkillTargetData& skillTargetData);
    bool isInHalo(const Halo& halo) const;
    void AddHalo(Halo& halo);
    void RemoveHalo(const Halo& halo);
    /// Empties the auras that the unit emits, and decides anew which ones it is in.
    void ResetHalo();

    // Targets and skills.

    virtual bool canBeAttacked() const { return m_beAttacked && !m_bKilled && m_dicStatus[Status::Invincible] == 0; }
    bool canSee(const BattleUnitObject& other) const {
        return m_unitBase->m_unitAntiStealth || !other.checkStatus(Status::Invisible);
    }
    /// A change of target drops the buffs that last only as long as the lock.
    void setLockedAttackUnit(BattleUnitObject* unit);
    /// The nearest unit of `list` by centre distance that the normal attack may target.
    TargetObject getNearestUnit(const std::vector<Troop*>& list, Fix64 vision) const;
    /// Whether the unit stands still and no status forbids an attack.
    bool CanAttack() const;
    /// Whether the normal attack reaches `target`.
    bool CanAttackUnit(const BattleUnitObject& target) const;
    /// Whether the normal attack accepts the armour and race of `target`.
    bool CheckCanAttackUnit(const BattleUnitObject& target) const;
    SkillData* getNormalAttackSkill() const { return m_normalAttack; }
    /// The second skill of a unit that has exactly two, else null.
    SkillData* getMainAttackSkill() const { return m_listSkills.size() == 2 ? m_listSkills[1] : nullptr; }
    SkillData* getAttackSkill() const;
    bool isAttacking() const { return m_currentSkill != nullptr; }
    /// When the skill needs a target and has one, the unit also turns to it and records it as the start target.
    bool checkSkillCanRelease(SkillData* skill);
    /// Starts the main skill, if `skill` allows, or else the normal attack. True while a skill runs.
    bool Attack(bool skill);
    /// Ends the walk, and starts `skill` unless it is null or another one runs.
    void doSkill(SkillData* skill, const TargetObject* target = nullptr, Player* replaceMaker = nullptr);
    void stopSkill();
    void ResetSkillCoolDown(BreakType type);
    virtual void doAttackOrMove(Fix64 dt);
    void addAttackingObj(BattleUnitObject& obj);
    void addAttackMeObj(BattleUnitObject& obj);
    void addAttackMeBulletObj(BulletObject& obj);
    void removeAttackingObj(BattleUnitObject& obj);
    void removeAttackMeObj(BattleUnitObject& obj);
    void removeAttackMeBulletObj(BulletObject& obj);

    // Movement.

    /// Also resets the auras and, with `stop`, interrupts the running skill.
    void SetLogicPosition(const FixVector3& pos, bool stop) override;
    bool CanMove() const { return m_movable && !checkStatus(Status::MoveDisabled) && !checkStatus(Status::Frozen); }
    virtual Fix64 getMoveSpeed() const;
    /// These two either plan a path or take one step along it.
    void MoveToTarget(BattleUnitObject& target);
    /// True on arrival, and also in a frame that has planned a path.
    bool MoveToPosition(const FixVector3& position, Fix64 thresholdDistance);
    /// `SUCCESS` says only that a search was made.
    FindPathResult FindPath(Fix64 thresholdDistance);
    void OnPathFound(std::vector<FixVector3> waypoints, bool pathSuccessful, Fix64 thresholdDistance);
    /// True when the walk is over or was refused.
    bool FollowPath(Fix64 thresholdDistance);
    /// One step. A blocked one slides along an axis with `changeDirection`, and is `FixVector3::Infinity` without.
    static FixVector3 GetNextPosition(Fix64 distance, const FixVector3& start, const FixVector3& direction,
                                      bool changeDirection);
    void ClearPath();
    /// Pushes this unit and the soldiers that overlap it apart.
    virtual void AdjustPosition();

    // Hit points.

    Fix64 getHp() const { return m_fixHp; }
    /// Sets the maximum too.
    void setHp(Fix64 value);
    void doHurt(const HurtObject& hurtObject);
    /// Applies an effect that is no change of hit points.
    void reckonEffect(const HitEffect& effect, const SkillTargetData& skillTargetData);
    /// Takes whole hit points. At 0 the unit still stands until its own next frame.
    void DoDecHp(Fix64 hp, BattleUnitObject* maker);
    void DoAddHp(Fix64 hp);
    virtual void OnHit(Fix64 /*hp*/) {}

protected:
    /// The common start of every kind's `onCreate`.
    void becomeKind(CardType kind, bool movable, bool attackable);
    void createView();
    void showDeath() const;
    bool hasOutlivedItself() const;
    /// Advances the running skill and forgets it once it has completed. Returns whether it has.
    bool advanceSkill(Fix64 dt);
    virtual void recordLoss(Fix64 /*loss*/, const BattleUnitObject& /*maker*/) {}

private:
    bool isCasting() const { return m_currentSkill != nullptr && !m_currentSkill->m_bCompleted; }
    bool isComputerHero() const;
    void applyLevelEffect(const LevelEffect_Unit& bonus);
    void extendReach(Fix64 distance);
    void updateLiving(Fix64 dt);
    Fix64 changedByAuras(Fix64 value, int percentId) const;
    void updateLock();
    SkillData* usableMainSkill() const;
    bool aimAtNearestInReach(SkillData& skill);
    void endCurrentSkill();
    void slideBack(Fix64 dt);
    bool isDestinationNear(const FixVector3& position) const;
    bool isDestinationDangerous() const;
    bool arriveAt(const FixVector3& point, Fix64 remaining, Fix64 step, Fix64 thresholdDistance);
    bool mayPush(const BattleUnitObject& other) const;
    void pushApart(BattleUnitObject& other, Fix64 overlap);
    Fix64 takeEffects(const HurtObject& hurt);
    void growByHitSkins(const HurtObject& hurt) const;
    Fix64 absorbWithShields(Fix64 change);
    Fix64 reflect(Fix64 change, BattleUnitObject* maker);
    Fix64 modifyLoss(Fix64 loss, int addedId, int factorId) const;
    Fix64 modifyAnyHit(Fix64 change) const;
    Fix64 modifyByHurtType(Fix64 change, HurtType type) const;
    void knockBack(const HurtObject& hurt);
    void noteHpChange(Fix64 change);
    void countDeath(BattleUnitObject* maker) const;
};

} // namespace kelvarra
