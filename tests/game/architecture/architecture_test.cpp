/*
 * Exercises the system container through a small test container whose content each test supplies
 * as a callback. The container is built on the first Interface() call, which runs that callback,
 * so Setup has to be assigned before then. Plain systems are owned by the container and
 * initialised as they are added, while components register themselves when added to a game object
 * and leave when they are destroyed. The log lines, counters and static pointers of the small
 * system types let the tests observe order and lifetime. Container, runtime and statics are shared
 * by the whole process, so the fixture resets them around each test.
 */
#include "game/architecture/architecture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/architecture/mono_system.h"
#include "game/architecture/system_extensions.h"
#include "game/architecture/unregister_on_destroy.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

using namespace Architecture;

namespace {

class TestArch : public ::Architecture::Architecture<TestArch> {
public:
    // Static because the container is created inside Interface(), where a test has no instance to
    // configure yet. Empty means a container without systems.
    static inline std::function<void(TestArch&)> Setup;

protected:
    // Lets the base template reach the protected Init.
    friend class ::Architecture::Architecture<TestArch>;
    void Init() override {
        if (Setup) Setup(*this);
    }
};

// Kept outside SysA so that the count can still be read once the systems are gone.
struct Destructions {
    static inline int Count = 0;
};

class SysA : public ASystem {
public:
    IDLE_TYPE_NAME("Tests.SysA")
    ~SysA() override { ++Destructions::Count; }
    void Initialise() override { ++Initialised; }
    int Initialised = 0;
};

// The one system here that is IPersistent, used to tell lookups by interface from lookups by exact
// type.
class SysB : public ASystem, public IPersistent {
public:
    IDLE_TYPE_NAME("Tests.SysB")
    void Initialise() override {}
    void Save(const Platform::SaveFileSettings&) override {}
    void Load(const Platform::SaveFileSettings&) override {}
};

// Registered too late in one test and not at all in others, so it stands for the system that
// cannot be found.
class LateSys : public ASystem {
public:
    IDLE_TYPE_NAME("Tests.LateSys")
    void Initialise() override {}
};

// Asks for a system registered after it.
class EarlyAsker : public ASystem {
public:
    IDLE_TYPE_NAME("Tests.EarlyAsker")
    void Initialise() override { GetSystem<LateSys>(); }
};

// Asks for the container from inside its own start-up.
class ReentrantAsker : public ASystem {
public:
    IDLE_TYPE_NAME("Tests.ReentrantAsker")
    void Initialise() override { SeenInterface = TestArch::Interface(); }
    // Static, so the test can read it without holding the system. It does not own the container
    // and is cleared in SetUp.
    static inline IArchitecture* SeenInterface = nullptr;
};

// Naming a target container is what makes the component register itself when it is added to an
// object.
class TestMono : public MonoSystem {
public:
    IDLE_TYPE_NAME("Tests.TestMono")
    IArchitecture* TargetArchitecture() const override { return TestArch::Interface(); }
    void Initialise() override { ++Initialised; }
    int Initialised = 0;
};

class OtherMono : public MonoSystem {
public:
    IDLE_TYPE_NAME("Tests.OtherMono")
    IArchitecture* TargetArchitecture() const override { return TestArch::Interface(); }
    void Initialise() override {}
};

// Does not override TargetArchitecture, so it has no container to join and Initialised has to stay
// 0.
class OrphanMono : public MonoSystem {
public:
    IDLE_TYPE_NAME("Tests.OrphanMono")
    void Initialise() override { ++Initialised; }
    int Initialised = 0;
};

// A screen-like caller that names its container.
struct Caller : ICanGetSystem {
    IArchitecture* GetArchitecture() const override { return TestArch::Interface(); }
};

class ArchitectureTest : public ::testing::Test {
protected:
    // Cleans up before the test as well, so that state left by other tests in the same process
    // cannot change the logs or counts.
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        TestArch::ResetForTests();
        Destructions::Count = 0;
        ReentrantAsker::SeenInterface = nullptr;
    }
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        TestArch::ResetForTests();
        // Several tests store a lambda that captures their locals by reference. It must not
        // outlive the test, or a later Interface() call would run it on dead variables.
        TestArch::Setup = nullptr;
    }
    // Destroyed objects are cleaned up and freed as the frame is stepped, so tests call this after
    // Destroy to see the final state.
    static void Frame() { Platform::Runtime::Current().StepFrame(1.0f / 60); }
    static std::vector<std::string> Names(const std::vector<ITypeNamed*>& objects) {
        std::vector<std::string> out;
        for (auto* o : objects) out.emplace_back(o->GetTypeFullName());
        return out;
    }
};

}  // namespace

TEST_F(ArchitectureTest, LookupsMatchTheExactTypeOnlyAndListsKeepRegistrationOrder) {
    // SysB goes in before SysA, so the list checked below shows registration order and not the
    // order of the names.
    TestArch::Setup = [](TestArch& a) {
        a.AddSystem(std::make_unique<SysB>());
        a.AddSystem(std::make_unique<SysA>());
    };
    IArchitecture* arch = TestArch::Interface();
    auto* mono = Platform::GameObject::Create("mono")->AddComponent<TestMono>();

    EXPECT_NE(arch->GetSystem<SysA>(), nullptr);
    EXPECT_NE(arch->GetSystem<SysB>(), nullptr);
    EXPECT_EQ(arch->GetMono<TestMono>(), mono);
    // SysA and SysB both derive from ASystem, yet a single lookup matches the registered type
    // alone. The same holds for the interfaces and for MonoSystem below.
    EXPECT_EQ(arch->GetSystem<ASystem>(), nullptr);
    EXPECT_EQ(arch->GetSystem<IPersistent>(), nullptr);
    EXPECT_EQ(arch->GetSystem<ISystem>(), nullptr);
    EXPECT_EQ(arch->GetMono<MonoSystem>(), nullptr);
    // The container itself answers a missing type with null; raising is left to the lookups made
    // from within a system.
    EXPECT_EQ(arch->GetSystem<LateSys>(), nullptr);

    // Unlike the single lookup, the list takes whatever can be seen as the requested type, so an
    // interface finds systems and components alike.
    EXPECT_EQ(Names(arch->GetSystemsOfType<ITypeNamed>()),
              (std::vector<std::string>{"Tests.SysB", "Tests.SysA", "Tests.TestMono"}));
    EXPECT_EQ(arch->GetSystemsOfType<IPersistent>().size(), 1u);
    EXPECT_TRUE(arch->GetSystemsOfType<OtherMono>().empty());
}

TEST_F(ArchitectureTest, SystemLogLinesAndInitialiseAtRegistration) {
    Platform::LogCapture capture;
    SysA* seen = nullptr;
    TestArch::Setup = [&](TestArch& a) {
        seen = a.AddSystem(std::make_unique<SysA>());
        // Checked inside Setup, which shows that Initialise has run by the time AddSystem returns
        // and not after the whole container is built.
        EXPECT_EQ(seen->Initialised, 1);
        EXPECT_EQ(seen->GetArchitecture(), &a);
    };
    TestArch::Interface();
    // The second call returns the existing container. A rebuild would repeat the log lines and
    // initialise another system.
    TestArch::Interface();
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{
                                   "[IArchitecture] Validating Architecture",
                                   "[IArchitecture] Attempting to register System Tests.SysA",
                                   "[IArchitecture] Initialising System Tests.SysA",
                                   "[IArchitecture] Successfully registered System Tests.SysA",
                               }));
    EXPECT_EQ(seen->Initialised, 1);
}

TEST_F(ArchitectureTest, ASystemAskingForALaterSystemRaisesWithItsFullName) {
    TestArch::Setup = [](TestArch& a) {
        a.AddSystem(std::make_unique<EarlyAsker>());
        // Not reached: the line above initialises EarlyAsker at once, and its lookup raises out of
        // Setup and through Interface().
        a.AddSystem(std::make_unique<LateSys>());
    };
    try {
        TestArch::Interface();
        // Reached just when nothing was raised, so a silent null result fails the test too.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No system registered of type Tests.LateSys");
    }
    // The failing system stays registered.
    EXPECT_NE(TestArch::Interface()->GetSystem<EarlyAsker>(), nullptr);
}

TEST_F(ArchitectureTest, InterfaceFromInsideInitialiseIsTheContainerUnderConstruction) {
    // The container has to be reachable before Setup runs. Otherwise the Interface() call inside
    // Initialise would start building another one, which would ask again in turn.
    TestArch::Setup = [](TestArch& a) { a.AddSystem(std::make_unique<ReentrantAsker>()); };
    IArchitecture* arch = TestArch::Interface();
    EXPECT_EQ(ReentrantAsker::SeenInterface, arch);
}

TEST_F(ArchitectureTest, ReRegisteringATypeReplacesTheEntryInPlaceAndKeepsBothSystems) {
    SysA* first = nullptr;
    SysA* second = nullptr;
    TestArch::Setup = [&](TestArch& a) {
        first = a.AddSystem(std::make_unique<SysA>());
        a.AddSystem(std::make_unique<SysB>());
        second = a.AddSystem(std::make_unique<SysA>());
    };
    IArchitecture* arch = TestArch::Interface();
    EXPECT_EQ(arch->GetSystem<SysA>(), second);
    // The second SysA takes over the slot of the first, ahead of SysB, instead of moving to the
    // end.
    EXPECT_EQ(Names(arch->GetSystemsOfType<ITypeNamed>()), (std::vector<std::string>{"Tests.SysA", "Tests.SysB"}));
    EXPECT_EQ(arch->GetSystemsOfType<SysA>(), (std::vector<SysA*>{second}));
    // The replaced system is out of the lookups but still owned by the container, so pointers
    // taken earlier stay valid. The next line relies on that when it reads first.
    EXPECT_EQ(Destructions::Count, 0);
    EXPECT_EQ(first->Initialised, 1);
    TestArch::ResetForTests();
    // Both SysA objects go with the container, the replaced one included.
    EXPECT_EQ(Destructions::Count, 2);
}

TEST_F(ArchitectureTest, MonoRegistrationLogsAndInitialisesOnceWithOneCleanUpComponent) {
    // Builds the container before the capture starts, so its own validation line stays out of the
    // expected list.
    TestArch::Interface();
    Platform::LogCapture capture;
    auto* object = Platform::GameObject::Create("systems");
    auto* mono = object->AddComponent<TestMono>();
    auto* other = object->AddComponent<OtherMono>();
    EXPECT_EQ(mono->Initialised, 1);
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{
                                   "[IArchitecture] Attempting to register Mono Tests.TestMono",
                                   "[IArchitecture] Initialising Tests.TestMono",
                                   "[IArchitecture] Successfully Added Mono Tests.TestMono",
                                   "[IArchitecture] Attempting to register Mono Tests.OtherMono",
                                   "[IArchitecture] Initialising Tests.OtherMono",
                                   "[IArchitecture] Successfully Added Mono Tests.OtherMono",
                               }));
    // Both components sit on one object and share a single clean-up component; a second one would
    // try to remove each of them twice.
    EXPECT_EQ(object->GetComponents<UnRegisterOnDestroy>().size(), 1u);
    EXPECT_EQ(mono->GetArchitecture(), TestArch::Interface());
    EXPECT_EQ(mono->GetMono<OtherMono>(), other);

    // Drops the registration lines, so the next comparison sees the removal alone.
    capture.Clear();
    // Destroying the object triggers the clean-up, which removes the components in the order they
    // were registered.
    Platform::Destroy(object);
    Frame();
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{
                                   "[IArchitecture] Attempting to remove Mono Tests.TestMono",
                                   "[IArchitecture] Successfully Removed Mono Tests.TestMono",
                                   "[IArchitecture] Attempting to remove Mono Tests.OtherMono",
                                   "[IArchitecture] Successfully Removed Mono Tests.OtherMono",
                               }));
    EXPECT_EQ(TestArch::Interface()->GetMono<TestMono>(), nullptr);
    EXPECT_EQ(TestArch::Interface()->GetMono<OtherMono>(), nullptr);
}

TEST_F(ArchitectureTest, DestroyingTheOlderOfTwoComponentsKeepsTheEntryOfTheNewer) {
    IArchitecture* arch = TestArch::Interface();
    auto* older = Platform::GameObject::Create("older");
    older->AddComponent<TestMono>();
    auto* newer = Platform::GameObject::Create("newer")->AddComponent<TestMono>();
    // A second component of the same type replaces the entry, as with plain systems.
    EXPECT_EQ(arch->GetMono<TestMono>(), newer);
    Platform::Destroy(older);
    Frame();
    EXPECT_TRUE(newer->IsAlive());
    // The clean-up has to compare the instance and not just the type. By type alone, the older
    // component's removal would take out the entry of the newer.
    EXPECT_EQ(arch->GetMono<TestMono>(), newer);
    Platform::Destroy(newer->GetGameObject());
    Frame();
    EXPECT_EQ(arch->GetMono<TestMono>(), nullptr);
    EXPECT_TRUE(arch->GetSystemsOfType<TestMono>().empty());
}

TEST_F(ArchitectureTest, ComponentWithoutTargetNeverRegistersNorInitialises) {
    IArchitecture* arch = TestArch::Interface();
    // Started after the container is built, so an empty capture means that adding the component
    // logged nothing.
    Platform::LogCapture capture;
    auto* object = Platform::GameObject::Create("orphan");
    auto* orphan = object->AddComponent<OrphanMono>();
    EXPECT_EQ(orphan->Initialised, 0);
    EXPECT_EQ(arch->GetMono<OrphanMono>(), nullptr);
    EXPECT_EQ(object->GetComponent<UnRegisterOnDestroy>(), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(orphan->GetArchitecture(), nullptr);
    // Without a container the lookup raises the same kind of error as for a missing system,
    // instead of going through a null pointer.
    EXPECT_THROW(orphan->GetSystem<SysA>(), std::invalid_argument);
}

TEST_F(ArchitectureTest, ADestroyedComponentIsAbsentForEveryLookup) {
    TestArch::Setup = [](TestArch& a) { a.AddSystem(std::make_unique<SysA>()); };
    IArchitecture* arch = TestArch::Interface();
    auto* object = Platform::GameObject::Create("o");
    auto* mono = object->AddComponent<TestMono>();
    auto* system = arch->GetSystem<SysA>();

    // The component alone goes; its object and clean-up stay.
    Platform::Destroy(mono);
    // Checked before the frame is stepped: the component is still in memory but already counts as
    // gone.
    EXPECT_EQ(arch->GetMono<TestMono>(), nullptr);
    try {
        // Asked from a system, the same lookup raises, while the container just above answers
        // null.
        system->GetMono<TestMono>();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No system registered of type Tests.TestMono");
    }
    Frame();  // its memory is freed here
    // The memory is gone by now and the clean-up has not run, as the object still lives. The
    // lookup must reach its answer without reading the freed component.
    EXPECT_EQ(arch->GetMono<TestMono>(), nullptr);
    EXPECT_EQ(Names(arch->GetSystemsOfType<ITypeNamed>()), (std::vector<std::string>{"Tests.SysA"}));
}

TEST_F(ArchitectureTest, TheMissingTypeIsNamedForInterfacesAndBaseTypesToo) {
    TestArch::Setup = [](TestArch& a) { a.AddSystem(std::make_unique<SysA>()); };
    auto* system = TestArch::Interface()->GetSystem<SysA>();
    // Returns the error text, or "no error" when nothing was raised, so a failed comparison prints
    // what happened.
    const auto message = [](const std::function<void()>& ask) {
        try {
            ask();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // No object of the type exists here, so the name in the message has to come from the requested
    // type itself.
    EXPECT_EQ(message([&] { system->GetSystem<IPersistent>(); }),
              "No system registered of type Architecture.IPersistent");
    // SysA is registered and derives from ASystem, but that does not count as a match.
    EXPECT_EQ(message([&] { system->GetSystem<ASystem>(); }), "No system registered of type Architecture.ASystem");
    EXPECT_EQ(message([&] { system->GetSystem<LateSys>(); }), "No system registered of type Tests.LateSys");
}

TEST_F(ArchitectureTest, ShorthandsOfCallersAnswerNothingInsteadOfRaising) {
    TestArch::Setup = [](TestArch& a) { a.AddSystem(std::make_unique<SysA>()); };
    Caller caller;
    EXPECT_NE(SystemExtensions::GetSystem<SysA>(caller), nullptr);
    // For a caller outside the container a missing system is a normal answer, so the shorthand
    // gives null where a system's own lookup would raise.
    EXPECT_EQ(SystemExtensions::GetSystem<LateSys>(caller), nullptr);
    EXPECT_EQ(SystemExtensions::GetMono<TestMono>(caller), nullptr);
    auto* mono = Platform::GameObject::Create("m")->AddComponent<TestMono>();
    EXPECT_EQ(SystemExtensions::GetMono<TestMono>(caller), mono);
    Platform::Destroy(mono);
    // No frame is stepped after Destroy, so the shorthand too has to treat the component as absent
    // straight away.
    EXPECT_EQ(SystemExtensions::GetMono<TestMono>(caller), nullptr);
}
