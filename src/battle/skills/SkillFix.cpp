/*
 * Carries out one action of a skill stage and works out the hurt it deals. `doAction` builds a
 * short-lived `StageAction`, which settles its targets on construction and then takes one of three
 * paths: it fires bullets, passes an empty turn on to the child stages, or applies the effects,
 * makes units and runs the children for each target. `makeHurtObject` sums the changes of hit
 * points, adjusts them by the caster's bonuses and lets the other effects ride along.
 */
#include "battle/skills/SkillFix.h"

#include "battle/GameData.h"
#include "battle/skills/SpecialEffects.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitArsenalTower.h"
#include "map/terrain/PathRequestManager.h"

#include <algorithm>

namespace kelvarra {
namespace {

constexpr int kNormalAttackCategory = 1;
/// What this skill summons joins the batch of its caster's arsenal tower.
constexpr int kReinforceSkillId = 126;
constexpr int kSwapSkillId = 138;

/// One action of a stage on the targets that it has chosen.
class StageAction {
public:
    // A given target replaces the stage's own choice altogether. `m_targets` must stay the last
    // member, because `ownTargets` reads the stage, row and caster set before it.
    StageAction(SkillTargetData& stage, const TargetObject* target, Player* replaceMaker)
        : m_stage(stage),
          m_row(*stage.m_skillTargetBase),
          m_caster(stage.caster()),
          m_replaceMaker(replaceMaker),
          m_targets(target != nullptr ? std::vector{*target} : ownTargets()) {}

    void run() {
        if (m_caster.OnSkillAttack) {
            m_caster.OnSkillAttack(m_targets);
        }
        if (firesBullets()) {
            // A bullet's hurt is built without a target, so effects in percent of hit points add
            // nothing to it. On this path the made units and child stages are not handled here.
            const HurtObject hurt = m_stage.makeHurtObject(m_stage.m_listEffects, nullptr);
            GameData::g_bulletFactory.CreateBullet(m_stage, m_caster, m_targets, hurt);
        } else if (m_targets.empty()) {
            // The children act even when nobody was hit, but without a target handed down.
            m_stage.DoChildAction(nullptr);
        } else if (applyEffects()) {
            // Units are made once per action, at the first target, while the child stages run once
            // per target.
            for (const MakeUnitBase& instruction : m_row.m_stMakeUnits) {
                make(instruction, *m_targets.front().m_target);
            }
            for (const TargetObject& target : m_targets) {
                m_stage.DoChildAction(&target);
            }
        }
    }

private:
    bool firesBullets() const { return m_row.m_stBulletSpeed > 0; }

    /// Whether the targets can step out of the way between the skill's start and its hit.
    bool isDodgeable() const {
        const UnitBase& definition = *m_caster.m_unitBase;
        return !firesBullets() && definition.m_unitType == CardType::Soldier && definition.m_unitAtkDistance > 0 &&
               m_stage.m_skill->m_basicData->m_skillCatalog == kNormalAttackCategory;
    }

    std::vector<TargetObject> ownTargets() const {
        // This is tested before the filter below: if every locked target has stepped away, the
        // result is empty and no new ones are chosen.
        if (m_stage.m_listLockedTargets.empty()) {
            return m_stage.getTargets();
        }
        // A copy, so that dropping targets leaves the stage's locked list as it was.
        std::vector<TargetObject> targets = m_stage.m_listLockedTargets;
        if (isDodgeable()) {
            const bool isCircle = m_row.m_stTargetPos == TargetPosType::Circle;
            // The grace is added to the caster's reach: an attack distance of 5 with a grace of 1
            // keeps targets within 6.
            const Fix64 grace = isCircle ? m_row.m_stTargetDistance : m_caster.m_unitBase->m_unitExtraAtkDistance;
            std::erase_if(targets, [&](const TargetObject& target) {
                return !isEdgeWithin(m_caster.m_fixv3LogicPosition, *target.m_target,
                                     m_caster.m_fixAttackDistance + grace);
            });
        }
        return targets;
    }

    /// False when the action ends here.
    bool applyEffects() {
        const std::vector<HitEffect>& effects = m_stage.m_listEffects;
        if (effects.empty()) {
            // A stage without effects still makes its units and runs its children.
            return true;
        }
        if (m_row.m_stCatalog == SkillTargetCatalog::Buff) {
            for (const TargetObject& target : m_targets) {
                target.m_target->addBuff(m_stage);
            }
            return true;
        }
        // A swap needs all the targets together, so it is handled here and not in `affect`; other
        // effects of this skill are passed over.
        if (m_row.m_nId == kSwapSkillId) {
            if (std::ranges::find(effects, int{EffectId::Swap}, &HitEffect::m_id) != effects.end()) {
                swapSoldiers(m_caster, m_targets);
            }
            return true;
        }
        // The first false ends the walk: later targets are untouched, and neither units nor child
        // stages follow. Targets already dealt with keep their effects.
        return std::ranges::all_of(m_targets, [&](const TargetObject& target) { return affect(*target.m_target); });
    }

    /// The first effect on hit points delivers all the effects as one hurt, so those before it apply twice.
    bool affect(BattleUnitObject& target) {
        for (const HitEffect& effect : m_stage.m_listEffects) {
            // With the effects Status, Hp, Energy in this order, Status is applied directly and
            // also rides in the hurt, while Energy merely rides along, because the loop breaks at
            // Hp.
            if (effect.changesHp()) {
                m_stage.makeHurtObject(m_stage.m_listEffects, &target).start();
                break;
            }
            if (effect.m_id == EffectId::Clone && defeatsCloning(m_caster, target)) {
                return false;
            }
            applyDirectly(effect, target);
        }
        if (target.m_viewController) {
            target.m_viewController->ShowHitSkin(m_row.m_hitSkin);
        }
        return true;
    }

    // Runs for each target, so what goes to the caster or a player repeats: `HealCaster` with 20
    // on three targets calls `DoAddHp(20)` three times.
    void applyDirectly(const HitEffect& effect, BattleUnitObject& target) {
        switch (effect.m_id) {
        case EffectId::HealCaster:
            m_caster.DoAddHp(effect.m_value);
            break;
        case EffectId::Displace:
            displace(m_caster, target, effect.m_value);
            break;
        case EffectId::Clone:
            cloneUnit(m_caster, target, effect.m_value);
            break;
        case EffectId::Control:
            target.SetPlayer(m_caster.player());
            break;
        case EffectId::Energy:
            // Energy goes to the replacing player alone; without one the effect does nothing.
            if (m_replaceMaker != nullptr) {
                m_replaceMaker->addEnergy(effect.m_value.toInt(), true);
            }
            break;
        default:
            target.reckonEffect(effect, m_stage);
        }
    }

    void make(const MakeUnitBase& instruction, const BattleUnitObject& anchor) {
        switch (instruction.m_type) {
        case MakeUnitBase::MakeUnitType::ToUnits:
            summonBefore(anchor, instruction);
            break;
        case MakeUnitBase::MakeUnitType::ToDecks:
            // Named cards go to the caster's own player even when another player replaces the
            // maker; the two random kinds go to `beneficiary()`. If no random card is found,
            // nothing is made.
            m_caster.player().addCardToDecks(instruction.m_unitId, instruction.m_nAmount, 0, instruction.m_nLevel,
                                             false);
            break;
        case MakeUnitBase::MakeUnitType::ToDecksRandom:
            if (const CardBase* card = randomCard(instruction, instruction.m_CardType)) {
                beneficiary().addCardToDecks(card->m_nCardId, instruction.m_nAmount, 1, instruction.m_nLevel, true);
            }
            break;
        case MakeUnitBase::MakeUnitType::ToUnitsRandom:
            // The type is fixed here, so the instruction's own `m_CardType` has no say.
            if (const CardBase* card = randomCard(instruction, MakeUnitBase::MakeUnitCardType::Solider)) {
                beneficiary().createUnit({card->m_nCardId, CardType::None, anchor.m_fixv3LogicPosition}, 1,
                                         card->bonusesAt(instruction.m_nLevel));
            }
            break;
        }
    }

    void summonBefore(const BattleUnitObject& anchor, const MakeUnitBase& instruction) {
        UnitCreateParams ucp(instruction.m_unitId, CardType::None);
        ucp.position =
            PathRequestManager::GetNewPosition(anchor.m_fixv3LogicPosition, anchor.m_v3CurrentFaceDirection, 1);
        ucp.maker = &m_caster;
        for (BattleUnitObject* unit : m_caster.summon(ucp, instruction.m_nAmount)) {
            if (m_row.m_nId == kReinforceSkillId && m_caster.m_beckonUnit != nullptr) {
                m_caster.m_beckonUnit->AddUnit(*unit);
            }
        }
    }

    Player& beneficiary() const { return m_replaceMaker != nullptr ? *m_replaceMaker : m_caster.player(); }

    const CardBase* randomCard(const MakeUnitBase& instruction, MakeUnitBase::MakeUnitCardType type) const {
        return SkillTargetData::GetRandomCard(instruction.m_race, type, beneficiary());
    }

    SkillTargetData& m_stage;
    const SkillTargetBase& m_row;
    BattleUnitObject& m_caster;
    Player* m_replaceMaker;
    std::vector<TargetObject> m_targets;
};

Fix64 hpChangeOf(const HitEffect& effect, const BattleUnitObject* target) {
    if (effect.m_id == EffectId::Hp) {
        return effect.m_value;
    }
    if (target == nullptr) {
        return Fix64::Zero;
    }
    const Fix64 whole = effect.m_id == EffectId::HpPercent ? target->m_unitBase->m_unitHp : target->m_fixHp;
    // `Floor` rounds towards negative infinity, so a loss grows and a gain shrinks: of 250 hit
    // points, -25 percent is -62.5 and becomes -63, but +25 percent becomes 62. `HpPercent` takes
    // the full value from the unit's table, the other kind the present hit points.
    return Fix64::Floor(effect.m_value.toInt() * whole / 100);
}

/// The caster's own bonuses may weaken a hit down to one point, but never turn it round. Its buffs may.
Fix64 withCasterBonuses(Fix64 damage, const BattleUnitObject& caster) {
    // The check keeps a bonus from turning a stage without damage into a hurt. As harm is
    // negative, subtracting adds to it: -20 with a bonus of 5 becomes -25.
    if (damage != 0) {
        damage -= caster.GetBuffEffectValue(EffectId::DamageBonus);
    }
    if (Fix64::Abs(damage) <= 1) {
        return damage;
    }
    const int sign = damage < 0 ? -1 : 1;
    // The sign makes a bonus enlarge losses and gains alike: -25 with a bonus of 3 gives -28, and
    // a factor of 1.5 makes it -42. A bonus of -30 would give 5, whose quotient with -25 is
    // negative, so -1 is returned.
    Fix64 boosted = damage + sign * caster.findEffect(EffectId::DamageBonus).value_or(Fix64::Zero);
    boosted = Fix64::Floor(boosted * caster.findEffect(EffectId::DamageFactor).value_or(Fix64::One));
    return boosted / damage <= 0 ? sign : boosted;
}

} // namespace

void SkillFix::doAction(SkillTargetData& stage, const TargetObject* target, Player* replaceMaker) {
    // Raised before the run, so anything that the action sets off already sees it counted.
    ++stage.m_nHurtIndex;
    StageAction(stage, target, replaceMaker).run();
}

HurtObject SkillFix::makeHurtObject(SkillTargetData& stage, const std::vector<HitEffect>& effects,
                                    BattleUnitObject* target) {
    const SkillTargetBase& row = *stage.m_skillTargetBase;
    HurtObject hurt{
        .m_maker = row.m_stCatalog == SkillTargetCatalog::Skill ? &stage.caster() : nullptr,
        .m_target = target,
        .m_skillTarget = &stage,
        .m_hurtType = row.m_stHurtType,
        .m_nExplode = row.m_stTargetPos == TargetPosType::Single ? row.m_stTargetExplode : Fix64::Zero,
    };
    for (const HitEffect& effect : effects) {
        if (effect.changesHp()) {
            hurt.m_fixDamage += hpChangeOf(effect, target);
        } else {
            hurt.m_listEffect.push_back(effect);
        }
    }
    // The bonuses apply once to the sum, not to each effect: Hp -10 and -25 percent of 200 enter
    // as -60.
    hurt.m_fixDamage = withCasterBonuses(hurt.m_fixDamage, stage.caster());
    return hurt;
}

} // namespace kelvarra
