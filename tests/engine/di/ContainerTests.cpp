/*
 * Checks how the container creates, shares, scopes and tears down objects, and how signals reach
 * them. The sample types write each event into a shared journal, so a test can compare the exact
 * order of construction, roles, signals and destruction. A project container that is already
 * initialized stands behind every test, and scene containers are stacked on it. Console messages
 * are collected too, since an unhandled signal is reported there.
 */
#include <gmock/gmock.h>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Console.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Journal {
    std::vector<std::string> Lines;
    // Empties the journal as it returns it, so each check sees only what happened since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

struct Ping {
    int Depth = 0;
};
struct Quiet {};

/// Writes down everything that happens to it.
class Witness {
public:
    // The journal is held by reference and is written to even from the destructor, so it must
    // outlive every witness.
    Witness(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) { Note("made"); }
    virtual ~Witness() { Note("destroyed"); }

    void Initialize() { Note("initialized"); }
    void Tick() { Note("ticked"); }
    void Dispose() { Note("disposed"); }
    void OnPing(const Ping& ping) { Note("ping " + std::to_string(ping.Depth)); }
    void OnAnything() { Note("poked"); }

private:
    void Note(const std::string& what) { _journal.Lines.push_back(_name + " " + what); }

    Journal& _journal;
    std::string _name;
};

struct Deck : Witness {
    explicit Deck(Journal& journal) : Witness(journal, "deck") {}
};

struct IRules {
    virtual ~IRules() = default;
    virtual int HandSize() const = 0;
};

struct Dealer : Witness, IRules {
    // The deck is not used; asking for it forces the container to make a Deck first.
    Dealer(Journal& journal, Deck&) : Witness(journal, "dealer") {}
    int HandSize() const override { return 10; }
};

struct Limit {
    int Cards = 0;
};

struct Seat {
    // A pointer marks an optional dependency: it is null when no Deck can be seen, where a
    // reference would make the resolve fail.
    Seat(const Limit& limit, Deck* deck) : Cards(limit.Cards), HasDeck(deck) {}
    int Cards;
    bool HasDeck;
};

struct View {
    void Initialize(const Limit& limit, Container& container) {
        Cards = limit.Cards;
        Source = &container;
    }
    int Cards = 0;
    Container* Source = nullptr;
};

// Each needs the other to be constructed, so neither can ever be made. This is the cycle that the
// error test looks for.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

class ContainerTest : public testing::Test {
protected:
    ContainerTest() {
        Project.Bind(Log);
        Bus.Declare<Ping>();
        Bus.DeclareOptional<Quiet>();
        Project.Initialize();
    }

    // The order of these members matters. The journal outlives the project, whose objects still
    // write to it as they are destroyed, and the project must exist before the bus is resolved
    // from it. The console subscription comes last, so it ends before the list it fills.
    Journal Log;
    Container Project;
    SignalBus& Bus = Project.Bind<SignalBus>().Resolve();
    std::vector<std::string> Messages;
    Base::Subscription Listening =
        Console::OnMessage().Subscribe([this](LogKind, const std::string& text) { Messages.push_back(text); });
};

TEST_F(ContainerTest, RunsRolesInBindingOrderAndTearsDownInReverseLeavingNoHandler) {
    {
        Container scene(&Project);
        // The dealer is bound first but needs the deck, so making follows the dependencies while
        // initializing and ticking follow the bindings.
        scene.Bind<Dealer>().WithRoles();
        scene.Bind<Deck>().WithRoles();
        scene.On<Ping, Dealer>(&Dealer::OnPing);
        scene.CreateEager();
        scene.SubscribeHandlers();
        EXPECT_THAT(Log.Take(), IsEmpty());

        scene.Initialize();
        scene.Tick();
        Bus.Fire<Ping>();
        EXPECT_THAT(Log.Take(), ElementsAre("deck made", "dealer made", "dealer initialized", "deck initialized",
                                            "dealer ticked", "deck ticked", "dealer ping 0"));
    }
    Bus.Fire<Ping>();
    Bus.Fire<Quiet>();
    // Teardown reverses the order of making, not of binding: the dealer goes first, while its deck
    // is still there.
    EXPECT_THAT(Log.Take(), ElementsAre("dealer disposed", "deck disposed", "dealer destroyed", "deck destroyed"));
    // Only Ping is reported. Quiet was declared optional, so firing it without a handler says
    // nothing.
    EXPECT_THAT(Messages, ElementsAre("Nothing handles the signal Ping"));
}

TEST_F(ContainerTest, AnObjectAddedToTheRunningProjectTakesUpItsRolesWhenItIsMade) {
    Container scene(&Project);
    Project.Bind<Deck>().WithRoles();
    Project.Tick();
    EXPECT_THAT(Log.Take(), IsEmpty());

    Project.Bind<Dealer>().Eager();
    // The scene ticks an object that the project owns. The dealer was given no other role, so it
    // is never initialized.
    scene.Alias<Dealer>().Ticked();
    scene.CreateEager();
    scene.Initialize();
    Project.Tick();
    scene.Tick();
    // The project is already running, so the deck is initialized as soon as it is made, before the
    // dealer receives it.
    EXPECT_THAT(Log.Take(),
                ElementsAre("deck made", "deck initialized", "dealer made", "deck ticked", "dealer ticked"));
}

TEST_F(ContainerTest, ContractsShareOneObjectAndCanBeWithdrawn) {
    Project.Bind<Deck>();
    Project.Bind<IRules, Dealer>().As<Dealer>();
    Project.Alias<Dealer>().As<Witness>();
    Dealer& dealer = Project.Resolve<Dealer>();
    // Dealer has two bases, so the addresses are compared after conversion to the contract's type.
    EXPECT_EQ(&Project.Resolve<IRules>(), &dealer);
    EXPECT_EQ(&Project.Resolve<Witness>(), &dealer);

    Project.Unbind<IRules>();
    EXPECT_EQ(Project.TryResolve<IRules>(), nullptr);
    // Unbinding removes one contract only; the object lives on under the others.
    EXPECT_EQ(Project.TryResolve<Dealer>(), &dealer);
}

TEST_F(ContainerTest, TheNearestBindingThatTheConsumerMaySeeHolds) {
    Container scene(&Project);
    Project.BindValue(Limit{1});
    Project.Bind<Seat>();
    scene.BindValue(Limit{2});
    // A narrower binding applies to its one consumer, so the seats below still see 2 and only the
    // view gets 3.
    scene.BindValue(Limit{3}).OnlyFor<View>();
    scene.Bind<Deck>();

    EXPECT_EQ(scene.Resolve<Seat>().Cards, 1) << "a project object must not hold on to a scene's";
    EXPECT_FALSE(scene.Resolve<Seat>().HasDeck);
    // Create builds a new seat from the scene's point of view, with the limit 2 and the scene's
    // deck, whereas resolving gives the project's seat.
    EXPECT_EQ(scene.Create<Seat>()->Cards, 2);
    EXPECT_TRUE(scene.Create<Seat>()->HasDeck);

    View view;
    scene.Inject(view);
    EXPECT_EQ(view.Cards, 3);
    EXPECT_EQ(view.Source, &scene);
}

TEST_F(ContainerTest, ErrorsNameTheChain) {
    Project.Bind<IRules, Dealer>();
    Project.Bind<Hen>();
    Project.Bind<Egg>();
    EXPECT_THAT([&] { Project.Resolve<IRules>(); }, ThrowsMessage<BindingException>(HasSubstr("Dealer -> Deck")));
    EXPECT_THAT([&] { Project.Resolve<Hen>(); }, ThrowsMessage<BindingException>(HasSubstr("Hen -> Egg -> Hen")));

    Project.Bind<Deck>();
    EXPECT_EQ(Project.Resolve<IRules>().HandSize(), 10) << "a failure is not remembered";
}

TEST_F(ContainerTest, SignalsAreDeliveredAtOnceInOrderAndMayNest) {
    Witness given(Log, "given");
    const auto echo = Bus.Subscribe<Ping>([&](const Ping& ping) {
        // Only depth 0 is echoed; without this check the handler would fire itself without end.
        if (ping.Depth == 0) Bus.Fire(Ping{.Depth = 1});
    });
    Container scene(&Project);
    scene.Bind<Witness, Deck>();
    scene.On<Ping>(given, &Witness::OnAnything);
    scene.On<Ping>(&Witness::OnPing);
    scene.SubscribeHandlers();
    Log.Take();

    Bus.Fire<Ping>();
    // The echo subscribed first and fires depth 1 before the others have seen depth 0, so the
    // nested ping is delivered in full ahead of the outer one. The deck is made only when the
    // first signal needs it.
    EXPECT_THAT(Log.Take(), ElementsAre("given poked", "deck made", "deck ping 1", "given poked", "deck ping 0"));
    // Limit was never declared as a signal, which is an error and not just a message.
    EXPECT_THROW(Bus.Fire<Limit>(), Base::InvalidOperationException);
}

}  // namespace
}  // namespace Engine
