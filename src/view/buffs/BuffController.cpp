/*
 * Keeps the buff visuals on a unit in step with its buffs, auras and effects, by polling their
 * lists each frame. The three take steps give each newcomer a view, shared by skin name through
 * `sameOrNew`. `release` then drops the views that nobody uses, and `layOut` places the rest.
 * Taking before releasing lets a skin that passes from one buff to another within a frame keep its
 * view.
 */
#include "view/buffs/BuffController.h"

#include "battle/skills/Halo.h"
#include "battle/tables/SkillTargetBase.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "view/buffs/BuffView.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

/// The row of icons above the health bar: 0.15 wide and 0.1 apart.
constexpr float kIconWidth = 0.15F;
constexpr float kIconGap = 0.1F;
/// From the health bar to the row of icons.
constexpr float kRowLift = 0.2F;

// Null when the unit has no view or one of another kind, so callers test the result.
UnitController* viewOf(const BattleUnitObject& unit) {
    return dynamic_cast<UnitController*>(unit.m_viewController.get());
}

} // namespace

BuffView* BuffController::GetSameBuffView(const HitSkin& skin) const {
    for (const auto& view : m_buffViews) {
        if (view->SameSkin(skin)) {
            return view.get();
        }
    }
    return nullptr;
}

void BuffController::OnFrame() {
    if (m_unit == nullptr) {
        return;
    }
    takeBuffs();
    takeAuras();
    takeEffects();
    release();
    layOut();
}

std::shared_ptr<BuffView> BuffController::sameOrNew(const HitSkin& skin, bool fromBuffOrAura, Buff* buff) {
    for (const auto& view : m_buffViews) {
        // A shared view comes back as it is: the hiding below happens only when the view is made.
        if (view->SameSkin(skin)) {
            return view;
        }
    }
    UnitController* const unitView = viewOf(*m_unit);
    engine::Object* const parent = unitView != nullptr ? unitView->View() : nullptr;
    // Null leaves the buff, aura or effect without a view, so the next frame tries again.
    if (skin.IsNull() || parent == nullptr) {
        return nullptr;
    }
    auto view = std::make_shared<BuffView>(buff, skin, *parent, *m_unit, 1.0F);
    // A skin that hides the unit's figure also moves the hit point and the health bar to suit the
    // new figure; `release` puts them back.
    if (fromBuffOrAura && skin.m_bHide) {
        unitView->HideAnimation();
        if (engine::Object* const hitPoint = unitView->hitPointObject()) {
            hitPoint->transform().setLocalPosition({0, skin.m_skinY.toFloat(), 0});
        }
        unitView->UpdateHpSlider(view->OffsetY());
    }
    if (fromBuffOrAura && skin.m_bDisappear) {
        unitView->Hide();
    }
    m_buffViews.push_back(view);
    return view;
}

void BuffController::takeBuffs() {
    const std::vector<Buff*>& buffs = m_unit->m_listBuff;
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        Buff& buff = *buffs[i];
        // A buff with views has been served already, and an ended one must not get a new view.
        if (buff.m_bIsEnd || !buff.m_listBuffView.empty()) {
            continue;
        }
        for (const HitSkin& skin : buff.Skin()) {
            if (skin.m_type != HitType::Buff) {
                continue;
            }
            if (auto view = sameOrNew(skin, true, &buff)) {
                // The buff takes the view through `AddView`, so `m_nUseCount` is not raised here
                // as it is for auras and effects.
                buff.AddView(std::move(view));
            }
        }
    }
}

void BuffController::takeAuras() {
    for (HaloOnUnit& membership : m_unit->m_listHalo) {
        Halo& halo = *membership.m_halo;
        if (membership.m_view || halo.m_bIsEnd) {
            continue;
        }
        for (const HitSkin& skin : halo.Skin()) {
            if (skin.m_type != HitType::Buff) {
                continue;
            }
            if (auto view = sameOrNew(skin, true, &halo)) {
                // The count is raised once for each membership, since `m_view` then keeps this
                // aura from being taken again.
                ++view->m_nUseCount;
                membership.m_view = std::move(view);
            }
        }
    }
}

void BuffController::takeEffects() {
    for (auto& [id, effect] : m_unit->m_dicEffects) {
        if (effect.View || effect.SkillTargets.empty()) {
            continue;
        }
        // Only the first skin of the first target counts; an effect whose first skin is of another
        // type shows nothing here.
        const std::vector<HitSkin>& skins = effect.SkillTargets.front()->m_hitSkin;
        if (skins.empty() || skins.front().m_type != HitType::Buff) {
            continue;
        }
        // With false, the skin's hide and disappear flags do not touch the unit. The null buff
        // means that `Destroy` plays no ending for a view made here.
        if (auto view = sameOrNew(skins.front(), false, nullptr)) {
            ++view->m_nUseCount;
            effect.View = std::move(view);
        }
    }
}

void BuffController::release() {
    const bool invisible = m_unit->m_dicStatus[Status::Invisible] > 0;
    // One above the order for this depth, so the buff is drawn over the unit; worked out each
    // frame because the unit moves.
    const int order = UnitController::sortingOrderAt(transform().position().z) + 1;
    UnitController* const unitView = viewOf(*m_unit);
    // Runs backwards so that erasing a view does not shift those still to be visited.
    for (std::size_t i = m_buffViews.size(); i-- > 0;) {
        BuffView& view = *m_buffViews[i];
        view.SetTransparent(invisible);
        if (view.UseCount() > 0) {
            view.SetSortingOrder(order);
            continue;
        }
        if (unitView != nullptr && view.Skin().m_bHide) {
            unitView->ShowAnimation();
            if (engine::Object* const hitPoint = unitView->hitPointObject()) {
                // Back to the height from the unit's table, undoing what `sameOrNew` set for the
                // skin.
                hitPoint->transform().setLocalPosition({0, m_unit->m_unitBase->m_unitY.toFloat(), 0});
            }
            unitView->UpdateHpSlider(0);
        }
        if (unitView != nullptr && view.Skin().m_bDisappear) {
            unitView->Show();
        }
        view.Destroy();
        m_buffViews.erase(m_buffViews.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void BuffController::layOut() {
    int top = 0;
    for (const auto& view : m_buffViews) {
        top += view->Skin().m_valign == ValignType::Top ? 1 : 0;
    }
    const UnitController* const unitView = viewOf(*m_unit);
    const float n = static_cast<float>(top);
    // Centres the row on 0, with `x0` the middle of the first icon. Three icons span 3 * 0.15 + 2
    // * 0.1 = 0.65, so `x0` is -0.325 + 0.075 = -0.25 and the icons stand at -0.25, 0 and 0.25. A
    // single icon stands at 0.
    const float x0 = -0.5F * (kIconWidth * n + kIconGap * (n - 1)) + kIconWidth / 2;
    int column = 0;
    for (const auto& view : m_buffViews) {
        engine::Object* const object = view->View();
        if (object == nullptr) {
            continue;
        }
        if (view->Skin().m_valign == ValignType::Top) {
            // In the bar's plane, so that the row stands above the bar as the camera sees it, however tall the unit.
            const float x = x0 + (kIconWidth + kIconGap) * static_cast<float>(column++);
            object->transform().setLocalPosition(unitView != nullptr ? unitView->aboveHpSlider(x, kRowLift)
                                                                     : glm::vec3(x, kRowLift, 0));
        } else {
            // Other skins sit at the parent's origin and take no column in the row.
            object->transform().setLocalPosition({});
        }
    }
}

} // namespace kelvarra
