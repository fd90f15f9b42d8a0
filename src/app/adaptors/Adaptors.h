/*
 * Declares a pair of classes for each family of host types that scripts may extend: an outer
 * adaptor that the domain owns, and a nested host class whose objects each stand for one script
 * object. The nested class derives from the host types to receive their virtual calls, and from
 * Bound for the link to the script object. Overrides with host behaviour behind them use static
 * OverrideRecords in the outer class, while component hooks and plain interfaces use CachedMethods
 * held by each object. The number in a record is the count of arguments and has to match what the
 * .cpp passes.
 */
#pragma once

// The eight adaptors through which script classes derive from host classes and implement host interfaces.

#include "app/adaptors/HostInterfaces.h"
#include "engine/notify/Facade.h"
#include "engine/script/Adaptor.h"

namespace kelvarra {

using engine::script::Bound;
using engine::script::CachedMethod;
using engine::script::OverrideRecord;

/// Script facades. Every facade operation stays the host's.
class FacadeAdapter : public engine::script::Adaptor {
public:
    // Nothing is forwarded, so a script facade's own methods have to be called by name, as
    // FacadeHost does with OnUpdate and OnRemove.
    class Adapter : public engine::Facade, public Bound {};

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

/// Script mediators: name, interests, handler and the two hooks go to the script when it overrides them.
class MediatorAdapter : public engine::script::Adaptor {
public:
    class Adaptor : public engine::Mediator, public Bound {
    public:
        std::string name() const override;
        std::vector<std::string> interests() const override;
        void OnNotification(const engine::Notification& notification) override;
        void OnRegister() override;
        void OnRemove() override;
    };

    // One record serves the mediators of every script class, so the object has to be passed to run
    // each time.
    static inline OverrideRecord s_name{"name", 0};
    static inline OverrideRecord s_interests{"interests", 0};
    // The 1 stands for the notification and matches the one-element array in OnNotification.
    static inline OverrideRecord s_onNotification{"OnNotification", 1};
    static inline OverrideRecord s_onRegister{"OnRegister", 0};
    static inline OverrideRecord s_onRemove{"OnRemove", 0};

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

// Script proxies: only the two hooks go to the script, with the host's own hook as the fallback.
// Other operations of engine::Proxy are not overridden here.
class ProxyAdapter : public engine::script::Adaptor {
public:
    class Adapter : public engine::Proxy, public Bound {
    public:
        void OnRegister() override;
        void OnRemove() override;
    };

    // Named like the mediator's records but separate from them, so what is kept for proxies and
    // for mediators does not mix.
    static inline OverrideRecord s_onRegister{"OnRegister", 0};
    static inline OverrideRecord s_onRemove{"OnRemove", 0};

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

/// Script components on scene objects. The add-component redirection binds them after adding.
class SceneComponentAdapter : public engine::script::Adaptor {
public:
    // Two sets of interfaces meet here: those that a script class may implement, and
    // PointerHandler and UiRaycastFilter, through which the interface toolkit calls in. onPointer
    // and acceptsHit lead the second set to the same script methods as the first. The component
    // can exist before it is bound, which is why OnCreate and handles test the instance.
    class Adaptor : public engine::Component,
                    public IUnitIsLocal,
                    public DragHandler,
                    public DragBeginHandler,
                    public DragEndHandler,
                    public RayFilter,
                    public ClickHandler,
                    public engine::PointerHandler,
                    public engine::UiRaycastFilter,
                    public Bound {
    public:
        /// Forwards creation, which the add-component redirection repeats once it has bound the script object.
        void OnCreate() override;
        // This hook and the four below pass no arguments and no default, and they drop whatever
        // the script returns.
        void OnStart() override { m_onStart.forward(*this); }
        void OnFrame() override { m_onFrame.forward(*this); }
        void OnAfterFrame() override { m_onAfterFrame.forward(*this); }
        void OnVisible() override { m_onVisible.forward(*this); }
        void OnInvisible() override { m_onInvisible.forward(*this); }
        bool IsLocal() const override;
        void OnDrag(const engine::Value& event) override { forwardEvent(m_onDrag, event); }
        void OnDragBegin(const engine::Value& event) override { forwardEvent(m_onDragBegin, event); }
        void OnDragEnd(const engine::Value& event) override { forwardEvent(m_onDragEnd, event); }
        bool AcceptsRay(glm::vec2 screenPoint, const engine::Value& camera) override;
        void OnClick(const engine::Value& event) override { forwardEvent(m_onClick, event); }
        std::string ToString() const { return scriptText(); }

        /// The interface toolkit's drags and clicks reach the script's methods above; the other kinds pass by.
        bool handles(engine::PointerEventKind kind) const override;
        // Ignores a kind without a record, so it may be called without asking handles first.
        void onPointer(engine::PointerEventKind kind, const engine::PointerData& data) override;
        bool acceptsHit(glm::vec2 screenPosition) const override;

    private:
        void forwardEvent(CachedMethod& method, const engine::Value& event);
        // The result points into this object and must not be kept beyond the component's life.
        // Null stands for a kind that scripts do not receive.
        CachedMethod* methodFor(engine::PointerEventKind kind) const;
        bool acceptsRay(glm::vec2 screenPoint, const engine::Value& camera) const;

        // Looking a method up once is no change that a caller could see.
        mutable CachedMethod m_onCreate{"OnCreate", 0};
        // Each component has its own set of records, so a method is looked up per object and not
        // per script class.
        mutable CachedMethod m_onStart{"OnStart", 0};
        mutable CachedMethod m_onFrame{"OnFrame", 0};
        mutable CachedMethod m_onAfterFrame{"OnAfterFrame", 0};
        mutable CachedMethod m_onVisible{"OnVisible", 0};
        mutable CachedMethod m_onInvisible{"OnInvisible", 0};
        // IsLocal is const although forwarding may fill in the record, so mutable is required;
        // handles and acceptsRay need it for their records in the same way.
        mutable CachedMethod m_isLocal{"IsLocal", 0};
        mutable CachedMethod m_onDrag{"OnDrag", 1};
        mutable CachedMethod m_onDragBegin{"OnDragBegin", 1};
        mutable CachedMethod m_onDragEnd{"OnDragEnd", 1};
        mutable CachedMethod m_acceptsRay{"AcceptsRay", 2};
        mutable CachedMethod m_onClick{"OnClick", 1};
        // Argument slots kept between calls, with one element and two to match the counts in the
        // records above. Their values stay held until the next call overwrites them.
        mutable std::array<engine::Value, 1> m_args1;
        mutable std::array<engine::Value, 2> m_args2;
    };

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

/// Script enumerators, which is how script routines reach the engine.
class IEnumeratorAdapter : public engine::script::Adaptor {
public:
    class Adaptor : public Enumerator, public Disposable, public Bound {
    public:
        bool MoveNext() override;
        void Reset() override { m_reset.forward(*this); }
        engine::Value Current() override { return m_current.forward(*this); }
        void Dispose() override { m_dispose.forward(*this); }

    private:
        CachedMethod m_moveNext{"MoveNext", 0};
        CachedMethod m_reset{"Reset", 0};
        // The third argument is the member's name qualified with its interface, the form that
        // GetEnumerator of Protobuf3Adapter tries second by hand.
        CachedMethod m_current{"Current", 0, "Enumerator.Current"};
        CachedMethod m_dispose{"Dispose", 0, "Disposable.Dispose"};
    };

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

/// Script classes that compare or yield bytes, as messages do.
class Protobuf3Adapter : public engine::script::Adaptor {
public:
    // Two unrelated interfaces share this host class, so a script class may support just one of
    // them. For what it lacks, CompareTo has 0 as its default and GetEnumerator returns null.
    class Adaptor : public Comparable, public ByteEnumerable, public Bound {
    public:
        int CompareTo(const engine::Value& other) override;
        /// Looked up on every call. Throws std::bad_cast for a result that is no enumerator.
        std::shared_ptr<Enumerator> GetEnumerator() override;

    private:
        CachedMethod m_compareTo{"CompareTo", 1, "Comparable.CompareTo"};
        // Holds the value last compared with until the next CompareTo.
        std::array<engine::Value, 1> m_data1;
    };

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

/// Script subclasses of the event trigger: the pointer events go to the script when it overrides them.
class EventTriggerAdapter : public engine::script::Adaptor {
public:
    // An event that the script leaves alone runs EventTrigger's own method, whereas the events of
    // the scene component adaptor have no base call behind them.
    class Adaptor : public EventTrigger, public Bound {
    public:
        void OnClick(const engine::Value& event) override;
        void OnPress(const engine::Value& event) override;
        void OnHoverIn(const engine::Value& event) override;
        void OnHoverOut(const engine::Value& event) override;
        void OnRelease(const engine::Value& event) override;
        void OnSelect(const engine::Value& event) override;
        void OnSelectedFrame(const engine::Value& event) override;
    };

    // Each record takes 1 argument, the event. The list of macro lines in the .cpp pairs every
    // record with its override, so the two names there have to agree.
    static inline OverrideRecord s_onClick{"OnClick", 1};
    static inline OverrideRecord s_onPress{"OnPress", 1};
    static inline OverrideRecord s_onHoverIn{"OnHoverIn", 1};
    static inline OverrideRecord s_onHoverOut{"OnHoverOut", 1};
    static inline OverrideRecord s_onRelease{"OnRelease", 1};
    static inline OverrideRecord s_onSelect{"OnSelect", 1};
    static inline OverrideRecord s_onSelectedFrame{"OnSelectedFrame", 1};

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

// Script classes that define their own equality. The answer comes from the script's Equals; the
// default is false, even when an object is compared with itself.
class IEquatableAdapter : public engine::script::Adaptor {
public:
    class Adaptor : public Equatable, public Bound {
    public:
        bool Equals(const engine::Value& other) override;
        // Gives the same text as the ToString that declareHostObject offers to scripts.
        std::string ToString() const { return scriptText(); }

    private:
        CachedMethod m_equals{"Equals", 1, "Equatable.Equals"};
    };

    std::vector<const engine::Type*> baseTypes() const override;
    engine::Value create(engine::script::ScriptDomain& domain, engine::script::ScriptObject instance) override;
};

/// Registers the eight adaptors in their order, and declares their host object classes.
void registerAdaptors(engine::script::ScriptDomain& domain);

} // namespace kelvarra
