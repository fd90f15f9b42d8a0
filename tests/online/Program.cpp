/*
 * Runs a child process with pipes on its standard streams and collects what it prints as whole
 * lines. The constructor spawns it; waitForOutput polls the output pipes of several programs at
 * once and has readOutput take one chunk from each that is ready. The end of the output marks a
 * program as finished: readOutput closes the pipe and reap stores the exit status. So finished()
 * turns true only inside waitForOutput, and a caller that waits for the end must keep calling it.
 */
#include "online/Program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <thread>
#include <utility>

extern char** environ;

namespace kelvarra::test {
namespace {

// The posix_spawn functions return their error number and need not set errno, so the result itself
// goes into the exception.
void check(int result, const char* what) {
    if (result != 0) {
        throw std::system_error(result, std::generic_category(), what);
    }
}

std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    // Close-on-exec keeps these ends out of programs started later. A write end inherited by
    // another child would hold the output open after its own program had gone.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    return ends;
}

} // namespace

Program::Program(const std::vector<std::string>& arguments) : m_name(arguments.front()) {
    const std::array<int, 2> input = makePipe();
    const std::array<int, 2> output = makePipe();
    posix_spawn_file_actions_t actions;
    check(posix_spawn_file_actions_init(&actions), "spawn actions");
    // The copies made by dup2 lose the close-on-exec flag, so of these pipes the child keeps just
    // its three standard streams.
    check(posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO), "spawn actions");
    check(posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO), "spawn actions");
    check(posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO), "spawn actions");
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&m_pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must be closed here, since read reports the end of the output only when no
    // process holds a write end.
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    m_output = output[0];
    check(spawned, "spawning a program");
}

Program::~Program() {
    if (m_input >= 0) {
        close(m_input);
    }
    // A finished program has been reaped, so its number may by now belong to another process and
    // must not be signalled or waited for.
    if (!finished()) {
        signal(SIGTERM);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        // With WNOHANG the result is 0 while the child still runs. SIGKILL cannot be caught, so
        // the blocking wait after it does end.
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ::kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (m_output >= 0) {
        close(m_output);
    }
}

void Program::say(const std::string& line) {
    const std::string text = line + '\n';
    // A program that has gone hears nothing; its end shows in its output.
    struct sigaction ignore {};
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends this process. The
    // setting holds for the whole process, so the earlier one is put back after the write.
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    sigaction(SIGPIPE, &ignore, &before);
    [[maybe_unused]] const ssize_t written = write(m_input, text.data(), text.size());
    sigaction(SIGPIPE, &before, nullptr);
}

void Program::signal(int number) const {
    ::kill(m_pid, number);
}

std::optional<std::string> Program::lineWith(const std::string& text) const {
    const auto found =
        std::ranges::find_if(m_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found == m_lines.end() ? std::nullopt : std::optional(*found);
}

std::string Program::tail(std::size_t count) const {
    std::string text = m_name + (finished() ? " ended with " + std::to_string(*m_exitStatus) : "") + ":\n";
    // The min keeps the unsigned subtraction from wrapping: with 100 lines and a count of 60 it
    // starts at 40, with 3 lines at 0.
    for (std::size_t i = m_lines.size() - std::min(count, m_lines.size()); i < m_lines.size(); ++i) {
        text += "    " + m_lines[i] + '\n';
    }
    return text;
}

void Program::readOutput() {
    std::array<char, 65536> buffer{};
    const ssize_t size = read(m_output, buffer.data(), buffer.size());
    if (size < 0 && errno == EINTR) {
        return;
    }
    // Zero bytes mean that the write ends are closed. The -1 left in m_output takes the program
    // out of later polls and keeps the destructor from closing the descriptor twice.
    if (size <= 0) {
        close(std::exchange(m_output, -1));
        reap();
        return;
    }
    m_pending.append(buffer.data(), static_cast<std::size_t>(size));
    // A chunk may end inside a line: "ab\ncd" adds "ab" and leaves "cd" pending until its newline
    // comes in a later chunk.
    for (std::size_t newline; (newline = m_pending.find('\n')) != std::string::npos;) {
        m_lines.push_back(m_pending.substr(0, newline));
        m_pending.erase(0, newline + 1);
    }
}

void Program::reap() {
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit codes run from 0 to 255, so -1 stands apart for a program ended by a signal.
    m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Program::waitForOutput(const std::vector<Program*>& programs, std::chrono::milliseconds patience) {
    std::vector<pollfd> waiting;
    std::vector<Program*> owners;
    for (Program* program : programs) {
        if (program->m_output >= 0) {
            waiting.push_back({.fd = program->m_output, .events = POLLIN, .revents = 0});
            owners.push_back(program);
        }
    }
    // With no pipe left to watch, sleeping keeps a caller's waiting loop from spinning.
    if (waiting.empty()) {
        std::this_thread::sleep_for(patience);
        return;
    }
    if (poll(waiting.data(), waiting.size(), static_cast<int>(patience.count())) <= 0) {
        return;
    }
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        // Not just POLLIN counts: a closed pipe may show POLLHUP alone, and the read that follows
        // is what finds the end.
        if (waiting[i].revents != 0) {
            owners[i]->readOutput();
        }
    }
}

} // namespace kelvarra::test
