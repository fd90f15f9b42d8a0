// Damages a sound set of tables, then fights with what still loads. Bad tables may raise errors, but never crash or
// hang.

#include "battle/GameData.h"
#include "battle/tables/CardManager.h"
#include "engine/core/Log.h"
#include "trace/HeadlessBattle.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

namespace kelvarra {
namespace {

using Json = nlohmann::json;

constexpr int kMostEdits = 6;
constexpr int kSkirmishFrames = 120;
/// Tables may honestly describe an army that doubles for ever; that is slow, not a hang.
constexpr std::size_t kLargestArmy = 150;

Json anyValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return input.ConsumeIntegral<int>();
    case 1:
        return input.ConsumeFloatingPoint<float>();
    case 2:
        return input.ConsumeRandomLengthString(200);
    case 3:
        return Json::array();
    case 4:
        return input.ConsumeIntegralInRange(600, 645);
    default:
        return input.ConsumeIntegralInRange(-1, 42);
    }
}

/// Replaces a value anywhere in `value`, also inside the text of a nested list.
void damage(Json& value, FuzzedDataProvider& input) {
    if (value.is_string() && input.ConsumeBool()) {
        if (Json nested = Json::parse(value.get<std::string>(), nullptr, false); nested.is_structured()) {
            value = std::move(nested);
        }
    }
    if (!value.is_structured() || value.empty() || input.ConsumeIntegralInRange(0, 31) == 31) {
        value = anyValue(input);
        return;
    }
    damage(*std::next(value.begin(), input.ConsumeIntegralInRange(0, static_cast<int>(value.size()) - 1)), input);
}

/// Both sides get the units of the damaged rows, since the computer players might never play them.
void skirmish(const BattleFile& file, const std::vector<int>& unitIds) {
    HeadlessBattle battle(file);
    const std::vector<Player*> players = playersOf(GameData::g_troopManager.m_listTroops);
    for (const int id : unitIds) {
        const CardBase* const card = CardManager::Instance().getCardById(id);
        for (const int side : {0, 1}) {
            players.at(side)->createUnit({id, CardType::None, {side, 0, 0}}, 1, card ? card->bonusesAt(3) : nullptr);
        }
    }
    const auto isCrowded = [](const Player* player) { return player->m_listUnits.size() > kLargestArmy; };
    for (int i = 0; i < kSkirmishFrames && !battle.isOver() && std::ranges::none_of(players, isCrowded); ++i) {
        battle.runFrame({});
    }
}

void playTables(FuzzedDataProvider input) {
    static const BattleFile sound = BattleFile::read(KELVARRA_SOURCE_DIR "/tests/battles/b-standard.json");
    static const Json soundTables = Json::parse(sound.tables.text());
    Json tables = soundTables;
    std::vector<int> unitIds;
    for (int i = 0; i < kMostEdits && input.remaining_bytes() > 0; ++i) {
        const char* const name = input.PickValueInArray(
            {"basic_cards_unit", "basic_cards", "basic_ai", "basic_ai_card", "basic_maps_victory"});
        const auto row = input.ConsumeIntegralInRange<std::size_t>(0, tables[name].size() - 1);
        damage(tables[name][row], input);
        if (std::string_view(name).starts_with("basic_cards")) {
            unitIds.push_back(soundTables[name][row][0].get<int>());
        }
    }
    engine::log::guarded([&] { skirmish({sound.battle, TableItem(std::move(tables), "tables")}, unitIds); });
}

} // namespace

} // namespace kelvarra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvarra::engine::log::redirect([](auto /*level*/, auto /*message*/) {});
    kelvarra::playTables({data, size});
    return 0;
}
