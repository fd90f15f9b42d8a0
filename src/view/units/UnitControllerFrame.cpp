/*
 * Brings a figure into line with its unit in each frame: bars, speed, transparency, animation and
 * facing. Before the figure has arrived `updateFrame` does nothing, `OnUpdate` included, and a
 * magic unit gets just the draw order and that step. The facing starts as the unit's direction,
 * may be replaced in `updateMotion` by the direction to a target, and is then applied by `turnTo`,
 * so these must keep their order.
 */
#include "battle/GameData.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Renderer.h"
#include "engine/world/Object.h"
#include "view/Looks.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

constexpr engine::Color kInPlaceRange{1, 0, 0, 1};
constexpr float kInvisibleAlpha = 0.2F;

/// The local hero of a live game is drawn by its prediction, which also turns and walks it ahead of the simulation.
const UnitHero* predictedHero(const BattleUnitObject& unit) {
    if (GameData::g_bRplayMode || unit.m_type != CardType::Hero || unit.m_player == nullptr ||
        !unit.m_player->m_bLocal) {
        return nullptr;
    }
    return dynamic_cast<const UnitHero*>(&unit);
}

float towardTarget(const BattleUnitObject& unit) {
    // Only the sign matters to `turnTo`: a unit at x 3 with its target at 5 gives 2. The locked
    // unit must not be null.
    return (unit.m_lockedAttackUnit->m_fixv3LogicPosition.x - unit.m_fixv3LogicPosition.x).toFloat();
}

} // namespace

void UnitController::updateFrame() {
    if (!skeletonAnimation) {
        return;
    }
    if (m_unit != nullptr && m_unit->m_unitBase->m_unitType != CardType::Magic) {
        updateBars();
        skeletonAnimation->setTimeScale(m_unit->m_fixAttackSpeed.toFloat());
        updateInvisibility();
        const UnitHero* const hero = predictedHero(*m_unit);
        float facing = (hero != nullptr ? hero->m_v3RenderFaceDirection : m_unit->m_v3CurrentFaceDirection).x.toFloat();
        updateMotion(facing);
        turnTo(facing);
        skeletonAnimation->setColor(m_unit->m_bIsInPlaceRange ? kInPlaceRange : engine::Color::white());
        if (m_skillController) {
            m_skillController->Update(engine::frameTime().delta());
        }
    }
    const int order = sortingOrderAt(object().transform().position().z);
    skeletonAnimation->setSortingOrder(order);
    // The bars' canvas takes the figure's order, so both are sorted by the same depth.
    looks::setSortingOrder(looks::canvasOf(m_canvas.get()), order);
    OnUpdate();
}

void UnitController::drawGizmos() const {
    engine::Engine& engine = engine::Engine::current();
    if (IsDrawGizmos && m_unit != nullptr && m_unit->m_path && engine.findService<engine::Renderer>() != nullptr) {
        m_unit->m_path->DrawWithGizmos(engine.service<engine::DebugDraw>());
    }
}

void UnitController::updateBars() {
    const BattleUnitObject& unit = *m_unit;
    // A killed unit shows an empty bar whatever its health; otherwise 30 of 120 gives 0.25.
    looks::setBarValue(m_slider.get(), unit.m_bKilled ? 0 : (unit.m_fixHp / unit.m_fixOrignalHp).toFloat());
    if (unit.m_fixBaseDuration > 0) {
        // The bar shrinks as the actual duration grows: 5 of 20 gives 0.75.
        looks::setBarValue(m_sliderDuration.get(),
                           (Fix64::One - unit.m_fixActuallyDuration / unit.m_fixBaseDuration).toFloat());
    }
}

void UnitController::updateInvisibility() {
    // The status is a count, so the unit stays faint until it is back below 1. The alpha is
    // written only on a change.
    const bool visible = m_unit->m_dicStatus[Status::Invisible] < 1;
    if (visible != m_bVisible) {
        m_bVisible = visible;
        skeletonAnimation->setAlpha(visible ? 1 : kInvisibleAlpha);
    }
}

void UnitController::updateMotion(float& facing) {
    const BattleUnitObject& unit = *m_unit;
    // The cases rank: a current skill leaves the animation alone, then come disabled attacks, then
    // movement, then standing. A moving unit keeps its own direction, while one that uses a skill
    // or stands turns to its locked target.
    if (unit.m_currentSkill != nullptr) {
        if (unit.m_lockedAttackUnit != nullptr) {
            facing = towardTarget(unit);
        }
        return;
    }
    if (unit.checkStatus(Status::AttackDisabled)) {
        if (unit.m_unitBase->m_unitType != CardType::Building && !unit.m_bKilled) {
            loopIfNew("yun");
        }
        return;
    }
    const UnitHero* const hero = predictedHero(unit);
    const Fix64 speed = hero != nullptr ? hero->m_fixRenderMoveSpeed : unit.m_fixCurrentMoveSpeed;
    if (speed > 0) {
        if (!unit.m_bKilled) {
            loopIfNew("run");
        }
        return;
    }
    if (!unit.m_bKilled) {
        loopIfNew("stand");
    }
    if (unit.m_lockedAttackUnit != nullptr) {
        facing = towardTarget(unit);
    }
}

void UnitController::loopIfNew(const char* animation) {
    // Asked in every frame, so an animation that already plays is left to go on.
    if (skeletonAnimation->currentAnimation() != animation) {
        skeletonAnimation->setAnimation(animation, true);
    }
}

void UnitController::turnTo(float facing) {
    // A facing of 0, as with a target at the same x, keeps the last side.
    if (m_unit->m_bKilled || facing == 0) {
        return;
    }
    if (m_unit->m_type == CardType::Building && m_unit->m_unitBase->m_unitAtkDistance <= 0) {
        return;
    }
    skeletonAnimation->setScaleX(facing > 0 ? 1 : -1);
}

} // namespace kelvarra
