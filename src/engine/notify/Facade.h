#pragma once

#include "engine/notify/Mediator.h"
#include "engine/notify/Proxy.h"

namespace kelvarra::engine {

/// A door to the process's one registry of mediators, proxies and commands; all facades share it, so its operations are
/// static. They may be used from any thread, and no lock is held while a handler runs.
class Facade {
public:
    using Command = std::function<void(const Notification&)>;

    virtual ~Facade() = default;

    /// Calls the interested commands and mediators on this thread, in the order they were registered. One that is
    /// removed meanwhile is skipped. A handler's failure reaches the sender.
    static void send(const std::string& name, Value body = {}, std::string type = {});

    /// Does nothing when the name is taken.
    static void registerMediator(const std::shared_ptr<Mediator>& mediator);
    static std::shared_ptr<Mediator> findMediator(const std::string& name);
    static bool hasMediator(const std::string& name) { return findMediator(name) != nullptr; }
    /// Returns the removed mediator, or null.
    static std::shared_ptr<Mediator> removeMediator(const std::string& name);

    /// Replaces a proxy of the same name.
    static void registerProxy(const std::shared_ptr<Proxy>& proxy);
    static std::shared_ptr<Proxy> findProxy(const std::string& name);
    static std::shared_ptr<Proxy> removeProxy(const std::string& name);

    /// Replaces the notification's earlier command.
    static void registerCommand(const std::string& notification, Command command);

    /// Forgets everything without a callback, as when the application ends.
    static void clear();
};

} // namespace kelvarra::engine
