#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelvarra::test {

/// A headless client in a process of its own, and what it has reported on its output so far.
class ClientProcess {
public:
    struct End {
        int step = 0;
        int frame = 0;
    };

    /// Starts the client program with these arguments.
    explicit ClientProcess(const std::vector<std::string>& arguments);
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;
    /// Kills the process if it still runs.
    ~ClientProcess();

    /// The end of the pipe from which its reports come, while it is open.
    [[nodiscard]] int output() const { return m_output; }
    /// Takes what has arrived on the pipe. Once the pipe is at its end, waits for the process.
    void readOutput();
    void kill();

    [[nodiscard]] bool finished() const { return m_exitStatus.has_value(); }
    /// The status that it exited with, or -1 when it was killed.
    [[nodiscard]] int exitStatus() const { return m_exitStatus.value_or(-2); }
    [[nodiscard]] int lastFrame() const { return digests.empty() ? -1 : digests.rbegin()->first; }

    std::map<int, std::string> digests;
    /// The commands that it made, in their order.
    std::vector<std::string> commands;
    std::vector<int> silences;
    std::optional<End> end;

private:
    void take(const std::string& line);
    void reap();

    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_pending;
    std::optional<int> m_exitStatus;
};

/// Waits up to `milliseconds` until one of the clients has output, then reads it.
void readAnyOutput(const std::vector<ClientProcess*>& clients, int milliseconds);

/// The bytes of a hex text.
std::string fromHex(const std::string& text);

} // namespace kelvarra::test
