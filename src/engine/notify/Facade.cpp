/*
 * Passes notifications by name to mediators and commands, and keeps proxies to be looked up by
 * name, in one registry for the whole process. Mediators and commands are both stored as a
 * Subscriber, so send treats them alike: it copies the interested ones under the lock, then calls
 * them on the sender's thread with the lock released. Handlers may therefore send, register and
 * remove in their turn. Shared pointers keep a subscriber alive through a call even when it is
 * removed meanwhile.
 */
#include "engine/notify/Facade.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

/// A mediator or a command, with what it listens to.
struct Subscriber {
    std::string name;
    /// Null for a command, whose name is its notification's.
    std::shared_ptr<Mediator> mediator;
    std::vector<std::string> interests;
    Facade::Command handle;
    // Cleared by take, so that a send which has already copied its list skips a subscriber removed
    // before its turn. Atomic because send reads it without the lock.
    std::atomic<bool> subscribed = true;
};

enum class SubscriberKind { Mediator, Command };

/// Nothing of a subscriber's or a proxy's runs under the lock, not even its destructor: a script's takes the script
/// lock.
struct NotificationRegistry {
    // Not recursive: code that holds it must not call a member that locks it again.
    std::mutex mutex;
    std::vector<std::shared_ptr<Subscriber>> subscribers;
    // A removed proxy leaves its name here with a null pointer, which lookups report just like a
    // missing name.
    std::map<std::string, std::shared_ptr<Proxy>> proxies;

    // The caller must hold the mutex, for as long as it uses the iterator too. The kind is part of
    // the match, so a mediator and a command may share a name.
    auto locate(SubscriberKind kind, const std::string& name) {
        return std::ranges::find_if(subscribers, [&](const auto& subscriber) {
            return subscriber->name == name && (subscriber->mediator != nullptr) == (kind == SubscriberKind::Mediator);
        });
    }

    std::shared_ptr<Subscriber> find(SubscriberKind kind, const std::string& name) {
        const std::scoped_lock lock(mutex);
        const auto found = locate(kind, name);
        return found != subscribers.end() ? *found : nullptr;
    }

    /// False when the name is taken.
    bool add(SubscriberKind kind, const std::shared_ptr<Subscriber>& subscriber) {
        const std::scoped_lock lock(mutex);
        const bool isNew = locate(kind, subscriber->name) == subscribers.end();
        if (isNew) {
            subscribers.push_back(subscriber);
        }
        return isNew;
    }

    std::shared_ptr<Subscriber> take(SubscriberKind kind, const std::string& name) {
        // find locks the mutex itself, so it has to come before the lock here. Being declared
        // first, `taken` also outlives the lock, and no destructor runs under it.
        std::shared_ptr<Subscriber> taken = find(kind, name);
        const std::scoped_lock lock(mutex);
        // Another thread may have taken the same subscriber since find; only the one that really
        // erases it gets it back. A null from find matches nothing and ends here as well.
        if (std::erase(subscribers, taken) == 0) {
            return nullptr;
        }
        taken->subscribed = false;
        return taken;
    }

    std::vector<std::shared_ptr<Subscriber>> interestedIn(const std::string& notification) {
        std::vector<std::shared_ptr<Subscriber>> found;
        const std::scoped_lock lock(mutex);
        std::ranges::copy_if(subscribers, std::back_inserter(found), [&](const auto& subscriber) {
            // An interest listed twice still brings the notification once.
            return std::ranges::count(subscriber->interests, notification) != 0;
        });
        return found;
    }

    /// Returns the proxy that had the name.
    std::shared_ptr<Proxy> exchangeProxy(const std::string& name, std::shared_ptr<Proxy> proxy) {
        const std::scoped_lock lock(mutex);
        // The old proxy is handed out rather than dropped here, so its last reference can go after
        // the lock is released.
        return std::exchange(proxies[name], std::move(proxy));
    }
};

/// Never destroyed, since a network thread may still be sending when the process ends.
NotificationRegistry& notificationRegistry() {
    static auto* const registry = new NotificationRegistry;
    return *registry;
}

} // namespace

void Facade::send(const std::string& name, Value body, std::string type) {
    const Notification notification{name, std::move(body), std::move(type)};
    // The list is a copy in order of registration. If the first handler removes the second
    // subscriber, that one is skipped; one registered by a handler has to wait for the next send.
    for (const auto& subscriber : notificationRegistry().interestedIn(name)) {
        if (subscriber->subscribed) {
            subscriber->handle(notification);
        }
    }
}

void Facade::registerMediator(const std::shared_ptr<Mediator>& mediator) {
    if (!mediator) {
        throw std::invalid_argument("there is no mediator to register");
    }
    const auto subscriber = std::make_shared<Subscriber>();
    subscriber->name = mediator->name();
    subscriber->mediator = mediator;
    // Asked once, at registration: interests that the mediator changes later have no effect.
    subscriber->interests = mediator->interests();
    // Binds a bare pointer, which stays valid because the same Subscriber owns the mediator.
    subscriber->handle = std::bind_front(&Mediator::OnNotification, mediator.get());
    // When the name is taken the earlier mediator stays, and the new one is dropped without an
    // OnRegister.
    if (notificationRegistry().add(SubscriberKind::Mediator, subscriber)) {
        mediator->OnRegister();
    }
}

std::shared_ptr<Mediator> Facade::findMediator(const std::string& name) {
    const auto subscriber = notificationRegistry().find(SubscriberKind::Mediator, name);
    return subscriber ? subscriber->mediator : nullptr;
}

std::shared_ptr<Mediator> Facade::removeMediator(const std::string& name) {
    const auto subscriber = notificationRegistry().take(SubscriberKind::Mediator, name);
    if (!subscriber) {
        return nullptr;
    }
    subscriber->mediator->OnRemove();
    return subscriber->mediator;
}

void Facade::registerProxy(const std::shared_ptr<Proxy>& proxy) {
    if (!proxy) {
        throw std::invalid_argument("there is no proxy to register");
    }
    // Unlike a mediator, a proxy replaces the earlier one of its name.
    notificationRegistry().exchangeProxy(proxy->name(), proxy);
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Facade::findProxy(const std::string& name) {
    NotificationRegistry& registry = notificationRegistry();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.proxies.find(name);
    return found != registry.proxies.end() ? found->second : nullptr;
}

std::shared_ptr<Proxy> Facade::removeProxy(const std::string& name) {
    std::shared_ptr<Proxy> removed = notificationRegistry().exchangeProxy(name, nullptr);
    // Null when the name was unknown or its proxy already removed, so OnRemove runs once for a
    // registration.
    if (removed) {
        removed->OnRemove();
    }
    return removed;
}

void Facade::registerCommand(const std::string& notification, Command command) {
    const auto subscriber = std::make_shared<Subscriber>();
    subscriber->name = notification;
    subscriber->interests = {notification};
    subscriber->handle = std::move(command);
    // add refuses a name that is taken, so the earlier command has to go first for the new one to
    // replace it.
    notificationRegistry().take(SubscriberKind::Command, notification);
    notificationRegistry().add(SubscriberKind::Command, subscriber);
}

void Facade::clear() {
    NotificationRegistry& registry = notificationRegistry();
    // Declared before the lock and so destroyed after it is released: the subscribers and proxies
    // swapped into it run their destructors outside the lock, where they may call the Facade
    // again.
    NotificationRegistry forgotten;
    const std::scoped_lock lock(registry.mutex);
    forgotten.subscribers.swap(registry.subscribers);
    forgotten.proxies.swap(registry.proxies);
}

} // namespace kelvarra::engine
