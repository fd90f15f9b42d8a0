#pragma once

#include <string>

namespace kelvarra {

/// What a client without a window reports on its standard output, one line each, as soon as it is known:
///
///     D <frame> <digest>     the state after that logic frame (0: the start), as a hash of the trace's block
///     B <op>                 a command that the local input made, as the hex of the frame op that should carry it
///     S <silence>            the socket is made anew, after that many milliseconds without a datagram
///     E <step> <frame>       the end: the battle's end step and the frame that ended it
///
/// Its clock moves one logic frame with each pass of its loop, never with the time that passes outside.
struct OnlineClient {
    std::string battleFile; ///< Its field and tables; the players come from the relay.
    std::string relayAddress;
    int relayPort = 0;
    int gameId = 0;
    int playerId = 0;
    /// Milliseconds without a network, from the first time that the relay falls silent for too long.
    int networkLostFor = 0;
};

/// Joins the battle, plays it with the pilot's input to its end and confirms the end. Returns the exit status.
int playOnline(const OnlineClient& client);

/// Plays a recording as the replay of player id 0 does, reporting D and E lines.
int replayRecording(const std::string& battleFile, const std::string& recordingFile);

} // namespace kelvarra
