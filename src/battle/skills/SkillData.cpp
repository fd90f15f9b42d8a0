/*
 * Times the uses of one skill and drives its stages. Construction applies the card's bonuses and
 * builds the stage tree; `start` opens a use, `updateLogic` advances it until `Stop` closes it.
 * Progress within a use scales with attack speed, whereas the cooldown is read from the unit's
 * unscaled clock.
 */
#include "battle/skills/SkillData.h"

#include "battle/Arithmetic.h"
#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/units/BattleUnitObject.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarra {

SkillData::SkillData(BattleUnitObject& unit, const SkillBase& basicData, const CardLevelEffect* cardLevelEffect)
    : m_unit(&unit),
      m_basicData(&basicData),
      m_fixAttackDistance(basicData.m_skillAtkDistance == 0 ? unit.m_fixAttackDistance : basicData.m_skillAtkDistance),
      m_fixTotalTime(basicData.m_skillTotalFrames),
      m_fixBaseCooldown(basicData.m_skillCoolDown) {
    // This table is local: the bonus pointer handed to a stage is valid only until the constructor
    // returns.
    const auto bonuses = cardLevelEffect != nullptr ? takeBonuses(*cardLevelEffect) : IdTable<StageBonuses>();
    for (const SkillTargetBase& row : basicData.m_skillTargets) {
        addStage(GameData::g_store.make<SkillTargetData>(*this, row, bonuses.find(row.m_stTargetId)));
    }
    if (basicData.m_skillCDType == CDType::Immediately) {
        m_fixNext = unit.m_fixDuration;
    }
}

/// Applies the bonuses of this skill's category to its timing, and returns them summed by stage.
IdTable<StageBonuses> SkillData::takeBonuses(const CardLevelEffect& cardLevelEffect) {
    IdTable<StageBonuses> byStage;
    for (const LevelEffect_Skill& bonus : cardLevelEffect.m_effectSkill) {
        if (bonus.m_type != m_basicData->m_skillCatalog) {
            continue;
        }
        int& sum = byStage[bonus.m_target][bonus.m_id];
        sum = wrappingSum(sum, bonus.m_value);
        // Timing bonuses act on the whole skill, whichever stage they name: a cooldown of 10 with
        // bonuses of -1 and -2 becomes 7.
        if (bonus.m_id == EffectId::Cooldown) {
            m_fixBaseCooldown = wrappingSum(m_fixBaseCooldown, bonus.m_value);
        } else if (bonus.m_id == EffectId::AttackDelay) {
            m_fixTotalTime += bonus.m_value;
        }
    }
    return byStage;
}

/// A stage whose parent is no earlier top-level stage is left out.
void SkillData::addStage(SkillTargetData& stage) {
    const int parentId = stage.m_skillTargetBase->m_stParentId;
    if (parentId == 0) {
        m_skillTargets.push_back(&stage);
        return;
    }
    // The search covers top-level stages alone, so a child of a child finds no parent here.
    const auto parent = std::ranges::find_if(
        m_skillTargets, [&](const SkillTargetData* each) { return each->m_skillTargetBase->m_stTargetId == parentId; });
    if (parent != m_skillTargets.end()) {
        (*parent)->AddChildTarget(stage);
    }
}

void SkillData::start(const TargetObject* target, Player* replaceMaker) {
    m_bCompleted = false;
    m_bAudioPlayed = false;
    m_fixAccumilatedTime = Fix64::Zero;
    if (m_basicData->m_skillCoolDown > 0) {
        // The cooldown is counted from the planned end of the use: at clock 20, with cooldown 5
        // and length 1, the skill is ready at 26.
        m_fixNext = m_unit->m_fixDuration + m_fixBaseCooldown + m_fixTotalTime;
    }
    for (SkillTargetData* stage : m_skillTargets) {
        stage->start(target, replaceMaker);
    }
}

void SkillData::updateLogic(Fix64 dt) {
    m_fixAccumilatedTime += dt * m_unit->m_fixAttackSpeed;
    // The use is put off by moving its end and its hurt times on by `dt`, which at attack speed 1
    // cancels the progress just made. This must precede the ticks, or a hit due in this frame
    // would still be made.
    if (m_basicData->m_skillId == kTransformSkillId && m_unit->checkStatus(Status::AttackDisabled)) {
        postpone(dt);
    }
    for (SkillTargetData* stage : m_skillTargets) {
        stage->tick(m_fixAccumilatedTime);
    }
    playSoundWhenDue();
    // Tested after the ticks and the sound, so whatever falls due in the last frame still happens.
    if (m_fixAccumilatedTime >= m_fixTotalTime) {
        Stop();
    }
}

void SkillData::postpone(Fix64 dt) {
    m_fixTotalTime += dt;
    for (SkillTargetData* stage : m_skillTargets) {
        stage->LateHurtTime(dt);
    }
}

void SkillData::playSoundWhenDue() {
    const std::optional<SkillAudio>& sound = m_basicData->m_skillAudio;
    if (!m_bAudioPlayed && sound && m_fixAccumilatedTime.toFloat() >= sound->m_fAtTime) {
        m_unit->playEffectSound(sound->m_strAudio);
        m_bAudioPlayed = true;
    }
}

void SkillData::Stop() {
    m_bCompleted = true;
    std::ranges::for_each(m_skillTargets, &SkillTargetData::stop);
    // The callback comes last, so it finds the use closed, and a new `start` made from it is not
    // undone.
    if (m_unit->OnSkillEnd) {
        m_unit->OnSkillEnd();
    }
}

bool SkillData::canRelease() const {
    // Negative infinity would pass the comparison with the clock, so it is ruled out first: a
    // skill whose cooldown has never started is not ready.
    return m_basicData->m_skillCoolDown <= 0 || (!Fix64::IsInfinity(m_fixNext) && m_fixNext <= m_unit->m_fixDuration);
}

void SkillData::StartCoolDown() {
    m_fixNext = m_unit->m_fixDuration + (m_basicData->m_skillCDType == CDType::Immediately ? 0 : m_fixBaseCooldown);
}

bool SkillData::checkBreak(BreakType type) const {
    const auto mask = static_cast<int>(m_basicData->m_skillBreakType);
    // Every bit of `type` must be in the mask: mask 5 accepts 1, 4 and 5, but refuses 2 and also
    // 3, whose bit 2 is missing.
    return mask != 0 && (static_cast<int>(type) & ~mask) == 0;
}

void SkillData::resetCooldown(BreakType type) {
    if (checkBreak(type) && m_basicData->m_skillCoolDown > 0 && m_basicData->m_skillBreakCD == BreakCD::Reset) {
        // The length of the use is not added, unlike in `start`, since the cooldown runs from the
        // break itself.
        m_fixNext = m_unit->m_fixDuration + m_fixBaseCooldown;
    }
}

void SkillData::Clear() {
    std::ranges::for_each(m_skillTargets, &SkillTargetData::Clear);
}

void SkillData::Destory() {
    std::ranges::for_each(m_skillTargets, &SkillTargetData::Destory);
}

SkillTargetData& SkillData::getMainTarget() const {
    if (m_skillTargets.empty()) {
        throw std::out_of_range("skill " + std::to_string(m_basicData->m_skillId) + " has no top-level stage");
    }
    return *m_skillTargets.front();
}

} // namespace kelvarra
