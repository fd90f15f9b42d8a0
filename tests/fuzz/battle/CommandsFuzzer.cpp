// Plays a peer that relays anything. No command may raise an error out of a logic frame, crash it or hang it.

#include "battle/GameData.h"
#include "engine/core/Log.h"
#include "trace/HeadlessBattle.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace kelvarra {
namespace {

constexpr int kMostCommands = 40;
constexpr int kLongestHold = 16;

/// Mostly a value that makes sense, so that commands get past the first check; sometimes any.
template <typename Integer>
Integer mostlyWithin(FuzzedDataProvider& input, Integer min, Integer max) {
    return input.ConsumeIntegralInRange(0, 3) == 3 ? input.ConsumeIntegral<Integer>()
                                                   : input.ConsumeIntegralInRange(min, max);
}

Packet::GameOpToClient anyCommand(FuzzedDataProvider& input) {
    constexpr std::int64_t kMapReach = Fix64(30).raw();
    Packet::GameOpToClient op;
    op.set_playerid(mostlyWithin(input, 0, 2));
    op.set_x(mostlyWithin(input, -100, 100));
    op.set_y(mostlyWithin(input, -100, 100));
    op.set_cardid(mostlyWithin(input, 0, 1));
    op.set_slotid(mostlyWithin(input, 1, 16));
    op.set_placecardx(mostlyWithin(input, -kMapReach, kMapReach));
    op.set_placecardy(mostlyWithin(input, -kMapReach, kMapReach));
    op.set_changecard(mostlyWithin(input, 0, 3));
    op.set_packetid(mostlyWithin(input, 0, 0));
    op.set_command(static_cast<Packet::GameCommand>(mostlyWithin(input, 0, 0)));
    return op;
}

void playCommands(FuzzedDataProvider input) {
    static const BattleFile file = BattleFile::read(KELVARRA_SOURCE_DIR "/tests/battles/b-humans.json");
    HeadlessBattle battle(file);
    while (GameData::g_uGameLogicFrame <= GameData::g_uGameStartFrame) {
        battle.runFrame({});
    }
    // Hands fill too slowly for so short a battle.
    for (Player* player : GameData::g_troopManager.getAllPlayer()) {
        for (int i = 0; i < GameData::g_nMaxCards; ++i) {
            player->DecksToCards();
        }
    }
    for (int i = 0; i < kMostCommands && input.remaining_bytes() > 0; ++i) {
        Packet::SingleFramePacket packet;
        *packet.add_ops() = anyCommand(input);
        *packet.add_ops() = anyCommand(input);
        for (int hold = input.ConsumeIntegralInRange(1, kLongestHold); hold > 0 && !battle.isOver(); --hold) {
            battle.runFrame(packet);
        }
    }
}

} // namespace

} // namespace kelvarra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvarra::engine::log::redirect([](auto /*level*/, auto /*message*/) {});
    kelvarra::playCommands({data, size});
    return 0;
}
