/*
 * Hosts battles on one UDP socket and passes datagrams between their players and the battle they
 * belong to. A datagram from a client goes through carry, which may drop, delay or repeat it, then
 * through route to its battle; what the battle answers leaves by send, through carry again. A
 * timer ticks the battles and removes the deserted ones. The battles and the cut-off peers are
 * touched only in handlers of the io_context, so calls from outside post their work there.
 */
#include "standin/BattleRelay.h"

#include "app/services/AppTools.h"
#include "net/Envelope.h"
#include "net/socket/Endpoint.h"
#include "standin/RelayedBattle.h"
#include "standin/ServerLoop.h"

#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <map>

namespace kelvarra::standin {

class BattleRelay::Server {
public:
    explicit Server(Settings settings)
        : m_settings(std::move(settings)),
          m_link(m_settings.faults),
          m_socket(m_io, makeEndpoint<asio::ip::udp>(m_settings.address.host, m_settings.address.port)),
          m_port(m_socket.local_endpoint().port()),
          m_frameTimer(m_io, m_settings.frameInterval) {
        receiveNext();
        awaitTick();
        // Comes last, when the first receive and the first wait are pending, because an io_context
        // run without work returns at once.
        m_loop.emplace(m_io);
    }

    Packet::GameMatchedPacket host(const Packet::GameInitPacket& setup) {
        // Atomic, so callers on different threads get different ids; the first is 1.
        const int gameId = ++m_lastGameId;
        asio::post(m_io, [this, gameId, setup] {
            RelayedBattle battle(gameId, setup, std::bind_front(&Server::send, this), now());
            m_games.insert_or_assign(static_cast<Prefix>(gameId), Game{std::move(battle)});
        });

        Packet::GameMatchedPacket record;
        record.set_gameid(gameId);
        record.set_ip(m_settings.address.host);
        record.set_port(m_port);
        *record.mutable_players() = setup.players();
        return record;
    }

    void cutOff(int gameId, int playerId) {
        asio::post(m_io, [this, gameId, playerId] {
            if (const auto game = m_games.find(static_cast<Prefix>(gameId)); game != m_games.end()) {
                m_cutOff.push_back(game->second.battle.peerOf(playerId).value_or(Peer{}));
            }
        });
    }

    void setSilent(bool silent) { m_silent = silent; }

    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] LinkTally linkTally() const { return m_link.tally(); }

private:
    /// The low bytes of the game id, with which a client's datagram begins.
    using Prefix = std::uint16_t;

    struct Game {
        RelayedBattle battle;
        bool announced = false;
    };

    static TimePoint now() { return std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now()); }

    void receiveNext() {
        m_socket.async_receive_from(asio::buffer(m_received), m_sender, [this](asio::error_code, std::size_t size) {
            if (size >= sizeof(Prefix)) {
                const Peer from{m_sender.address().to_v4().to_uint(), m_sender.port()};
                // The datagram is copied because the next receive reuses the buffer, while a
                // delayed copy may be routed much later.
                carry(from, [this, from, datagram = std::string(m_received.data(), size)] { route(from, datagram); });
            }
            receiveNext();
        });
    }

    void route(Peer from, std::string_view datagram) {
        // Unsigned, since a negative char would set all the higher bits of the prefix. Both bytes
        // exist, as receiveNext passes on nothing shorter.
        const auto byte = [datagram](std::size_t i) { return static_cast<unsigned char>(datagram[i]); };
        // The low byte comes first: the bytes 2 and 1 give 2 + 256 = 258.
        const auto game = m_games.find(static_cast<Prefix>(byte(0) | byte(1) << CHAR_BIT));
        if (game == m_games.end()) {
            return;
        }
        // A datagram that does not parse is logged and dropped here, so that it cannot end the
        // loop for the other battles.
        try {
            game->second.battle.receive(from, parseMessage<Packet::NetPacket>(datagram.substr(sizeof(Prefix))), now());
        } catch (const std::runtime_error& error) {
            AppTools::LogError(std::string("relay: datagram dropped: ") + error.what());
        }
    }

    void send(Peer to, const Packet::NetPacket& message) {
        // Answers carry no prefix. A failed send is ignored like a datagram lost on the way.
        carry(to, [this, to, datagram = message.SerializeAsString()] {
            asio::error_code lost;
            m_socket.send_to(asio::buffer(datagram), {asio::ip::address_v4(to.address), to.port}, 0, lost);
        });
    }

    /// Runs `arrive` as often, and as late, as the link lets a datagram between the relay and `peer` arrive.
    void carry(Peer peer, const std::function<void()>& arrive) {
        // Checked as a datagram sets out, so copies already waiting on a timer still arrive. What
        // is dropped here does not enter the link's tally.
        if (m_silent || std::ranges::find(m_cutOff, peer) != m_cutOff.end()) {
            return;
        }
        // No delay at all means lost, and two mean repeated. With delays of 8 and 3 ms the second
        // copy arrives first.
        for (const std::chrono::microseconds delay : m_link.nextDelays()) {
            if (delay.count() == 0) {
                arrive();
            } else {
                const auto timer = std::make_shared<asio::steady_timer>(m_io, delay);
                // The handler holds the timer, which would otherwise be destroyed at once,
                // cancelling the wait and ending the delay early.
                timer->async_wait([timer, arrive](asio::error_code) { arrive(); });
            }
        }
    }

    void awaitTick() {
        m_frameTimer.async_wait([this](asio::error_code) {
            tick();
            // Counted from the last expiry and not from now, so lateness does not add up: with 50
            // ms, a tick run at 53 is still followed by one due at 100.
            m_frameTimer.expires_at(m_frameTimer.expiry() + m_settings.frameInterval);
            awaitTick();
        });
    }

    /// A battle that is over stays until everybody is silent, since a client may still be asking for the result.
    void tick() {
        const TimePoint time = now();
        const TimePoint cutOff = time - m_settings.patience;
        for (auto& [prefix, game] : m_games) {
            game.battle.tick(time);
            // The exchange is reached only once the battle is over, so each battle is reported at
            // most once. The callback runs inside the tick and holds up all battles while it
            // lasts.
            if (game.battle.isOver(cutOff) && !std::exchange(game.announced, true) && m_settings.onBattleOver) {
                m_settings.onBattleOver(game.battle.report());
            }
        }
        // Done after the loop, as erasing within it would invalidate its iterator.
        std::erase_if(m_games, [cutOff](const auto& entry) { return entry.second.battle.isDeserted(cutOff); });
    }

    // More than a UDP datagram can carry, so none is cut short.
    static constexpr std::size_t kMaxDatagramSize = 65536;

    // The order of the members matters: the link and the socket are built from the settings, and
    // the port is read from the bound socket.
    Settings m_settings;
    BadLink m_link;
    asio::io_context m_io;
    asio::ip::udp::socket m_socket;
    int m_port;
    asio::steady_timer m_frameTimer;
    asio::ip::udp::endpoint m_sender;
    std::array<char, kMaxDatagramSize> m_received{};
    std::atomic<int> m_lastGameId = 0;
    std::map<Prefix, Game> m_games;
    // Nothing is taken out again, so a cut lasts as long as the relay.
    std::vector<Peer> m_cutOff;
    std::atomic<bool> m_silent = false;
    // Declared last to be destroyed first, before the socket, timer and battles that the handlers
    // use.
    std::optional<ServerLoop> m_loop;
};

BattleRelay::BattleRelay(Settings settings) : m_server(std::make_unique<Server>(std::move(settings))) {}

// Defined here because the unique_ptr needs the complete Server to delete it.
BattleRelay::~BattleRelay() = default;

Packet::GameMatchedPacket BattleRelay::host(const Packet::GameInitPacket& setup) {
    return m_server->host(setup);
}

void BattleRelay::cutOff(int gameId, int playerId) {
    m_server->cutOff(gameId, playerId);
}

void BattleRelay::setSilent(bool silent) {
    m_server->setSilent(silent);
}

int BattleRelay::port() const {
    return m_server->port();
}

LinkTally BattleRelay::linkTally() const {
    return m_server->linkTally();
}

} // namespace kelvarra::standin
