#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Routine.h"

#include <vector>

namespace kelvarra::engine {

class Collider;
class Object;
class Transform;

/// A piece of behaviour on an object. The engine logs an exception from any callback and goes on.
///
/// A constructor has no object yet: set-up belongs in `OnCreate`.
class Component : public Mortal {
public:
    /// Once, inside the call that adds or instantiates it, after the template's fields and references are set. On an
    /// inactive object it waits until the object is first active.
    virtual void OnCreate() {}
    /// Whenever `running()` turns true, the first time right after `OnCreate`.
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    /// Whenever `running()` turns false, so also before `OnDestroy`.
    virtual void OnDisable() {}
    /// Once, if `OnCreate` ran. The object and its other components are still there.
    virtual void OnDestroy() {}

    /// A collider of this object has begun to touch `other`; a trigger when either of the two is one.
    virtual void OnCollision(Collider& /*other*/) {}
    virtual void OnTrigger(Collider& /*other*/) {}

    /// A renderer of this object has come into the view of a camera, or left the view of all.
    virtual void OnVisible() {}
    virtual void OnInvisible() {}

    Object& object() const;
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool running() const { return m_running; }

    /// Takes the first step at once. The routine ends with this component, or when its object becomes inactive; on an
    /// inactive object it is refused with an error in the log.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines();

    /// Calls `action` after `delay` seconds of scaled time, active or not, unless this component is destroyed first.
    RoutineHandle callLater(float delay, std::function<void()> action);
    void cancelCalls();

    /// Removes the component at the end of the frame, or of the first frame after `delay` seconds of scaled time.
    void destroy(float delay = 0);
    void destroyNow();

private:
    friend class Object;
    friend class World;

    /// Makes the callbacks that a change of activity calls for.
    void catchUp();
    /// Makes the last callbacks.
    void retire();

    Object* m_object = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::vector<RoutineHandle> m_calls;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false;
    bool m_retired = false;
};

} // namespace kelvarra::engine
