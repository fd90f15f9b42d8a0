/*
 * Runs a client as a child process with its standard output on a pipe and sorts the lines it
 * writes into digests, commands, silences and an end. readOutput() does the work for polling and
 * killing alike; at the end of the pipe it closes it and collects the exit status.
 */
#include "standin/battle/ClientProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

extern char** environ;

namespace kelvarra::test {
namespace {

// The spawn functions return their error number and do not set errno.
void check(int result, const char* what) {
    if (result != 0) {
        throw std::system_error(result, std::generic_category(), what);
    }
}

} // namespace

ClientProcess::ClientProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    // Close-on-exec keeps clients started later from inheriting the write end, which would hold
    // this pipe open after its own client has died.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    check(posix_spawn_file_actions_init(&actions), "spawn actions");
    check(posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO), "spawn actions");
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // The first argument is the program's path, so `arguments` must not be empty.
    const int spawned = posix_spawn(&m_pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the pipe would never reach its end.
    close(pipeEnds[1]);
    m_output = pipeEnds[0];
    check(spawned, "spawning a client");
}

ClientProcess::~ClientProcess() {
    if (!finished()) {
        ::kill(m_pid, SIGKILL);
        reap();
    }
    if (m_output >= 0) {
        close(m_output);
    }
}

void ClientProcess::readOutput() {
    char buffer[65536];
    const ssize_t size = read(m_output, buffer, sizeof buffer);
    if (size < 0 && errno == EINTR) {
        return;
    }
    if (size <= 0) {
        close(std::exchange(m_output, -1));
        reap();
        return;
    }
    // A read can stop inside a line. From "D 1 ab\nD 2" the first line is taken and "D 2" waits
    // for the rest.
    m_pending.append(buffer, static_cast<std::size_t>(size));
    for (std::size_t newline; (newline = m_pending.find('\n')) != std::string::npos;) {
        take(m_pending.substr(0, newline));
        m_pending.erase(0, newline + 1);
    }
}

void ClientProcess::take(const std::string& line) {
    // Skips the letter and the space; the minimum keeps substr() from throwing on a shorter line.
    std::istringstream fields(line.substr(std::min<std::size_t>(2, line.size())));
    switch (line.empty() ? ' ' : line.front()) {
    case 'D': {
        int frame = 0;
        std::string digest;
        fields >> frame >> digest;
        digests[frame] = digest;
        break;
    }
    case 'B':
        commands.push_back(fromHex(fields.str()));
        break;
    case 'S':
        silences.push_back(std::stoi(fields.str()));
        break;
    case 'E': {
        End reported;
        fields >> reported.step >> reported.frame;
        end = reported;
        break;
    }
    default:
        throw std::runtime_error("a client said: " + line);
    }
}

/// What it wrote before it died still counts.
void ClientProcess::kill() {
    ::kill(m_pid, SIGKILL);
    // Reads on to the end of the pipe, where readOutput() also reaps the process.
    while (m_output >= 0) {
        readOutput();
    }
}

void ClientProcess::reap() {
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void readAnyOutput(const std::vector<ClientProcess*>& clients, int milliseconds) {
    std::vector<pollfd> waiting;
    std::vector<ClientProcess*> owners;
    for (ClientProcess* client : clients) {
        if (client->output() >= 0) {
            waiting.push_back({.fd = client->output(), .events = POLLIN, .revents = 0});
            owners.push_back(client);
        }
    }
    // A timeout and an interrupted wait both return without reading.
    if (poll(waiting.data(), waiting.size(), milliseconds) <= 0) {
        return;
    }
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        // Any event counts, because a closed pipe may report a hang-up without input.
        if (waiting[i].revents != 0) {
            owners[i]->readOutput();
        }
    }
}

std::string fromHex(const std::string& text) {
    std::string bytes;
    // Two digits make a byte, so "0aff" gives two; an odd last digit is dropped.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

} // namespace kelvarra::test
