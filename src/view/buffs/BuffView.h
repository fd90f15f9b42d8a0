#pragma once

#include "battle/ports/BuffVisual.h"
#include "battle/tables/HitSkin.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace kelvarra {

namespace engine {
class Component;
class Object;
} // namespace engine
class BattleUnitObject;
class Buff;
class SkeletonAnimation;

/// The visual of one buff skin on a unit: an icon, or a small figure that may loop a section of its animation while
/// the buff lasts and play its close when it ends. Buffs, aura memberships and effects that show the same skin share
/// one view and count their uses; the unit's `BuffController` releases it at zero.
class BuffView : public BuffVisual {
public:
    /// Makes the object "BuffView" under `parent`, keeping its place in the world, and starts loading its look.
    BuffView(Buff* buff, const HitSkin& skin, engine::Object& parent, BattleUnitObject& unit, float scale);
    BuffView(const BuffView&) = delete;
    BuffView& operator=(const BuffView&) = delete;
    /// The visual may outlive the view while it closes; it then no longer calls back.
    ~BuffView() override;

    engine::Object* View() const { return m_goView.get(); }
    const HitSkin& Skin() const { return m_skin; }
    Buff* buff() const { return m_buff; }
    int UseCount() const { return m_nUseCount; }
    /// The height of the health bar while the skin hides the unit.
    float OffsetY() const { return m_fOffsetY; }

    void AddRefrence() { ++m_nUseCount; }
    void Remove() { --m_nUseCount; }
    bool SameSkin(const HitSkin& skin) const { return skin.m_skin == m_skin.m_skin; }
    /// Half transparent, for the figures that show through an invisible unit.
    void SetTransparent(bool value);
    void SetSortingOrder(int value);
    /// Removes the visual, after its closing part for a looping skin.
    void Destroy();
    /// The figure's loop marks: 1 opens the looped window, 2 closes it.
    void state_Event(const std::string& name, int value);

private:
    void onSkeletonArrived(SkeletonAnimation& skeleton, const std::string& figure, const BattleUnitObject& unit);

    Buff* m_buff;
    engine::Handle<engine::Object> m_goView;
    HitSkin m_skin;
    engine::Handle<engine::Component> m_meshRender;
    engine::Handle<SkeletonAnimation> m_skeletonAnimation;
    int m_eventListener = 0;
    /// Lets a late arrival know whether the view still exists.
    std::shared_ptr<BuffView*> m_self = std::make_shared<BuffView*>(this);
    float m_fOffsetY = 0;
    float m_fStartTime = 0;
    float m_fLoopTime = 0;
    float m_fEndTime = 0;
};

} // namespace kelvarra
