/*
 * Checks the order in which scenes, objects, components and bound services come to life, run their
 * frames and die, also when a hook throws, destroys something or a load fails. The fixture is
 * itself the journal: it binds itself into the project container, probes and services receive it
 * by injection, and each writes a line when it is called. A test acts, steps frames, then compares
 * the lines taken with the exact order it expects. Most errors are collected by the host and
 * compared separately. Later tests cover signal routes to pooled or destroyed components, queued
 * scene requests and frames that allocate no memory.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/di/Pool.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "support/host/HostFixture.h"

#ifdef __SANITIZE_ADDRESS__
// Declared by hand, under the same condition as the test that counts allocations with it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    void Note(std::string line) { Lines.push_back(std::move(line)); }
    // Empties the journal as it returns it, so each expectation sees just the lines written since
    // the last call.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
    std::vector<std::string> Lines;
};

struct Ping {};

// Writes the object's name and the hook into the journal for each hook it gets. Then runs after
// the line is written, so a test can fire signals, throw or destroy objects from inside a hook and
// still find the hook recorded.
class Probe : public Component {
public:
    explicit Probe(bool last = false) : _last(last) {}
    void Initialize(Journal& journal) {
        // The journal must be set before the first Note, which uses the pointer unchecked.
        // Injection comes before the other hooks, so they can rely on it.
        _journal = &journal;
        Note("inject");
    }

    std::function<void(std::string_view hook)> Then;

private:
    void Note(const std::string& hook) {
        _journal->Note(Object().Name() + " " + hook);
        if (Then) Then(hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Name and text are joined without a space: message "Reply" with "!" to object "a" is noted as
    // "a Reply!".
    void OnMessage(std::string_view name, const std::string& text) override { Note(std::string(name) + text); }
    bool StartsLast() const override { return _last; }

    Journal* _journal = nullptr;
    bool _last;
};

// A plain class, not a component, whose Initialize, Tick and Dispose are called when it is bound
// with roles. It writes from its destructor too, so the journal must outlive the container that
// owns it.
struct Service {
    explicit Service(Journal& journal) : Log(journal) { Log.Note("service made"); }
    ~Service() { Log.Note("service freed"); }
    void Initialize() { Log.Note("service initialize"); }
    void Tick() { Log.Note("service tick"); }
    void Dispose() { Log.Note("service dispose"); }
    void OnPing() { Log.Note("ping"); }
    Journal& Log;
};

// Waits before its first note, so starting it writes nothing and each later frame adds one line.
// It keeps the bare pointer across frames, so the journal must outlive the routine.
Routine NoteEachFrame(Journal* journal) {
    for (;;) {
        co_await NextFrame();
        journal->Note("routine");
    }
}

// Bases are destroyed last to first, so the host goes before the journal, and hooks that run
// during teardown still have somewhere to write.
struct LifeCycleTest : testing::Test, Journal, Testing::HostFixture {
    LifeCycleTest() { Project().Bind<Journal>(*this); }
};

TEST_F(LifeCycleTest, SceneLoadsAndUnloadsInOrder) {
    SignalBus& bus = Project().Bind<SignalBus>().Resolve();
    bus.Declare<Ping>();
    Handle<Probe> child;
    LoadScene("Table", [&](Scene& scene) {
        // With true the probe asks to start last: it is created and enabled ahead of parent, yet
        // its start comes after parent's and after the service's Initialize.
        scene.AddObject("informer").AddComponent<Probe>(true);
        GameObject& parent = scene.AddObject("parent");
        parent.AddComponent<Probe>().Then = [&](std::string_view hook) {
            // Fired while objects are still being created. The eager service already exists by
            // then, which is why "ping" stands before its Initialize.
            if (hook == "create") bus.Fire(Ping{});
            if (hook == "destroy") Note(child ? "child still there" : "child gone");
        };
        // Inactive from the outset, so it is injected but gets no further hook, neither on load
        // nor on unload.
        child = parent.AddChild("hidden").SetActive(false).AddComponent<Probe>();
        scene.Container().Bind<Service>().WithRoles().Eager();
        scene.Container().On<Ping>(&Service::OnPing);
    });
    // Injection takes the child before its parent and ends before the service is made. Creation
    // and enabling then alternate object by object, while starting is a separate pass.
    EXPECT_THAT(Take(), ElementsAre("informer inject", "hidden inject", "parent inject", "service made",
                                    "informer create", "informer enable", "parent create", "ping", "parent enable",
                                    "service initialize", "parent start", "informer start"));

    UnloadScene("Table");
    // The scene still gets a frame's updates before it goes. All objects are disabled before the
    // first is destroyed, and the container's service is disposed after them, so hooks can still
    // use it.
    EXPECT_THAT(Take(), ElementsAre("informer update", "parent update", "service tick", "informer late", "parent late",
                                    "informer disable", "parent disable", "informer destroy", "parent destroy",
                                    "child still there", "service dispose", "service freed"));
    // The handle was still good inside parent's destroy hook. Now it tests false, and using it
    // throws instead of reaching freed memory.
    EXPECT_FALSE(child);
    EXPECT_THROW(*child, Base::InvalidOperationException);
}

TEST_F(LifeCycleTest, FrameRunsItsPhasesInOrderAndSurvivesFaults) {
    Project().Bind<Service>().WithRoles().Resolve();
    GameObject& object = AddObject("a");
    object.AddComponent<Probe>().Then = [](std::string_view hook) {
        // Thrown in the middle of the frame to show that the later phases still run and the error
        // is logged once.
        if (hook == "update") throw std::runtime_error("broken");
    };
    object.AddComponent<Animator>().AddState("Idle", AnimationClip(1).Event(0, [&] { Note("animator"); }));
    object.GetComponent<Animator>().SetTrigger("Idle");
    Tweens::DelayedCall(0, [&] { Note("tween"); }).Start(object);
    NoteEachFrame(this).Start(object);
    object.Follow(World().OnDraw, [&] { Note("draw"); });
    object.Follow(World().OnLayout, [&] { Note("layout"); });
    object.Follow(World().OnInput, [&] { Note("input"); });
    // Destroy takes effect at the end of the frame, so the object still gets one full frame, from
    // input to draw, before it is disabled and destroyed.
    object.Destroy();
    // Drops the lines from injection, creation and enabling, so the next list holds frame phases
    // alone.
    Take();

    StepFrames(2);
    // The last "service tick" is the whole second frame: the tween, routine, animator and world
    // events were tied to the object and ended with it.
    EXPECT_THAT(Take(), ElementsAre("input", "a start", "a update", "service tick", "routine", "tween", "animator",
                                    "a late", "layout", "draw", "a disable", "a destroy", "service tick"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifeCycleTest, HooksFollowActivation) {
    GameObject& parent = AddObject("parent").SetActive(false);
    // Under an inactive parent the new object is injected at once, but its create hook waits until
    // it first becomes active.
    GameObject& child = parent.Instantiate([](GameObject& object) { object.SetName("a").AddComponent<Probe>(); });
    StepFrame();
    EXPECT_THAT(Take(), ElementsAre("a inject"));
    EXPECT_FALSE(World().FindComponent<Probe>(Search::ActiveOnly));
    // Inactive objects are not found by an active-only search and get no messages, and the caller
    // is told by the false result.
    EXPECT_FALSE(World().SendMessage("a", "Reply", "!"));

    // Leaving the inactive parent makes the object active, which brings the delayed create and
    // enable. Switching off and on again repeats enable but not create.
    child.Transform().MoveToSceneRoot();
    child.SetActive(false).SetActive(true);
    EXPECT_TRUE(World().SendMessage("a", "Reply", "!"));
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "a disable", "a enable", "a Reply!"));

    // Disabled before its first frame, the probe gets no start in two frames. The start is kept
    // for the first frame in which it is enabled.
    child.GetComponent<Probe>().SetEnabled(false);
    StepFrames(2);
    child.GetComponent<Probe>().SetEnabled(true);
    StepFrame();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a start", "a update", "a late"));
}

TEST_F(LifeCycleTest, HooksMayDestroyAndCreateObjects) {
    Probe& first = AddObject("a").AddComponent<Probe>();
    const Handle<Probe> second = AddObject("b").AddComponent<Probe>();
    Handle<GameObject> latecomer;
    first.Then = [&](std::string_view hook) {
        if (hook == "update") {
            // Runs in the middle of the update pass: "b" is disabled and destroyed on the spot and
            // misses its own update, while "a" lives on to its late update.
            second->Object().DestroyNow();
            first.Object().Destroy();
            // The second call checks that an object marked twice is still destroyed once.
            first.Object().Destroy();
        }
        // A child added while its parent is being destroyed goes down with it, so the handle reads
        // as empty afterwards.
        if (hook == "destroy") latecomer = first.Object().AddChild("late");
    };
    // Cutting a component's ties does not take it out of the life cycle: "b" still gets start,
    // disable and destroy.
    second->CutTies();
    Take();

    StepFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b disable", "b destroy", "a late", "a disable",
                                    "a destroy"));
    EXPECT_FALSE(second || latecomer);
    EXPECT_THAT(World().PersistentScene().Roots(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

struct Unbound {};

/// Hears a signal through a route of the installer.
class Listener : public Component {
public:
    explicit Listener(Journal& journal) : _journal(journal) {}
    void OnPing() { _journal.Note(Object().Name() + " ping"); }

private:
    Journal& _journal;
};

struct Pingable {
    virtual ~Pingable() = default;
    virtual void OnPing() = 0;
};

/// A component reached through an interface that it implements.
class PingableListener : public Listener, public Pingable {
public:
    using Listener::Listener;
    // Listener's method is not virtual, so this override is what leads a call through the
    // interface to it.
    void OnPing() override { Listener::OnPing(); }
};

// A type of its own, so the container can hold a pooled component beside a plain Listener and a
// route can name either.
class PooledListener : public Listener {
public:
    using Listener::Listener;
};

// Unbound is not bound in these tests, so injecting this component fails.
class Needy : public Component {
public:
    void Initialize(Journal&, Unbound&) {}
};

class PrivateInitialize : public Component {
    void Initialize(Journal&) {}
};

// Two overloads leave no single Initialize to pick. Neither has a body, as just the compile-time
// checks look at them.
class OverloadedInitialize : public Component {
public:
    void Initialize(Journal&);
    void Initialize();
};

// What AddComponent refuses to compile: an Initialize that exists but that the container cannot call.
static_assert(Detail::DeclaresInitialize<Probe> && Detail::InjectableInitialize<Probe>);
// Having no Initialize at all is fine: such a component is added without injection, as the tests
// below do with Listener.
static_assert(!Detail::DeclaresInitialize<Listener> && !Detail::InjectableInitialize<Listener>);
static_assert(Detail::DeclaresInitialize<PrivateInitialize> && !Detail::InjectableInitialize<PrivateInitialize>);
static_assert(Detail::DeclaresInitialize<OverloadedInitialize> && !Detail::InjectableInitialize<OverloadedInitialize>);

TEST_F(LifeCycleTest, ARouteSkipsADestroyedComponentAndOneWaitingInItsPool) {
    SignalBus& bus = Project().Bind<SignalBus>().Resolve();
    bus.Declare<Ping>();
    Listener* doomed = nullptr;
    Listener* pooled = nullptr;
    std::unique_ptr<Pool<Listener>> pool;
    LoadScene("Table", [&](Scene& scene) {
        doomed = &scene.AddObject("doomed").AddComponent<Listener>(*this);
        Listener& hidden = scene.AddObject("hidden").AddComponent<Listener>(*this);
        // An inactive object outside a pool, to tell the two cases apart: being inactive alone
        // does not silence a route.
        hidden.Object().SetActive(false);
        const Template build = [this](GameObject& object) {
            // A pooled item with a second listener on a child, to check that the whole item falls
            // silent while it waits.
            object.SetName("pooled").AddChild("part").AddComponent<Listener>(*this);
            object.AddComponent<Listener>(*this);
        };
        // The pool makes one item ahead, so there is a waiting component to route to before
        // anything is spawned.
        pool = std::make_unique<Pool<Listener>>(Factory<Listener>(scene, build), 1);
        Listener& idle = *pool->IdleItems().front();
        // Routes are called in the order they are added, so a spawned item pings first, then its
        // part, then the two others.
        scene.Container().On<Ping>(idle, &Listener::OnPing);
        scene.Container().On<Ping>(idle.Object().FindObject("part")->GetComponent<Listener>(), &Listener::OnPing);
        scene.Container().On<Ping>(*doomed, &Listener::OnPing);
        scene.Container().On<Ping>(hidden, &Listener::OnPing);
        pooled = &idle;
    });
    bus.Fire<Ping>();
    EXPECT_THAT(Take(), ElementsAre("doomed ping", "hidden ping")) << "an item made for the pool waits in it";

    // The only item comes back out, not a new one, so the routes set up earlier apply to it. The
    // steps after this rely on that, hence the assertion that stops the test.
    ASSERT_EQ(&pool->Spawn(), pooled);
    bus.Fire<Ping>();
    EXPECT_THAT(Take(), ElementsAre("pooled ping", "part ping", "doomed ping", "hidden ping"));

    pool->Despawn(*pooled);
    doomed->Object().Destroy();
    // Destroy waits for the end of the frame, so a frame must pass before the next signal meets a
    // dead component.
    StepFrame();
    // The memory of the destroyed one is gone by now, which the address sanitizer would see.
    bus.Fire<Ping>();
    EXPECT_THAT(Take(), ElementsAre("hidden ping"));
}

TEST_F(LifeCycleTest, ARouteToAComponentBoundByReferenceSkipsItOnceDestroyedAndWhileInItsPool) {
    SignalBus& bus = Project().Bind<SignalBus>().Resolve();
    bus.Declare<Ping>();
    Container* game = nullptr;
    Listener* doomed = nullptr;
    PingableListener* interfaced = nullptr;
    PooledListener* pooled = nullptr;
    std::unique_ptr<Pool<PooledListener>> pool;
    LoadScene("Table", [&](Scene& scene) {
        game = &scene.Container();
        doomed = &scene.AddObject("doomed").AddComponent<Listener>(*this);
        interfaced = &scene.AddObject("interfaced").AddComponent<PingableListener>(*this);
        const Template build = [this](GameObject& object) {
            object.SetName("pooled").AddComponent<PooledListener>(*this);
        };
        pool = std::make_unique<Pool<PooledListener>>(Factory<PooledListener>(scene, build), 1);
        pooled = pool->IdleItems().front().Get();
        // The container gets references to components that the scene or the pool owns, so these
        // bindings can outlast what they point to.
        game->Bind(*doomed);
        game->Bind(*interfaced).As<Pingable>();
        game->Bind(*pooled);
        game->On<Ping>(&Listener::OnPing);
        // Each route names the type under which it looks up its target: Listener by default from
        // the method, then the interface, then the pooled type, whose method comes from its base.
        game->On<Ping, Pingable>(&Pingable::OnPing);
        game->On<Ping, PooledListener>(&Listener::OnPing);
    });
    bus.Fire<Ping>();
    EXPECT_THAT(Take(), ElementsAre("doomed ping", "interfaced ping")) << "the pooled one waits in its pool";

    ASSERT_EQ(&pool->Spawn(), pooled);
    bus.Fire<Ping>();
    EXPECT_THAT(Take(), ElementsAre("doomed ping", "interfaced ping", "pooled ping"));
    // A direct Resolve is not held back by the pool: it finds the component spawned here, and
    // again below after it is despawned.
    EXPECT_EQ(&game->Resolve<PooledListener>(), pooled);

    pool->Despawn(*pooled);
    doomed->Object().Destroy();
    interfaced->Object().Destroy();
    StepFrame();
    // The memory of the destroyed ones is gone by now, which the address sanitizer would see.
    bus.Fire<Ping>();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Asked for directly, a destroyed one is refused by name, and one that may be missing reads as missing.
    EXPECT_THAT([&] { game->Resolve<Listener>(); },
                testing::ThrowsMessage<BindingException>(HasSubstr("Listener is destroyed")));
    // TryResolve gives null for a destroyed component, where Resolve throws.
    EXPECT_EQ(game->TryResolve<Pingable>(), nullptr);
    EXPECT_EQ(&game->Resolve<PooledListener>(), pooled) << "one in its pool is still there";
}

TEST_F(LifeCycleTest, AMissingBindingFailsTheLoadNamingTheObjectTheComponentAndTheType) {
    World().RegisterScene("Broken", {.Install = [](Scene& scene) {
                              scene.AddObject("fine").AddComponent<Probe>();
                              scene.AddObject("needy").AddComponent<Needy>();
                          }});
    const auto load = World().LoadScene("Broken");
    // The fault does not escape from LoadScene: the request ends as failed and the message goes to
    // the console.
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    EXPECT_TRUE(load->HasFailed());
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("BindingException: The object \"needy\" cannot be injected"),
                                                HasSubstr("Unbound is not bound"), HasSubstr("Needy -> "))));
    EXPECT_THAT(Take(), ElementsAre("fine inject")) << "no hook runs in a scene that failed to load";

    Scene& scene = *World().FindScene("Broken");
    const Template build = [](GameObject& object) { object.SetName("late").AddComponent<Needy>(); };
    // Outside a load there is no request to carry the failure, so it reaches the caller. The
    // failed scene can still be found and used here.
    EXPECT_THROW(scene.Instantiate(build), BindingException);
    StepFrame();
    EXPECT_FALSE(scene.FindObject("late")) << "a half-made object does not stay";
}

TEST_F(LifeCycleTest, WhatASafeRaiseDropsReachesTheConsoleOnce) {
    Base::Event<> event;
    Base::Owner owner;
    // The first handler throws so that the second one proves the rest are still called.
    owner.Follow(event, [] { throw std::runtime_error("dropped"); });
    owner.Follow(event, [&] { Note("after"); });
    event.RaiseSafely();
    EXPECT_THAT(Take(), ElementsAre("after"));
    EXPECT_THAT(TakeErrors(), ElementsAre("runtime_error: dropped"));
}

TEST_F(LifeCycleTest, RequestsFinishInOrderWithProgress) {
    float ready = 0.5f;
    // The scene loads once Preload reports 1. Until then it holds up the requests behind it, since
    // they are worked off in order.
    World().RegisterScene("Slow", {.Install = [](Scene&) {}, .Preload = [&] { return ready; }});
    World().RegisterScene("Broken", {.Install = [](Scene&) { throw std::runtime_error("bad install"); }});
    const std::shared_ptr<SceneOperation> requests[] = {World().LoadScene("Slow"), World().LoadScene("Unknown"),
                                                        World().LoadScene("Broken"), World().UnloadScene("Slow")};
    Base::Owner listener;
    for (const auto& request : requests) {
        // Captures by reference safely: request names an element of the array, which outlives both
        // the loop and the listener.
        listener.Follow(request->OnCompleted, [&] { Note(request->HasFailed() ? "failed" : "done"); });
    }
    listener.Follow(requests[0]->OnCompleted, [&] { World().SetActiveScene(*World().FindScene("Slow")); });

    StepFrames(5);
    EXPECT_THAT(Take(), IsEmpty());
    // Preloading fills the first nine tenths of the progress: 0.5 * 0.9 is 0.45.
    EXPECT_NEAR(requests[0]->Progress(), 0.45f, 1e-5f);

    ready = 1;
    StepFrames(4);
    // In order: Slow loads, Unknown is not registered, Broken throws in its Install, and Slow
    // unloads. A failure does not stop the queue.
    EXPECT_THAT(Take(), ElementsAre("done", "failed", "failed", "done"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown"), HasSubstr("bad install")));
    // Slow was made the active scene on completion, so unloading it has to hand that place back to
    // the persistent scene.
    EXPECT_EQ(&World().ActiveScene(), &World().PersistentScene());
}

TEST_F(LifeCycleTest, SceneDiesInMidTweenRoutineAndLoad) {
    Handle<Transform> visitor = AddObject("visitor").Transform();
    const auto install = [&](Scene& scene) {
        Camera& camera = scene.AddObject("camera").AddComponent<Camera>().MarkAsMain();
        // Moves an object from outside under the scene's camera, so it dies with the scene. On the
        // second load the handle is empty and the step is skipped.
        if (visitor) visitor->SetParent(camera.Transform());
        // Nine seconds is far longer than the scene lives, so the tween is cut off. The missing
        // "killed" below shows that OnKill stays silent when the owner dies.
        Tweens::Move(camera.Transform(), Vector3::One, 9).OnKill([&] { Note("killed"); }).Start(camera);
        NoteEachFrame(this).Start(camera);
    };
    LoadScene("Table", install);
    UnloadScene("Table");
    StepFrames(3);
    EXPECT_THAT(Take(), ElementsAre("routine"));
    EXPECT_FALSE(visitor);
    EXPECT_FALSE(Camera::FindMain());

    LoadScene("Table", install);
    const auto unfinished = World().LoadScene("Table");
    // Restarts while a load is still queued: the old request must not finish later, and no camera
    // of the old world may stay listed.
    Restart();
    StepFrame();
    EXPECT_FALSE(unfinished->IsDone());
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(Camera::All(), IsEmpty());
}

#ifdef __SANITIZE_ADDRESS__
// One counter per thread, so allocations on other threads do not disturb the count.
thread_local int allocationCount = 0;

// Waits without writing to the journal, as a note would itself allocate.
Routine Idle() {
    for (;;) co_await NextFrame();
}

TEST_F(LifeCycleTest, RestingFrameAllocatesNothing) {
    Animator& animator = AddComponent<Animator>();
    Transform& target = animator.Transform();
    animator.AddState("Idle", AnimationClip(0.1f).Looping().UniformScale(target, {{0, 1}, {0.1f, 2}}));
    animator.SetDefaultState("Idle");
    Sequence().Append(Tweens::Move(target, Vector3::One, 0.1f)).LoopForever(LoopType::Yoyo).Start(animator);
    Idle().Start(animator);
    // Lets everything start and make its first allocations before counting begins.
    StepFrames(2);

    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocationCount; },
                                              [](const volatile void*) {});
    for (int frame = 0; frame < 30; ++frame) {
        Clock().AdvanceSeconds(FrameSeconds);
        // Reset after the clock has advanced, so the count covers RunFrame alone.
        allocationCount = 0;
        World().RunFrame();
        ASSERT_EQ(allocationCount, 0);
    }
}
#endif

}  // namespace
}  // namespace Engine
