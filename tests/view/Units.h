/*
 * Makes battle units by hand for tests that need no running battle. Constructing `Units` loads a
 * small unit table and links each player to its troop; `unit()` then looks its row up in that
 * table, so the table has to be there first. Each unit comes with a world object and a `ShownView`
 * on it, which reports itself as drawn and ignores the other calls. The fixture owns what it
 * makes, and tests get references into it.
 */
#pragma once

#include "battle/Rows.h"
#include "battle/players/Troop.h"
#include "battle/tables/TableItem.h"
#include "battle/tables/UnitManager.h"
#include "battle/units/UnitHero.h"
#include "engine/world/Object.h"

#include <memory>

namespace kelvarra::test {

/// The view of a unit that is on screen.
class ShownView : public engine::Component, public UnitView {
public:
    // `Component` has a lifeline of its own, so the view interface is answered with that one and
    // both bases share it.
    engine::Lifeline lifeline() const override { return Component::lifeline(); }
    bool IsUnitInRender() const override { return true; }
    bool hasHitPoint() const override { return true; }
    void ShowHurtText(Fix64) override {}
    void ShowAttributeChange(const HitEffect&) override {}
    void ShowAnimation(const std::string&, const glm::vec3&, const std::string&, float, bool) override {}
    void ShowDecEnergy(int) override {}
    void ShowHitSkin(const std::vector<HitSkin>&) override {}
    void PlaySound(const std::string&) override {}
    void UpdateSkin() override {}
    void OnDie() override {}
    void multiplySkeletonScale(float) override {}
    void setAnimationTimeScale(float) override {}
};

/// Two players, in troops 1 and 2, and units made directly, without a battle.
class Units {
public:
    Units() {
        // Row 1 serves ordinary units and row 2, of type 4, serves heroes. They go into the shared
        // `UnitManager`, not into this object.
        UnitManager::Instance().load(TableItem::parse(tableOf(std::vector<UnitRow>{{.id = 1}, {.id = 2, .type = 4}})));
        // Ids start at 1 and indexes at 0: player 2 has index 1 and troop 2.
        for (int id : {1, 2}) {
            Troop& troop = *m_troops.emplace_back(std::make_unique<Troop>(id));
            Player& player = *m_players.emplace_back(std::make_unique<Player>(id, id - 1));
            player.m_troop = &troop;
        }
    }

    // `at` throws for an id other than 1 or 2; id 0 wraps to a huge index.
    Player& player(int id) const { return *m_players.at(static_cast<std::size_t>(id - 1)); }

    /// A soldier of the player at `x`, `z`, with a view object that has the anchor "View/HitPoint" at `hitHeight`.
    template <class Kind = BattleUnitObject>
    Kind& unit(int playerId, float x, float z, float hitHeight = 1) {
        // Only `UnitHero` itself picks row 2; a class derived from it would pick row 1.
        const int unitId = std::is_same_v<Kind, UnitHero> ? 2 : 1;
        const UnitBase& base = *UnitManager::Instance().getUnitBaseById(unitId);
        auto made = std::make_unique<Kind>(base, UnitCreateParams(unitId, CardType::None), &player(playerId), nullptr);
        Kind& unit = *made;
        m_units.push_back(std::move(made));
        // The logic position and the view's transform are set separately, so a test that moves one
        // must move the other itself.
        unit.m_fixv3LogicPosition = FixVector3(glm::vec3(x, 0, z));
        engine::Object& view = engine::Object::create("unit");
        view.transform().setPosition({x, 0, z});
        engine::Object& anchor = engine::Object::create("HitPoint", &engine::Object::create("View", &view));
        anchor.transform().setLocalPosition({0, hitHeight, 0});
        unit.m_viewObject = view;
        unit.m_viewController = &view.addComponent<ShownView>();
        return unit;
    }

private:
    // Members are destroyed in reverse order: units go first, then the players they were made
    // with, then the troops that players point to.
    std::vector<std::unique_ptr<Troop>> m_troops;
    std::vector<std::unique_ptr<Player>> m_players;
    std::vector<std::unique_ptr<BattleUnitObject>> m_units;
};

} // namespace kelvarra::test
