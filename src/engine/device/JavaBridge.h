#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kelvarra::engine {

/// An object on the platform's Java side. Every argument is a string; a failure throws std::runtime_error with the
/// Java side's message.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual void call(const std::string& method, const std::vector<std::string>& arguments) = 0;
    virtual std::string callForString(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

/// The way to the Java side, given to the engine with `provide`. Its answers arrive as messages to named objects
/// (`World::sendMessage`) on the main thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// A new object of the class, made with no arguments. Throws when the class cannot be made.
    virtual std::unique_ptr<JavaObject> create(const std::string& className) = 0;
    /// Shows a short message over the game.
    virtual void showToast(const std::string& text) = 0;
};

} // namespace kelvarra::engine
