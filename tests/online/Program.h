#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kelvarra::test {

/// A program in a process of its own: what it writes on its output and error streams, line by line, and a pipe to
/// its standard input.
class Program {
public:
    /// Starts `arguments.front()` with the rest as its arguments. Throws std::system_error when it cannot.
    explicit Program(const std::vector<std::string>& arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    /// Ends the process if it still runs: politely, and after a while by force.
    ~Program();

    /// Writes a line to its standard input.
    void say(const std::string& line);
    void signal(int number) const;

    /// Everything it has written so far, which `waitForOutput` adds to.
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }
    /// The first line that holds `text`, if any has come yet.
    [[nodiscard]] std::optional<std::string> lineWith(const std::string& text) const;
    [[nodiscard]] bool finished() const { return m_exitStatus.has_value(); }
    /// The last lines that it wrote, to show when something goes wrong.
    [[nodiscard]] std::string tail(std::size_t count = 60) const;

    /// Waits up to `patience` for output of any of `programs`, and takes what has come.
    static void waitForOutput(const std::vector<Program*>& programs, std::chrono::milliseconds patience);

private:
    void readOutput();
    void reap();

    std::string m_name;
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_pending;
    std::vector<std::string> m_lines;
    std::optional<int> m_exitStatus;
};

} // namespace kelvarra::test
