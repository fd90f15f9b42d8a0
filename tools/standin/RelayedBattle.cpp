/*
 * Answers the clients' messages for one battle and gathers their commands into numbered frames.
 * `receive` picks the payload type and handler by opcode, and `dispatch` finds the seat and lets
 * it follow the player's socket before the handler replies. `tick` closes one frame at a time and
 * sends each seat the frames it has yet to run. All frames are kept, because a returning player
 * may need them from the start and `report` puts them into the recording.
 */
#include "standin/RelayedBattle.h"

#include "net/Envelope.h"

#include <algorithm>

namespace kelvarra::standin {
namespace {

/// Far more than the four frames that a client keeps in hand, so that it gains ground while catching up.
constexpr int kMaxFramesPerDatagram = 64;

/// A result without the sender's name, in a form that can be compared.
std::string verdictOf(Packet::GameResultPacket result) {
    result.clear_playerid();
    return result.SerializeAsString();
}

} // namespace

// Silence is counted from `now`, so a player who never shows up cannot keep the battle open for
// good.
RelayedBattle::RelayedBattle(int gameId, Packet::GameInitPacket setup, Send send, TimePoint now)
    : m_gameId(gameId), m_setup(std::move(setup)), m_send(std::move(send)) {
    for (const Packet::PlayerPacket& player : m_setup.players()) {
        if (player.aiopen() != 1) {
            m_seats.emplace_back(player.playerid(), now);
        }
    }
}

void RelayedBattle::receive(Peer from, const Packet::NetPacket& message, TimePoint now) {
    switch (message.opcode()) {
    case Packet::GAME_ENTER:
        return dispatch(from, message, now, &RelayedBattle::onEnter);
    case Packet::GAME_INIT:
        return dispatch(from, message, now, &RelayedBattle::onProgress);
    case Packet::GAME_PREPARED:
        return dispatch(from, message, now, &RelayedBattle::onPrepared);
    case Packet::GAME:
        return dispatch(from, message, now, &RelayedBattle::onUpload);
    case Packet::GAME_RECONNECTED:
        // The type is spelled out because it cannot be deduced from a null handler. `hearFrom`
        // still runs and does all the work.
        return dispatch<Packet::GameEnterPacket>(from, message, now, nullptr);
    case Packet::GAME_TO_END:
        return dispatch(from, message, now, &RelayedBattle::onToEnd);
    case Packet::GAME_RESULT:
        return dispatch(from, message, now, &RelayedBattle::onResult);
    default:
        return;
    }
}

template <typename Message>
void RelayedBattle::dispatch(Peer from, const Packet::NetPacket& message, TimePoint now, Handler<Message> handler) {
    const auto payload = parseMessage<Message>(message.opdata());
    const auto seat = std::ranges::find(m_seats, payload.playerid(), &Seat::playerId);
    if (payload.gameid() != m_gameId || seat == m_seats.end()) {
        return;
    }
    // A straggler from the player's former socket gets no answer and changes nothing.
    if (seat->hearFrom(from, message.opcode() == Packet::GAME_ENTER, now) && handler != nullptr) {
        (this->*handler)(*seat, payload);
    }
}

void RelayedBattle::onEnter(Seat& seat, const Packet::GameEnterPacket& /*message*/) {
    Packet::GameInitPacket setup = m_setup;
    setup.set_currentframe(lastFrame());
    send(seat, setup, Packet::GAME_INIT);
}

void RelayedBattle::onProgress(Seat& seat, const Packet::PlayerInitPacket& message) {
    // Datagrams can arrive out of order: a 40 that comes after a 60 leaves the progress at 60.
    seat.progress = std::max(seat.progress, message.progress());
    sendProgress(seat);
}

void RelayedBattle::onPrepared(Seat& seat, const Packet::GameEnterPacket& message) {
    seat.prepared = true;
    // The last player to be prepared gets GAME_START at once; the others get it when they next
    // repeat GAME_PREPARED.
    if (hasStarted()) {
        send(seat, message, Packet::GAME_START);
    } else {
        sendProgress(seat);
    }
}

void RelayedBattle::onUpload(Seat& seat, const Packet::GamePacketToServer& message) {
    // `hearFrom` has just set `lastHeard` to the time of this message, so it serves as the time of
    // receipt.
    seat.takeUpload(message, seat.lastHeard());
}

void RelayedBattle::onToEnd(Seat& seat, const Packet::GameEndPacket& message) {
    send(seat, message, Packet::GAME_END);
}

void RelayedBattle::onResult(Seat& seat, const Packet::GameResultPacket& message) {
    // A repeated report is answered again but stored once. A seat that has reported has a stored
    // result, so `front` below is valid.
    if (!std::exchange(seat.reported, true)) {
        m_results.push_back(message);
    }
    send(seat, m_results.front(), Packet::GAME_RESULT);
}

void RelayedBattle::tick(TimePoint now) {
    if (!hasStarted()) {
        return;
    }
    Packet::SingleFramePacket& frame = m_frames.emplace_back();
    frame.set_frame(lastFrame());
    // Every seat contributes before anything is sent, so that all clients get the same content for
    // this frame.
    for (Seat& seat : m_seats) {
        seat.contributeTo(frame);
    }
    for (const Seat& seat : m_seats) {
        if (!seat.reported) {
            offerFrames(seat, now);
        }
    }
}

void RelayedBattle::offerFrames(const Seat& seat, TimePoint now) {
    Packet::GamePacket packet = seat.receipt(now);
    // Frame 0 always exists, so the upper bound is never below 0, and a client that claims a frame
    // not yet made cannot push the range past the end. With last frame 200 and 100 handled,
    // min(100, 64) = 64 frames go out, 101 to 164; the next 64 follow once the client reports
    // progress.
    const int handled = std::clamp(seat.handledFrame(), 0, lastFrame());
    const int count = std::min(lastFrame() - handled, kMaxFramesPerDatagram);
    const auto first = m_frames.begin() + handled + 1;
    packet.mutable_frames()->Add(first, first + count);
    send(seat, packet, Packet::GAME);
}

void RelayedBattle::sendProgress(const Seat& seat) {
    Packet::PlayerInitProgressPacket everybody;
    for (const Seat& other : m_seats) {
        Packet::PlayerInitPacket& row = *everybody.add_players();
        row.set_gameid(m_gameId);
        row.set_playerid(other.playerId());
        row.set_progress(other.progress);
    }
    send(seat, everybody, Packet::GAME_INIT_PROGRESS);
}

void RelayedBattle::send(const Seat& seat, const google::protobuf::MessageLite& message, Packet::OpCode opCode) {
    // A seat has no peer until its player's first message arrives.
    if (const std::optional<Peer>& peer = seat.peer()) {
        m_send(*peer, wrapMessage(message, opCode));
    }
}

// `prepared` is not taken back when a player enters anew, so a running battle does not pause for a
// reconnect.
bool RelayedBattle::hasStarted() const {
    return std::ranges::all_of(m_seats, &Seat::prepared);
}

bool RelayedBattle::isOver(TimePoint cutOff) const {
    // Someone heard exactly at `cutOff` still counts as present.
    return std::ranges::all_of(m_seats, [&](const Seat& seat) { return seat.reported || seat.lastHeard() < cutOff; });
}

bool RelayedBattle::isDeserted(TimePoint cutOff) const {
    return std::ranges::all_of(m_seats, [&](const Seat& seat) { return seat.lastHeard() < cutOff; });
}

std::optional<Peer> RelayedBattle::peerOf(int playerId) const {
    const auto seat = std::ranges::find(m_seats, playerId, &Seat::playerId);
    return seat == m_seats.end() ? std::nullopt : seat->peer();
}

BattleReport RelayedBattle::report() const {
    BattleReport report{.gameId = m_gameId, .results = m_results, .recording = m_setup};
    report.recording.mutable_frames()->Add(m_frames.begin(), m_frames.end());
    if (!m_results.empty()) {
        *report.recording.add_gameresult() = m_results.front();
        // Results that differ only in the sender's id agree. With no results, `resultsAgree` keeps
        // its default, true.
        const std::string verdict = verdictOf(m_results.front());
        report.resultsAgree =
            std::ranges::all_of(m_results, [&](const auto& result) { return verdictOf(result) == verdict; });
    }
    return report;
}

} // namespace kelvarra::standin
