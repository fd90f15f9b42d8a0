/*
 * Checks that script classes can stand in for host types: what a script defines is called from the
 * host side, and what it leaves out gets a default answer. Each test loads a small module whose
 * classes extend host types, creates or attaches them, and then calls them as the host would. Most
 * scripts note their calls in a global list, which the `calls` helper reads and empties, so an
 * expectation covers just what happened since the last read.
 */
#include "app/adaptors/Adaptors.h"

#include "app/GameTypes.h"
#include "app/ScriptRegistrations.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Type.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"

namespace kelvarra::test {
namespace {

using engine::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdaptorsTest : public EngineTest {
protected:
    AdaptorsTest() {
        // The host types must be known before a module is loaded, as its classes name them as
        // bases.
        declareGameTypes();
        registerScriptHost(m_domain);
    }
    // The facade is reached through static calls and keeps what a test registers. Clearing it here
    // releases the mediators and proxies made by scripts while `m_domain` still exists, since
    // members are destroyed after this body.
    ~AdaptorsTest() override { engine::Facade::clear(); }

    template <class Host>
    std::shared_ptr<Host> make(const std::string& name) {
        return engine::fromValue<std::shared_ptr<Host>>(m_domain.create(name));
    }
    std::vector<std::string> calls() {
        const Value noted = m_domain.run("local noted = calls calls = {} return noted").expanded();
        std::vector<std::string> lines;
        if (const auto* list = noted.list()) {
            for (const Value& line : *list) {
                lines.push_back(*line.text());
            }
        }
        return lines;
    }

    engine::script::ScriptDomain m_domain;
};

TEST_F(AdaptorsTest, AScriptComponentGetsWhatItDefinesAndTheDefaultsOtherwise) {
    // In `attach`, asking for `Base` gives nil although both wheels extend it: the lookup wants
    // the exact class, and of two equal ones it returns the first.
    m_domain.loadModules({{"parts", R"(
        calls = {}
        local Base = class("Parts.Base", Component)
        function Base:OnFrame() table.insert(calls, "frame " .. tostring(self.speed)) end
        local Wheel = class("Parts.Wheel", Base)
        function Wheel:ctor() self.speed = 5 end
        function Wheel:OnCreate() table.insert(calls, "create " .. tostring(self.speed)) end
        function Wheel:OnClick(event)
            table.insert(calls, "click " .. (type(event) == "table" and "pointer " .. event.pointer or event))
        end
        local Door = class("Parts.Door", Component)
        function Door:OnStart() table.insert(calls, "start") end
        function Door:ToString() return "a door" end
        function attach(object)
            local first = object:AddComponent(Wheel)
            local second = object:AddComponent(Wheel)
            second.speed = 9
            assert(object:GetComponent(Wheel) == first)
            assert(object:GetComponent(Base) == nil)
            assert(object:GetComponent(RigidBody) == nil)
            object:AddComponent(RigidBody)
            assert(object:GetComponent(RigidBody) ~= nil)
            object:AddComponent(Door)
        end)"}});
    engine::Object& car = engine::Object::create("car");
    m_domain.call(m_domain.run("return attach"), std::array{engine::toValue(&car)});
    runFrames(1);
    // Both wheels note nil on creation, so `AddComponent` does not run the script constructor that
    // would set 5. The inherited frame step then shows nil for the first wheel and 9 for the
    // second, whose speed was set after its creation step.
    EXPECT_THAT(calls(), ElementsAre("create nil", "create nil", "start", "frame nil", "frame 9"));

    const auto adaptors = car.getComponents<SceneComponentAdapter::Adaptor>();
    // Two wheels and a door; the rigid body is a host component and does not count here.
    ASSERT_EQ(adaptors.size(), 3);
    adaptors[0]->OnClick("left");
    // The wheel defines none of the next three, so the defaults answer: not local, ray accepted,
    // and the class name as text.
    EXPECT_FALSE(adaptors[0]->IsLocal());
    EXPECT_TRUE(adaptors[0]->AcceptsRay({1, 2}, {}));
    EXPECT_EQ(adaptors[0]->ToString(), "Parts.Wheel");
    EXPECT_EQ(adaptors[2]->ToString(), "a door");
    EXPECT_THAT(calls(), ElementsAre("click left"));
    // The interface toolkit's way in: only the kinds that the script has a method for are taken.
    EXPECT_TRUE(adaptors[0]->handles(engine::PointerEventKind::Click));
    EXPECT_FALSE(adaptors[0]->handles(engine::PointerEventKind::Drag));
    // The same script method now gets a table with a `pointer` field instead of the plain text
    // passed above.
    adaptors[0]->onPointer(engine::PointerEventKind::Click, {.pointer = 2});
    EXPECT_TRUE(adaptors[0]->acceptsHit({0, 0}));
    EXPECT_THAT(calls(), ElementsAre("click pointer 2"));
    runFrames(1);
    // A second frame repeats neither creation nor start.
    EXPECT_THAT(calls(), ElementsAre("frame nil", "frame 9"));
    EXPECT_THAT([&] { m_domain.run("local nothing = nil return Object.AddComponent(nothing, Component)"); },
                testing::ThrowsMessage<engine::script::ScriptError>(HasSubstr("null reference")));
}

TEST_F(AdaptorsTest, EnumeratorsComparablesAndEquatablesForwardOrFallBack) {
    m_domain.loadModules({{"kinds", R"(
        local Steps = class("Kinds.Steps", Enumerator, Disposable)
        function Steps:ctor() self.left = 2 end
        function Steps:MoveNext() self.left = self.left - 1 return self.left >= 0 end
        Steps["Enumerator.Current"] = function(self) return self.left end
        Steps["Disposable.Dispose"] = function(self) self.left = -10 end
        class("Kinds.Empty", Enumerator)
        local Ranked = class("Kinds.Ranked", Comparable, ByteEnumerable)
        Ranked["Comparable.CompareTo"] = function(self, other) return 7 end
        function Ranked:GetEnumerator() return "no enumerator" end
        class("Kinds.Plain", Comparable, ByteEnumerable)
        local Same = class("Kinds.Same", Equatable)
        function Same:Equals(other) return other == 3 end
        class("Kinds.Never", Equatable))"}});
    // The constructor sets `left` to 2, the first step leaves 1 and `Dispose` sets -10. Without
    // that call the next step would leave 0 and still return true, so the false shows that the
    // script's `Dispose` ran.
    const auto steps = make<Enumerator>("Kinds.Steps");
    EXPECT_TRUE(steps->MoveNext());
    EXPECT_EQ(*steps->Current().integer(), 1);
    dynamic_cast<Disposable&>(*steps).Dispose();
    EXPECT_FALSE(steps->MoveNext());
    EXPECT_FALSE(make<Enumerator>("Kinds.Empty")->MoveNext());
    EXPECT_TRUE(make<Enumerator>("Kinds.Empty")->Current().isNil());

    EXPECT_EQ(make<Comparable>("Kinds.Ranked")->CompareTo(1), 7);
    // The script returns text where an enumerator is wanted, so the conversion throws; a class
    // without the method gives null instead.
    EXPECT_THROW(dynamic_cast<ByteEnumerable&>(*make<Comparable>("Kinds.Ranked")).GetEnumerator(), std::bad_cast);
    EXPECT_EQ(make<Comparable>("Kinds.Plain")->CompareTo(1), 0);
    EXPECT_EQ(dynamic_cast<ByteEnumerable&>(*make<Comparable>("Kinds.Plain")).GetEnumerator(), nullptr);

    EXPECT_TRUE(make<Equatable>("Kinds.Same")->Equals(3));
    EXPECT_FALSE(make<Equatable>("Kinds.Same")->Equals(4));
    EXPECT_FALSE(make<Equatable>("Kinds.Never")->Equals(3));
    EXPECT_EQ(dynamic_cast<IEquatableAdapter::Adaptor&>(*make<Equatable>("Kinds.Never")).ToString(), "Kinds.Never");
}

TEST_F(AdaptorsTest, ScriptMediatorsOverrideWhatTheyDefineAndAreNotReentered) {
    m_domain.loadModules({{"mediators", R"(
        calls = {}
        local Listener = class("Views.Listener", Mediator)
        function Listener:ctor(name) self.name = name end
        function Listener:interests() return {"N"} end
        function Listener:OnNotification(note)
            table.insert(calls, self.name .. " " .. note.name)
            if self.name == "A" and note.body == nil then Notifications.Send("N", 1) end
        end
        class("Views.Store", Proxy))"}});
    for (const char* name : {"A", "B"}) {
        engine::Facade::registerMediator(engine::fromValue<std::shared_ptr<engine::Mediator>>(
            m_domain.create("Views.Listener", std::array<Value, 1>{name})));
    }
    EXPECT_EQ(engine::Facade::findMediator("A")->name(), "A");
    // Listener A answers a note without a body by sending the same name again from inside its
    // handler. Were that inner note delivered, the list would hold a further "A N" and "B N"; its
    // body of 1 keeps A from sending once more.
    engine::Facade::send("N");
    EXPECT_THAT(calls(), ElementsAre("A N", "B N"));
    // The second round gives the same two lines, so the block on re-entry does not outlast a send.
    engine::Facade::send("N");
    EXPECT_THAT(calls(), ElementsAre("A N", "B N"));
    // Neither listener names this note in `interests`.
    engine::Facade::send("other");
    EXPECT_THAT(calls(), IsEmpty());

    const auto store = make<engine::Proxy>("Views.Store");
    store->setName("store");
    engine::Facade::registerProxy(store);
    EXPECT_EQ(engine::Facade::removeProxy("store"), store);
}

TEST_F(AdaptorsTest, AScriptEventTriggerTakesOverOnlyWhatItOverrides) {
    m_domain.loadModules({{"triggers", R"(
        calls = {}
        local Button = class("Views.Button", EventTrigger)
        function Button:OnClick(event) table.insert(calls, "script click " .. event) end
        local Screen = class("Views.ScreenFacade", Facade))"}});
    const auto button = make<EventTrigger>("Views.Button");
    button->add(EventTrigger::Kind::Click, [&](const Value&) { m_domain.run("table.insert(calls, 'entry click')"); });
    button->add(EventTrigger::Kind::Drag, [&](const Value&) { m_domain.run("table.insert(calls, 'entry drag')"); });
    // `Button` overrides the click alone, so the click entry stays silent, while the drag falls
    // back to the entries added on the host side.
    button->OnClick("tap");
    button->OnDrag("pull");
    EXPECT_THAT(calls(), ElementsAre("script click tap", "entry drag"));
    // A pointer event ends at the same entry as the direct call.
    button->onPointer(engine::PointerEventKind::Drag, {});
    EXPECT_THAT(calls(), ElementsAre("entry drag"));
    const auto facade = make<engine::Facade>("Views.ScreenFacade");
    EXPECT_EQ(dynamic_cast<FacadeAdapter::Adapter&>(*facade).scriptText(), "Views.ScreenFacade");
}

} // namespace
} // namespace kelvarra::test
