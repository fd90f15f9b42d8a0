/*
 * Takes TCP clients through making a room, waiting and being matched, then passes the lineup to
 * the `HostBattle` callback and sends the resulting record to the matched clients. Bytes go from
 * `readNext` through `take`, which turns frames into messages, to `answer`, which changes the
 * guest's room or its place in the queue for that room type. Rooms and queues are touched only by
 * handlers on the loop's thread, so they need no lock. The port is fixed before that thread starts
 * and can be read from outside.
 */
#include "standin/Hall.h"

#include "app/services/AppTools.h"
#include "net/Envelope.h"
#include "net/socket/Endpoint.h"
#include "net/socket/TcpFraming.h"
#include "standin/Lineup.h"
#include "standin/ServerLoop.h"

#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

namespace kelvarra::standin {
namespace {

/// One client's connection, and the room that it has made for itself.
struct Guest {
    explicit Guest(asio::ip::tcp::socket connection) : socket(std::move(connection)) {
        // A client that does not read must not hold up the others.
        asio::error_code ignored;
        // In non-blocking mode the synchronous write in `send` fails when the connection's send
        // buffer is full, instead of stalling the thread that serves all guests.
        socket.non_blocking(true, ignored);
    }

    void send(const google::protobuf::MessageLite& message, Packet::OpCode opCode) {
        asio::error_code error;
        asio::write(socket, asio::buffer(makeTcpFrame(wrapMessage(message, opCode).SerializeAsString())), error);
        // Closing also aborts the guest's pending read, whose handler then takes the guest out of
        // its queue.
        if (error) {
            socket.close(error);
        }
    }

    void sendRoom(Packet::RoomCommand command) {
        room.set_command(command);
        send(room, Packet::ROOM);
    }

    [[nodiscard]] bool hasRoom() const { return !room.players().empty(); }

    static constexpr std::size_t kReadSize = 1024;

    asio::ip::tcp::socket socket;
    std::array<char, kReadSize> buffer{};
    TcpFrameAssembler assembler;
    Packet::RoomPacket room;
};

using GuestPtr = std::shared_ptr<Guest>;

} // namespace

class Hall::Server {
public:
    Server(Settings settings, HostBattle hostBattle)
        : m_settings(std::move(settings)),
          m_hostBattle(std::move(hostBattle)),
          m_acceptor(m_io, makeEndpoint<asio::ip::tcp>(m_settings.address.host, m_settings.address.port)),
          m_port(m_acceptor.local_endpoint().port()) {
        acceptNext();
        // `run` returns as soon as there is no work, so the first accept must already be pending
        // when the thread starts.
        m_loop.emplace(m_io);
    }

    [[nodiscard]] int port() const { return m_port; }

private:
    void acceptNext() {
        m_acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket connection) {
            if (!error) {
                readNext(std::make_shared<Guest>(std::move(connection)));
            }
            acceptNext();
        });
    }

    /// The pending read keeps the guest alive.
    void readNext(const GuestPtr& guest) {
        guest->socket.async_read_some(asio::buffer(guest->buffer), [this, guest](auto error, std::size_t size) {
            if (!error && take(guest, {guest->buffer.data(), size})) {
                readNext(guest);
            } else {
                // A closed connection, a read error and refused input all end here. No further
                // read is started, so the guest is freed once the queue and this handler have let
                // go of it.
                stopWaiting(guest);
            }
        });
    }

    /// False when the guest does not speak the protocol.
    bool take(const GuestPtr& guest, std::string_view bytes) {
        try {
            return guest->assembler.feed(
                bytes, [&](std::string_view body) { answer(guest, parseMessage<Packet::NetPacket>(body)); });
        } catch (const std::runtime_error& error) {
            AppTools::LogError(std::string("hall: client dropped: ") + error.what());
            return false;
        }
    }

    void answer(const GuestPtr& guest, const Packet::NetPacket& message) {
        if (message.opcode() == Packet::ROOM) {
            const auto request = parseMessage<Packet::RoomPacket>(message.opdata());
            if (request.command() == Packet::CREATE) {
                createRoom(guest, request);
            }
        } else if (message.opcode() == Packet::HALL && guest->hasRoom()) {
            const Packet::HallCommand command = parseMessage<Packet::HallPacket>(message.opdata()).command();
            if (command == Packet::START_MATCH) {
                startWaiting(guest);
            } else if (command == Packet::CANCEL_MATCH) {
                stopWaiting(guest);
                guest->sendRoom(Packet::MATCH_CANCELLED);
            }
        }
    }

    void createRoom(const GuestPtr& guest, const Packet::RoomPacket& request) {
        // Must precede the new room, because `stopWaiting` finds the queue by the room's present
        // type. A guest waiting for a double who now asks for a melee would otherwise stay in the
        // double's queue.
        stopWaiting(guest);
        const int id = ++m_lastId;
        Packet::RoomPacket& room = guest->room = {};
        room.set_roomid(id);
        room.set_ownerid(id);
        room.set_roomtype(request.roomtype());
        Packet::PlayerPacket& owner = *room.add_players();
        if (!request.players().empty()) {
            owner = request.players(0);
        }
        // Set after the profile is copied, so that an id in the client's profile cannot replace
        // the hall's. The owner is added even when the request has no profile, since `hasRoom` and
        // `match` rely on that entry.
        owner.set_playerid(id);
        guest->sendRoom(Packet::CREATE);
    }

    void startWaiting(const GuestPtr& guest) {
        // A repeated START_MATCH moves the guest to the back of the queue; without this it would
        // stand there twice and count as two humans.
        stopWaiting(guest);
        const Packet::RoomType type = guest->room.roomtype();
        std::vector<GuestPtr>& queue = m_waiting[type];
        queue.push_back(guest);
        guest->sendRoom(Packet::MATCHING);
        // The guest has already joined, so `match` gets at least one, as `addLineup` requires.
        // With `humansPerBattle` at 3, a single room starts with min(3, 2) = 2 guests and a melee
        // with min(3, 6) = 3, leaving three places to computer players.
        if (std::ssize(queue) >= std::min(m_settings.humansPerBattle, roomSize(type))) {
            match(type, std::exchange(queue, {}));
        }
    }

    void stopWaiting(const GuestPtr& guest) { std::erase(m_waiting[guest->room.roomtype()], guest); }

    void match(Packet::RoomType type, const std::vector<GuestPtr>& guests) {
        Packet::GameInitPacket setup;
        setup.set_gametype(type);
        setup.set_map(m_settings.map);
        setup.set_buildings(m_settings.arsenalTowers);
        setup.set_randomseed(m_settings.seed.value_or(std::random_device{}()));

        std::vector<Packet::PlayerPacket> humans;
        std::ranges::transform(guests, std::back_inserter(humans),
                               [](const GuestPtr& guest) { return guest->room.players(0); });
        addLineup(setup, humans);

        const Packet::GameMatchedPacket record = m_hostBattle(setup);
        for (const GuestPtr& guest : guests) {
            guest->send(record, Packet::GAME_MATCHED);
        }
    }

    Settings m_settings;
    HostBattle m_hostBattle;
    // Declared before the acceptor and the queues, because their sockets must be destroyed before
    // the context they belong to.
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    int m_port;
    int m_lastId = 0; ///< A room and its owner share one number.
    std::map<Packet::RoomType, std::vector<GuestPtr>> m_waiting;
    std::optional<ServerLoop> m_loop;
};

Hall::Hall(Settings settings, HostBattle hostBattle)
    : m_server(std::make_unique<Server>(std::move(settings), std::move(hostBattle))) {}

// Defined here because `unique_ptr` needs the complete `Server` to delete it.
Hall::~Hall() = default;

int Hall::port() const {
    return m_server->port();
}

} // namespace kelvarra::standin
