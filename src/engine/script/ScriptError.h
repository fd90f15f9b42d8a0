#pragma once

#include <stdexcept>
#include <string>

namespace kelvarra::engine::script {

/// A failure inside a script, or of a host call that a script made. `what()` holds the message and the stack.
class ScriptError : public std::runtime_error {
public:
    ScriptError(std::string message, std::string file, int line, std::string stack)
        : std::runtime_error(message + (stack.empty() ? "" : "\n" + stack)),
          m_message(std::move(message)),
          m_file(std::move(file)),
          m_line(line),
          m_stack(std::move(stack)) {}

    /// Without the stack.
    const std::string& message() const { return m_message; }
    /// The script file where it arose ("screens/Login.lua"), or empty when no script line is known.
    const std::string& file() const { return m_file; }
    int line() const { return m_line; }
    const std::string& stack() const { return m_stack; }

private:
    std::string m_message;
    std::string m_file;
    int m_line;
    std::string m_stack;
};

} // namespace kelvarra::engine::script
