/*
 * Supplies what a battle needs when there is no server: an init packet with two players on
 * opposing teams, numbered empty frames made on request, and a flat grid whose cells can all be
 * walked and built on.
 */
#include "scene/sandbox/SandboxBattle.h"

#include "engine/world/Object.h"
#include "map/terrain/PathRequestManager.h"
#include "net/NetPacket.pb.h"

namespace kelvarra {

SandboxConnection::SandboxConnection() : m_packet(std::make_shared<Packet::GameInitPacket>()) {
    m_nPlayerId = 1;
    for (const int id : {1, 2}) {
        Packet::PlayerPacket& player = *m_packet->add_players();
        player.set_playerid(id);
        player.set_team(id);
        player.set_base(id);
    }
}

void SandboxConnection::AddCommand() {
    PlacedCard.reset();
    ChangedCard = false;
    DrawCard = false;
}

std::shared_ptr<const Packet::SingleFramePacket> SandboxConnection::PopFirstPacket() {
    auto frame = std::make_shared<Packet::SingleFramePacket>();
    // Counts before use, so the first frame handed out is 1.
    frame->set_frame(++m_frame);
    return frame;
}

Terrain& makeFlatGrid(float width, float depth) {
    auto& terrain = engine::Object::create("AStar").addComponent<Terrain>();
    terrain.gridWorldSize = {width, depth};
    terrain.nodeRadius = 0.5F;
    terrain.Init();
    const auto cells = static_cast<std::size_t>(terrain.MaxSize());
    terrain.data =
        std::make_shared<engine::TextAsset>(std::string(cells, Terrain::kWalkableBit | Terrain::kBuildableBit));
    // Runs the grid routine to its end here, so the path service attaches to a finished grid.
    for (engine::Routine build = terrain.CreateGrid(); build.step();) {
    }
    PathRequestManager::attachTo(terrain);
    return terrain;
}

} // namespace kelvarra
