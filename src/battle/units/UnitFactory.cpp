/*
 * Turns a creation request into a placed unit. `make` looks up the definition, lets constructUnit
 * choose the class, and then places the unit, creates its view and records its first position, in
 * that order. Nested creations share one static depth count, which stops an endless chain.
 */
#include "battle/units/UnitFactory.h"

#include "battle/GameData.h"
#include "battle/tables/UnitManager.h"
#include "battle/units/UnitArsenalTower.h"
#include "battle/units/UnitBuilding.h"
#include "battle/units/UnitHero.h"
#include "battle/units/UnitMagic.h"
#include "battle/units/UnitTreasure.h"

#include <stdexcept>

namespace kelvarra {
namespace {

/// A creation skill may make units that have creation skills. A table in which that goes round in a circle must end
/// in an error before it ends the stack.
class CreationDepth {
public:
    explicit CreationDepth(int unitId) {
        // The test precedes the increment: a constructor that throws gets no destructor call, so
        // the count stays balanced. A hundred nested creations pass and the next one throws.
        if (s_depth == kDeepest) {
            throw std::runtime_error("the creation of unit " + std::to_string(unitId) + " never ends");
        }
        ++s_depth;
    }
    CreationDepth(const CreationDepth&) = delete;
    CreationDepth& operator=(const CreationDepth&) = delete;
    ~CreationDepth() { --s_depth; }

private:
    static constexpr int kDeepest = 100;
    static inline int s_depth = 0;
};

BattleUnitObject* constructUnit(const UnitBase& definition, const UnitCreateParams& ucp, Player* player,
                                const CardLevelEffect* effect) {
    // The empty tag argument carries the class, since a lambda's template parameter is awkward to
    // name in a call.
    const auto construct = [&]<typename Kind>(std::type_identity<Kind>) -> BattleUnitObject* {
        return &GameData::g_store.make<Kind>(definition, ucp, player, effect);
    };
    switch (definition.m_unitType) {
    case CardType::Soldier:
        return construct(std::type_identity<UnitSoldier>{});
    case CardType::Building:
        return construct(std::type_identity<UnitBuilding>{});
    case CardType::Magic:
        return construct(std::type_identity<UnitMagic>{});
    case CardType::Treasure:
        return construct(std::type_identity<UnitTreasure>{});
    case CardType::ArsenalTower:
        return construct(std::type_identity<UnitArsenalTower>{});
    case CardType::Hero:
        // A hero definition becomes a steered hero just when the request says so. With type None
        // it becomes an ordinary soldier, and any other type makes nothing.
        if (ucp.type == CardType::Hero) {
            return construct(std::type_identity<UnitHero>{});
        }
        return ucp.type == CardType::None ? construct(std::type_identity<UnitSoldier>{}) : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

BattleUnitObject* UnitFactory::make(const UnitCreateParams& ucp, Player* player, const CardLevelEffect* effect) {
    if (ucp.unitId == 0) {
        return nullptr;
    }
    const UnitBase* const definition = UnitManager::Instance().getUnitBaseById(ucp.unitId);
    if (definition == nullptr) {
        throw std::out_of_range("UnitManager未能查询到id=" + std::to_string(ucp.unitId) +
                                "的基础信息，请查看json文件是否更新并且正常打包!");
    }
    // Needs a name: an unnamed object would be destroyed at once, whereas this one counts until
    // the function returns, through construction and onCreate.
    const CreationDepth depth(ucp.unitId);
    BattleUnitObject* const unit = constructUnit(*definition, ucp, player, effect);
    if (unit == nullptr) {
        return nullptr;
    }
    // Precedes onCreate, because a hero copies its logic position into its render position there.
    unit->SetLogicPosition(unit->RetrievePosition(ucp.position), true);
    if (!ucp.noView) {
        unit->onCreate();
    }
    unit->recordLastPos();
    return unit;
}

} // namespace kelvarra
