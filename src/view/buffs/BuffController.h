#pragma once

#include "engine/world/Component.h"

#include <memory>
#include <vector>

namespace kelvarra {

class BattleUnitObject;
class Buff;
class BuffView;
struct HitSkin;

/// Shows the buff skins of a unit's buffs, auras and effects: one `BuffView` for each skin name, released once nothing
/// uses it, with the icons in a centred row above the health bar. It only reads the unit's lists.
class BuffController : public engine::Component {
public:
    BattleUnitObject* m_unit = nullptr;

    /// The first view of the same skin name, or null.
    BuffView* GetSameBuffView(const HitSkin& skin) const;
    const std::vector<std::shared_ptr<BuffView>>& views() const { return m_buffViews; }

    void OnFrame() override;

private:
    std::shared_ptr<BuffView> sameOrNew(const HitSkin& skin, bool fromBuffOrAura, Buff* buff);
    void takeBuffs();
    void takeAuras();
    void takeEffects();
    void release();
    void layOut();

    std::vector<std::shared_ptr<BuffView>> m_buffViews;
};

} // namespace kelvarra
