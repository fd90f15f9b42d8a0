/*
 * Runs small Lua sources through a ScriptDomain and checks what crosses between Lua and C++:
 * values, errors, host objects and the lifetimes of both sides. Most tests follow one path: load
 * modules or set globals, run or invoke a script, then read the returned Value. Globals stay in a
 * domain between runs, so later lines often depend on what an earlier script stored. The plain
 * tests build a domain of their own, while the lifetime tests use one from a fixture that
 * registers an adaptor and counts living host objects.
 */
#include "engine/script/ScriptDomain.h"

#include "engine/assets/ScriptBundle.h"
#include "engine/reflect/Declare.h"
#include "engine/script/Adaptor.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"

#include <thread>

namespace kelvarra::engine::script {
namespace {

using testing::HasSubstr;
using ScriptDomainTest = test::EngineTest;

const std::map<std::string, std::string> kShapes = {
    {"shapes.Base", R"(
        local Base = class("Shapes.Base")
        function Base:ctor(name) self.name = name end
        function Base:Describe() return "a " .. tostring(self.name) end
        function Base:Scale(by) return by * 2 end
        return Base)"},
    {"shapes.Square", R"(
        local Base = require("shapes.Base")
        local Square = class("Shapes.Square", Base)
        function Square:ctor(name, side) self.name = name; self.side = side end
        function Square:Scale(by, extra) return by * self.side + extra end
        function Square:Fail() local nothing = nil; return nothing.field end
        return Square)"},
};

TEST_F(ScriptDomainTest, ClassesAreFoundByNameAndMethodsByNameAndParameterCountWithTheirBases) {
    ScriptDomain domain;
    domain.loadModules(kShapes);
    const ScriptType& square = domain.type("Shapes.Square");
    EXPECT_EQ(square.base, &domain.type("Shapes.Base"));
    EXPECT_THROW(domain.type("Shapes.Circle"), std::out_of_range);

    const Value arguments[] = {"square", 3};
    const Value object = domain.create(square, arguments);
    EXPECT_EQ(*domain.invoke(domain.findMethod(square, "Describe", 0), object).text(), "a square");
    // Square's own Scale takes two parameters: 2 * side 3 + 1 = 7.
    EXPECT_EQ(*domain.invoke(domain.findMethod(square, "Scale", 2), object, std::array<Value, 2>{2, 1}).integer(), 7);
    // With one parameter the lookup passes over Square's Scale, which takes two, and goes on to
    // the base. The parameter count is part of the match, so a method of the same name hides the
    // inherited one only if the counts agree.
    const auto inherited = domain.findMethod(square, "Scale", 1);
    ASSERT_TRUE(inherited);
    EXPECT_EQ(inherited->owner, square.base);
    EXPECT_FALSE(domain.findMethod(square, "Describe", 1));

    // No constructor of one parameter: none runs.
    const Value bare = domain.create(square, std::array<Value, 1>{"x"});
    // The object exists but its name was never set, so tostring(nil) gives the "nil" in the text.
    EXPECT_EQ(*domain.invoke(domain.findMethod(square, "Describe", 0), bare).text(), "a nil");
}

TEST_F(ScriptDomainTest, AScriptErrorCarriesItsFileLineAndStack) {
    ScriptDomain domain;
    domain.loadModules(kShapes);
    const Value object = domain.create("Shapes.Square", std::array<Value, 2>{"s", 1});
    try {
        domain.invoke(domain.findMethod(domain.type("Shapes.Square"), "Fail", 0), object);
        FAIL();
    } catch (const ScriptError& error) {
        // The file name comes from the module name: the dot in shapes.Square becomes a slash and
        // .lua is added.
        EXPECT_EQ(error.file(), "shapes/Square.lua");
        EXPECT_EQ(error.line(), 6);
        EXPECT_THAT(error.stack(), HasSubstr("shapes/Square.lua:6: in "));
    }
    // A lookup that found nothing may be handed straight to invoke. It then fails as a
    // logic_error, a mistake of the caller, and not as a ScriptError.
    EXPECT_THROW(domain.invoke(std::nullopt, object), std::logic_error);
}

TEST_F(ScriptDomainTest, LoadingAgainReplacesClassesWhileOldObjectsKeepTheirs) {
    ScriptDomain domain;
    // Encodes a bundle with a single module, whose class V returns the given text, so two versions
    // differ in nothing but that text.
    const auto version = [](const char* text) {
        return ScriptBundle{
            {{"v", std::string("local V = class('V') function V:Text() return '") + text + "' end return V"}}}
            .encode();
    };
    domain.loadAssembly(version("one"));
    const Value old = domain.create("V");
    domain.loadAssembly(version("two"));
    const Value fresh = domain.create("V");
    EXPECT_EQ(domain.typeCount(), 1);
    // The type is taken from the object, since by now the name V leads to the newer class.
    EXPECT_EQ(*domain.invoke(domain.findMethod(*domain.scriptTypeOf(old), "Text", 0), old).text(), "one");
    EXPECT_EQ(*domain.invoke(domain.findMethod(domain.type("V"), "Text", 0), fresh).text(), "two");
    EXPECT_ANY_THROW(domain.loadAssembly(""));
    EXPECT_ANY_THROW(domain.loadAssembly("not an assembly"));
}

struct Door : Mortal {
    int width = 2;
    int knock(int times) const { return times * width; }
};

TEST_F(ScriptDomainTest, HostObjectsAreReachedThroughTheirDeclaredMembersAndDieSafely) {
    declare<Door>("Door").field("width", &Door::width).method("knock", &Door::knock);
    ScriptDomain domain;
    auto door = std::make_unique<Door>();
    domain.setGlobal("door", toValue(door.get()));
    // The assignment from Lua reaches the C++ field, so knock(2) gives 2 * 3 = 6, and tostring
    // gives the declared name: "Door6".
    EXPECT_EQ(*domain.run("door.width = 3 return tostring(door) .. door:knock(2)").text(), "Door6");
    EXPECT_THAT([&] { domain.run("return door:knock('x')", "@probe.lua"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("probe.lua:1: expected an integer")));
    domain.setGlobal("call", Value(Value::Function([](Arguments arguments) { return arguments[0]; })));
    EXPECT_EQ(*domain.run("return call(41) + 1").integer(), 42);
    // The Lua global still refers to the door after this. The next access has to end in a script
    // error and not in a read of freed memory.
    door.reset();
    EXPECT_THAT([&] { domain.run("return door.width", "@probe.lua"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("probe.lua:1: the Door has been destroyed")));
}

TEST_F(ScriptDomainTest, ScriptsGetNoProcessNoNativeCodeNoBytecodeAndOnlyTheirFolder) {
    ScriptDomain domain({m_downloads});
    // The probes index os and io, so both tables must still exist: with a missing table the script
    // would raise an error instead of returning nil.
    for (const char* probe : {"os.execute", "io.popen", "package", "dofile", "loadfile", "os.remove", "io.lines"}) {
        EXPECT_TRUE(domain.run(std::string("return ") + probe).isNil()) << probe;
    }
    // string.dump turns a function into bytecode. Lua's load reports a refused chunk by returning
    // nil and a message, so the reason is read from the second result.
    EXPECT_THAT(*domain.run("local chunk, why = load(string.dump(function() end)) return why").text(),
                HasSubstr("binary"));
    EXPECT_THAT([&] { domain.run("return io.open('../secret', 'w')"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("outside the data folder")));
    EXPECT_THAT([&] { domain.run("return io.open('/etc/passwd')"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("outside the data folder")));
    // Opening a file for writing does not create its folder, so the folder has to be there first.
    // The file is written by a relative name and read back by its full path, which shows that both
    // lead to the same place.
    std::filesystem::create_directories(m_downloads);
    domain.run("local f = io.open('note.txt', 'w') f:write('kept') f:close()");
    EXPECT_EQ(*domain.run("local f = io.open('" + m_downloads + "/note.txt') return f:read('a')").text(), "kept");
}

TEST_F(ScriptDomainTest, ASleepingScriptLetsAnotherThreadIn) {
    ScriptDomain domain;
    domain.setGlobal("sleep", Value(Value::Function([&](Arguments) {
                         domain.sleep(0.05);
                         return Value();
                     })));
    domain.run("log = {}");
    std::thread sleeper([&] { domain.run("table.insert(log, 'asleep') sleep() table.insert(log, 'awake')"); });
    // Waits until the other thread has logged its first word and so is about to sleep or sleeping.
    // If sleep kept the domain locked, "main" could not be logged before "awake". The expected
    // order needs the insert below to happen within the 0.05 seconds of sleep.
    while (*domain.run("return #log").integer() == 0) {
        std::this_thread::yield();
    }
    domain.run("table.insert(log, 'main')");
    sleeper.join();
    EXPECT_EQ(*domain.run("return table.concat(log, ' ')").text(), "asleep main awake");
}

/// A host class that counts its living objects, and the adaptor that gives script objects one.
struct Counted {
    static inline int living = 0;
    Counted() { ++living; }
    // A copy would raise no count when made but lower it when destroyed, so copying is ruled out.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() { --living; }
};
struct CountedHost : Counted, Bound {};

class CountingAdaptor : public Adaptor {
public:
    std::vector<const Type*> baseTypes() const override { return {&typeOf<Counted>()}; }
    Value create(ScriptDomain& domain, ScriptObject instance) override {
        auto host = std::make_shared<CountedHost>();
        // The host is given a weak reference, so the binding by itself does not keep the script
        // object alive.
        host->bind(domain, domain.weakReference(instance));
        return toValue(host);
    }
};

class HostLifetimeTest : public test::EngineTest {
protected:
    // The order matters: the host types are declared and the adaptor registered before the module
    // is loaded, because its source already names Counted as a base class. Kept is a Lua global,
    // which lets later scripts write new(Kept, ...).
    HostLifetimeTest() {
        declare<Counted>("Counted");
        declare<CountedHost, Counted>("CountedHost");
        m_domain.registerAdaptor(std::make_unique<CountingAdaptor>());
        // The void pointer is cast to the full CountedHost first. Bound is its second base, so
        // treating the address as a Bound directly could miss that part of the object.
        m_domain.registerHostObjectType(typeOf<CountedHost>(),
                                        [](void* address) { return static_cast<CountedHost*>(address)->instance; });
        m_domain.loadModules({{"kept", R"(
            Kept = class("Kept", Counted)
            function Kept:ctor(name) self.name = name end
            function Kept:Name() return self.name end)"}});
    }
    ~HostLifetimeTest() override { Counted::living = 0; }

    // Runs two full cycles, because Lua calls an object's finalizer in the cycle that finds it
    // dead and frees the object itself in a later one.
    void collect() { m_domain.run("collectgarbage() collectgarbage()"); }
    // Sends the host back into Lua, where Name reads self.name. The right answer shows that the
    // host still leads to its own script object and its fields.
    std::string nameOf(const std::shared_ptr<Counted>& host) {
        return *m_domain.invoke(m_domain.findMethod(m_domain.type("Kept"), "Name", 0), toValue(host)).text();
    }

    ScriptDomain m_domain;
};

TEST_F(HostLifetimeTest, AScriptObjectAndItsHostLiveAsLongAsEitherSideHoldsThem) {
    auto fromHost = fromValue<std::shared_ptr<Counted>>(m_domain.create("Kept", std::array<Value, 1>{"made here"}));
    m_domain.run("keep = new(Kept, 'made there')");
    auto fromScript = fromValue<std::shared_ptr<Counted>>(m_domain.run("return keep"));
    m_domain.run("keep = nil");
    collect();
    // No Lua global refers to either object now, so the two shared pointers in C++ are what keeps
    // both alive.
    ASSERT_EQ(Counted::living, 2);
    EXPECT_EQ(nameOf(fromHost), "made here");
    EXPECT_EQ(nameOf(fromScript), "made there");

    // Now the other way round: a Lua global holds the first object while C++ lets go of both. The
    // second has no holder left, so one remains.
    m_domain.setGlobal("kept", toValue(fromHost));
    fromHost.reset();
    fromScript.reset();
    collect();
    EXPECT_EQ(Counted::living, 1);
    EXPECT_EQ(*m_domain.run("return kept:Name()").text(), "made here");
    m_domain.run("kept = nil");
    collect();
    EXPECT_EQ(Counted::living, 0);
}

TEST_F(HostLifetimeTest, TheLuaThreadOfANativeThreadIsLetGoWhenItEnds) {
    // Collects first, so that garbage not yet freed does not count as growth.
    const auto kilobytes = [&] {
        collect();
        return *m_domain.run("return collectgarbage('count')").real();
    };
    const auto callFromThreads = [&](int count) {
        for (int i = 0; i < count; ++i) {
            std::thread([&] { m_domain.run("return 1"); }).join();
        }
    };
    // A few calls before the first measurement let one-time allocations settle, so they are not
    // mistaken for a leak.
    callFromThreads(10);
    const double before = kilobytes();
    callFromThreads(300);
    // A Lua thread that stayed would take a kilobyte or so; each of these would stay.
    EXPECT_LT(kilobytes() - before, 30.0);
}

} // namespace
} // namespace kelvarra::engine::script
