/*
 * Plays the tutorial through the running app against a local server, from the opening question
 * over the taught card game to the build, the attack and the first online game. A walker obeys
 * what the script prompts for, and the tests stop it at a step, text or prompt to interfere with
 * taps, the back key, a dropped connection or a scripted server failure. Record collects signals
 * from its call on, so it comes before the walk to be observed. Results are read from the player's
 * own data and from the server's, because the build shows locally before the server has it.
 */
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <wire/Request_generated.h>
#include <wire/Response_generated.h>

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/flow/OnlineGame.h"
#include "game/model/islands/Island.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/TutorialSignals.h"
#include "game/model/user/MyUserData.h"
#include "localserver/content/Economy.h"
#include "support/driver/Sight.h"
#include "support/game/TutorialWalker.h"
#include "ui/meta/building/BuildPanel.h"
#include "ui/meta/building/ConstructionView.h"
#include "ui/meta/building/IslandSignsManager.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/cards/CardViewsData.h"
#include "ui/table/cards/WastePace.h"
#include "ui/table/controls/RankSelectView.h"
#include "ui/table/tutorial/TutorialHandView.h"
#include "ui/table/tutorial/TutorialReferee.h"
#include "ui/table/tutorial/TypewriterText.h"

namespace Skerrow::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TutorialPrompt;
using Step = TutorialStep;
using Network::Socket::Request::RequestDataType;

// Shared ground of the tests here: the ways into the tutorial, the two places where it can end,
// and the tools for breaking and restoring the connection. Walker works on this fixture and holds
// its own settings, so WantsCardGame and OnPrompt have to be set before the walk that they should
// shape.
struct TutorialTest : testing::Test, Testing::GameFixture {
    TutorialState State() { return Resolve<TutorialData>().State(); }

    /// Walks on until this text is on the screen and something is asked for.
    void WalkToText(std::string_view text) {
        Walker.WalkUntil([&] { return FindText(text) && Walker.Prompt(); });
    }

    // The wish is only noted here; the question stays open until the walker meets it, so a test
    // can still do something in front of it.
    void SkipCardGame() {
        Walker.WantsCardGame = false;
        StartAsNewcomer();
    }

    void Replay() {
        Tap("MenuButton");
        StepSeconds(0.6);
        TapText("TUTORIAL");
        WaitForScene(SceneType::Game);
    }

    // Waits for the scene and the connection first, and only then checks that the tutorial has
    // left nothing behind: no state, no overlay scene, no hand view in the project's container,
    // and the main buttons in place.
    void ExpectOrdinaryMainScreen() {
        WaitForScene(SceneType::MainMenu);
        WaitUntilConnected();
        EXPECT_EQ(State(), TutorialState::Inactive);
        EXPECT_FALSE(World().FindScene("Tutorial"));
        EXPECT_FALSE(Project().TryResolve<TutorialHandView>());
        for (const char* button : {"PlayButton", "MenuButton", "RaidButton"}) EXPECT_TRUE(Find(button)) << button;
    }

    void ExpectOnlineGame() {
        WaitForScene(SceneType::Game);
        EXPECT_TRUE(Server().TableOf(PlayerId()));
        // The lesson's card game is reached through ISkerrowGame too, so the concrete type is what
        // tells a real online table from the taught one.
        EXPECT_TRUE(dynamic_cast<OnlineGame*>(&Resolve<ISkerrowGame>()));
        EXPECT_EQ(State(), TutorialState::Inactive);
        EXPECT_FALSE(World().FindScene("Tutorial"));
    }

    static std::vector<Step> Steps(const std::vector<TutorialStepSignal>& signals) {
        std::vector<Step> steps;
        for (const TutorialStepSignal& signal : signals) steps.push_back(signal.NewStep);
        return steps;
    }

    /// Of the island on which the lesson is held.
    std::vector<int> SlotsWithSigns() {
        const IslandPtr island = Resolve<MyUserData>().CurrentIsland();
        std::vector<int> slots;
        // Slots are numbered from 0 without gaps, and the first one that the island lacks ends the
        // loop. Without an island the list stays empty. A sign that exists but is hidden does not
        // count.
        for (int slot = 0; island && island->HasSlot(slot); ++slot) {
            const auto* sign = Resolve<Views::IslandSignsManager>().GetBuildSign(island, slot);
            if (sign && sign->Object().IsActiveInHierarchy()) slots.push_back(slot);
        }
        return slots;
    }

    /// Until the new login has brought the player's data, which is well before its loading screen has gone.
    void LogInAgain() {
        // Compared by pointer: a login puts a new island object in place, even when its contents
        // are the same. Afterwards the island has to be fetched anew from MyUserData, as a pointer
        // taken earlier belongs to the old data.
        const IslandPtr before = Resolve<MyUserData>().CurrentIsland();
        Server().Drop(PlayerId());
        WaitUntil([&] { return Resolve<MyUserData>().CurrentIsland() != before; });
    }

    // Sits out the loading screen as well. Tests that need the moment right after the data has
    // arrived call LogInAgain alone.
    void Reconnect() {
        LogInAgain();
        WaitUntil([&] { return Resolve<LoadingData>().State() == LoadingState::NotLoading; });
    }

    // Counts the requests made to the sign-up path, the refused ones included, so a test can tell
    // retries from a standstill.
    std::ptrdiff_t SignUps() {
        return std::ranges::count(Server().Journal().Http, "/api/v1/users",
                                  [](const auto& entry) { return entry.Request.Path; });
    }

    std::string ShownStars() { return Get("Stars").GetInChildren<Engine::Text>().PlainText(); }

    Testing::TutorialWalker Walker{*this};
};

TEST_F(TutorialTest, LeadsANewcomerFromTheQuestionIntoARealGameAndNeverComesBack) {
    StartAsNewcomer();
    // Recording starts after the launch but before the question is answered, so the list of steps
    // is complete from Deck on.
    const auto& steps = Record<TutorialStepSignal>();
    const auto& answers = Record<TutorialPopupResultSignal>();
    const auto& sentMoves = Record<PlayerMoveRequestFilteredSignal>();
    const auto& results = Record<GameOverSignal>();
    EXPECT_THAT(Resolve<MyUserData>().Name(), testing::MatchesRegex("G[0-9]{6}"));

    WalkToText("NOW YOU'RE\nA SKERROW MASTER!");
    EXPECT_FALSE(Find("ExitTutorial"));
    EXPECT_TRUE(FindText("MERRIN"));
    EXPECT_EQ(Resolve<MyPlayer>().CardAmount(), 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Result, GameResult::Win);

    Walker.WalkTo(Step::Building);
    EXPECT_TRUE(Find("TutorialLoading"));
    Walker.WalkToEnd();
    ExpectOnlineGame();

    EXPECT_THAT(Steps(steps),
                ElementsAre(Step::Deck, Step::SelectDiscard, Step::CallSkerrow, Step::Skerrow, Step::Pass,
                            Step::CardGameEnd, Step::Building, Step::Attack, Step::PlayButton, Step::End));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Skip);
    // The taught game settles its moves within the app; not one is sent out as a request.
    EXPECT_THAT(sentMoves, IsEmpty());
    EXPECT_EQ(Resolve<MyUserData>().Stars, 1);
    EXPECT_EQ(Resolve<MyUserData>().Coins, Player().Coins);

    // The online game is ended and its table given up first, so that the relaunch does not start
    // with a seat still held.
    Fire<ForceEndGameSignal>();
    WaitUntil([&] { return !Server().TableOf(PlayerId()); });
    Relaunch();
    ExpectOrdinaryMainScreen();
}

TEST_F(TutorialTest, DecliningLeavesOnlyTheMainScreensHalf) {
    SkipCardGame();
    const auto& steps = Record<TutorialStepSignal>();
    const auto& answers = Record<TutorialPopupResultSignal>();
    WaitUntil([&] { return Walker.Prompt() == TutorialPrompt::Question; });
    // The two links open their pages without answering the question, which is still there for the
    // walker afterwards. ElementsAre also checks the order in which they were opened.
    Tap("TermsOfService");
    Tap("PrivacyPolicy");
    const auto& settings = Resolve<DeploymentSettings>();
    EXPECT_THAT(OpenedUrls, ElementsAre(settings.TermsOfServiceUrl, settings.PrivacyPolicyUrl));

    Walker.WalkTo(Step::Building);
    EXPECT_EQ(State(), TutorialState::FirstTimeMainMenuOnly);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Skip);

    Walker.WalkToEnd();
    ExpectOnlineGame();
    // Declining leaves out the six steps from Deck to CardGameEnd, so Building is the first one
    // signalled.
    EXPECT_THAT(Steps(steps), ElementsAre(Step::Building, Step::Attack, Step::PlayButton, Step::End));
}

TEST_F(TutorialTest, AnAccountWithoutCoinsOrAttacksIsNotAskedToSpendAny) {
    Walker.WantsCardGame = false;
    // With an empty purse no build can be paid for, so the walk has to reach the end without one
    // and the star count stays 0. A lesson that insisted on spending would never let the walker
    // finish.
    StartAsNewcomer([](LocalServer::Player& player) {
        player.Coins = 0;
        player.Attacks = 0;
    });
    Walker.WalkToEnd();
    ExpectOnlineGame();
    EXPECT_EQ(Resolve<MyUserData>().Stars, 0);
}

TEST_F(TutorialTest, AllowsOnlyTheMoveThatItAsksFor) {
    StartAsNewcomer();
    WalkToText("TEN CARDS ARE DEALT TO EACH PLAYER.\nUP TO FOUR CARDS CAN BE SELECTED.");
    auto& cards = Resolve<CardViewsData>();
    const auto tap = [&](const CardPtr& card) { Tap(*cards.TryGetView(card)->Object().FindObject("Rank")); };
    const CardList hand = Resolve<MyPlayer>().Cards.Items();
    const SkerrowBoard& board = Resolve<SkerrowBoard>();

    // Three ways round the lesson, all turned down: the fifth card of the hand, a draw from the
    // deck, and a selection set by code without any tap.
    tap(hand[4]);
    tap(board.Deck.Last());
    cards.TryGetView(hand[5])->SetSelected(true);
    EXPECT_THAT(cards.SelectedCards(), IsEmpty());
    // 32 cards less two hands of ten leave 12, so nothing has been drawn.
    EXPECT_EQ(board.Deck.Count(), 12);

    // Taking a card back keeps it waiting for all four.
    for (const int index : {0, 1, 1, 2, 3}) tap(hand[index]);
    // Card 1 was tapped twice and is out again, which leaves 0, 2 and 3. The rank selector has to
    // wait for the fourth.
    EXPECT_EQ(cards.SelectedCards().size(), 3u);
    EXPECT_FALSE(Find("RankSelector"));
    tap(hand[1]);

    WaitUntil([&] { return Walker.Prompt() == TutorialPrompt::Hand; });
    // Once all four are chosen the selection is fixed: this tap no longer takes card 0 back, and a
    // rank that is not asked for is not accepted either.
    tap(hand[0]);
    Tap("Rank5");
    EXPECT_EQ(cards.SelectedCards().size(), 4u);
    EXPECT_EQ(Resolve<RankSelectView>().SelectedRank(), Rank::None);

    // The call is won, and so the turn stays with the player.
    Walker.WalkTo(Step::Skerrow);
    EXPECT_EQ(Resolve<TutorialData>().TurnId, 3);
    EXPECT_EQ(Resolve<ISkerrowGame>().CurrentPlayer(), &Resolve<MyPlayer>());
}

TEST_F(TutorialTest, TheBuildNeitherWaitsForTheServerNorYieldsToATapBesideThePanelOrTheBackKey) {
    SkipCardGame();
    Walker.WalkUntil([&] { return Walker.Prompt() == TutorialPrompt::BlinkingOption; });
    MyUserData& user = Resolve<MyUserData>();
    const std::int64_t coins = user.Coins;

    TapAt({270, 800});
    PressKey(Engine::Key::Escape);
    StepSeconds(1);
    EXPECT_TRUE(Find("BuildPanel"));
    EXPECT_FALSE(Host().HasQuit());
    // Silenced before the option is tapped, so the build cannot reach the server. The walk to
    // Attack has to manage without an answer, and the server's coins stay as they were while the
    // player's own go down.
    Server().SetLink(PlayerId(), LocalServer::Link::Silent);
    Tap(Resolve<Views::BuildPanel>().GetButtonTransform(2).Object());
    Walker.WalkTo(Step::Attack);

    // Button 2 gives skin 3: the buttons count from 0, whereas a 0 in Decors stands for an empty
    // slot.
    EXPECT_EQ(user.CurrentIsland()->Decors[0], 3);
    EXPECT_LT(user.Coins, coins);
    EXPECT_EQ(Player().Coins, coins);
}

TEST_F(TutorialTest, TheBackKeyNeverEndsTheLessonOfTheMainScreen) {
    SkipCardGame();
    Walker.WalkTo(Step::Building);
    std::vector<TutorialPrompt> pressedAt;
    // Set only once Building is reached, so the opening question is not met with the back key. A
    // failing ASSERT leaves just this lambda, not the walk, and the prompt is then missing from
    // pressedAt.
    Walker.OnPrompt = [&](TutorialPrompt prompt) {
        PressKey(Engine::Key::Escape);
        StepSeconds(0.5);
        ASSERT_FALSE(Host().HasQuit()) << Base::EnumName(prompt);
        pressedAt.push_back(prompt);
    };
    Walker.WalkToEnd();
    ExpectOnlineGame();
    EXPECT_THAT(pressedAt, testing::Contains(TutorialPrompt::Hand));
    EXPECT_THAT(pressedAt, testing::Contains(TutorialPrompt::BlinkingOption));
    EXPECT_EQ(Player().Stars(), 1);
}

TEST_F(TutorialTest, AReplayHasNeitherQuestionNorSecondHalf) {
    StartAsReturningPlayer();
    const auto& steps = Record<TutorialStepSignal>();
    const auto& answers = Record<TutorialPopupResultSignal>();
    Replay();
    // The exit button has to be there at each prompt of the card game. Once the game is over it
    // goes, as checked after the walk.
    Walker.OnPrompt = [&](TutorialPrompt) { EXPECT_TRUE(Find("ExitTutorial")); };
    Walker.WalkTo(Step::CardGameEnd);
    EXPECT_FALSE(Find("TutorialLoading"));
    EXPECT_FALSE(Find("ExitTutorial"));

    ExpectOrdinaryMainScreen();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(Steps(steps), ElementsAre(Step::Deck, Step::SelectDiscard, Step::CallSkerrow, Step::Skerrow, Step::Pass,
                                          Step::CardGameEnd, Step::End));
}

TEST_F(TutorialTest, AReplayCoversTheMainScreenWithoutOfferingAReconnect) {
    StartAsReturningPlayer();
    // The steps of Replay are spelled out because its wait for the scene would let frames pass
    // unwatched. The loop below looks at each frame until the game scene is there and nothing is
    // loading any more.
    Tap("MenuButton");
    StepSeconds(0.6);
    TapText("TUTORIAL");
    // The socket is dropped on purpose here, and picked up again at once behind the cover.
    while (!World().FindScene("Game") || Resolve<LoadingData>().State() != LoadingState::NotLoading) {
        ASSERT_FALSE(Find("Reconnect")) << Base::EnumName(Resolve<SceneData>().CurrentScene);
        StepFrames(1);
    }
    WaitUntilConnected();
    EXPECT_FALSE(Find("Reconnect"));
}

TEST_F(TutorialTest, AConnectionLostOnTheWayOutOfAReplayCanBeRetriedOnTheMainScreen) {
    StartAsReturningPlayer();
    Replay();
    WaitUntilConnected();
    Tap("ExitTutorial");
    // The drop is to come as soon as the data names the main screen. Whether its scene is up as
    // well is only waited for further down, together with the message.
    WaitUntil([&] { return Resolve<SceneData>().CurrentScene == SceneType::MainMenu; });
    // Nothing retries after this answer, so only the player can go on.
    Script().HttpFailures = {{.PathPart = "/api/"}};
    Server().Drop(PlayerId());
    WaitUntil([&] { return FindText("MAINTENANCE BREAK") && World().FindScene("MainMenu"); });
    StepSeconds(1);

    // The failure is not cleared before this tap: an entry without Times has been used up by the
    // login that it broke, so this attempt gets through.
    Tap("Reconnect");
    ExpectOrdinaryMainScreen();
}

TEST_F(TutorialTest, TheFinishingPromptGoesWithTheWinningThrow) {
    StartAsReturningPlayer();
    Replay();
    WalkToText("PLAY THE SAME NUMBER TO FINISH.");
    // An empty hand means that the winning throw has been made. The prompt then has 0.6 seconds to
    // leave the screen.
    Walker.WalkUntil([&] { return Resolve<MyPlayer>().Cards.IsEmpty(); });
    StepSeconds(0.6);
    EXPECT_FALSE(FindText("PLAY THE SAME NUMBER TO FINISH."));
}

TEST_F(TutorialTest, EachOfTheHostsBalloonsHasGrownBeforeItsFirstLetter) {
    StartAsReturningPlayer();
    // Each balloon's text, with the balloon's size at the frame where its first letter shows.
    const auto firstLetters = std::make_shared<std::vector<std::pair<std::string, float>>>();
    const auto typed = std::make_shared<std::map<const TypewriterText*, std::size_t>>();
    // The hook already in place has to go on running, so it is kept, called first inside the new
    // one, and put back after the walk.
    const auto catchUp = BeforeFrame;
    // The shared pointers are captured by value, so the hook and the test body work on the same
    // containers, and these exist for as long as the hook does.
    BeforeFrame = [this, firstLetters, typed, catchUp] {
        catchUp();
        const Engine::Scene* overlay = World().FindScene("Tutorial");
        // The walk starts before the overlay scene is loaded. Until then there are no roots to
        // search, hence the empty span.
        for (const Engine::Transform* root : overlay ? overlay->Roots() : std::span<Engine::Transform* const>{}) {
            for (const auto* words : root->Object().FindAllInChildren<TypewriterText>(Engine::Search::ActiveOnly)) {
                std::size_t& before = (*typed)[words];
                // Catches the step from 0 to more: with counts of 0, 0, 2 and 3 over four frames
                // only the third is noted. A balloon is caught again once its count has gone back
                // to 0 for the next text. The words' parent is the balloon, whose scale is what
                // matters here.
                if (before == 0 && words->TypedCount() > 0) {
                    firstLetters->emplace_back(words->PlainText(), words->Transform().Parent()->LocalScale().X);
                }
                before = words->TypedCount();
            }
        }
    };
    Replay();
    Walker.WalkTo(Step::CardGameEnd);
    BeforeFrame = catchUp;
    // Each would hold for an empty list too, so this line makes sure that the hook has seen
    // balloons at all.
    EXPECT_THAT(*firstLetters, testing::Contains(testing::Key("THERE ARE 32 CARDS\nIN A DECK.")));
    EXPECT_THAT(*firstLetters, testing::Each(testing::Field(&std::pair<std::string, float>::second, 1.0f)));
}

TEST_F(TutorialTest, TheHostLeavesTheOpponentsPlateAndTheMeterClear) {
    enum class Shape { Square, Round };
    struct Neighbours {
        const char* Over;
        const char* Under;
        Shape UnderShape = Shape::Square;
    };
    const Neighbours pairs[] = {{"Host/Speech", "OpponentName"},
                                {"Host/Speech", "OpponentPortrait", Shape::Round},
                                {"Host/Portrait", "OpponentName"},
                                {"Host/Speech", "Meter/Card/Face"}};
    // For a round plate, the point of the covering rectangle nearest to the centre decides. A
    // plate of 100 by 80 centred on 0, 0 has a radius of 40. A balloon whose corner comes to 30,
    // 30 lies partly inside the plate's rectangle, but that corner is 42.4 from the centre, so it
    // counts as clear.
    const auto covers = [](const Engine::Rect& over, const Engine::Rect& under, Shape shape) {
        if (shape == Shape::Square) return over.Overlaps(under);
        const Engine::Vector2 centre = under.Center();
        const Engine::Vector2 nearest{std::clamp(centre.X, over.X, over.Max().X),
                                      std::clamp(centre.Y, over.Y, over.Max().Y)};
        const float radius = std::min(under.Width, under.Height) / 2;
        return (nearest - centre).Length() < radius;
    };

    StartAsReturningPlayer();
    Replay();
    std::vector<std::string> covered;
    std::set<std::string> seen;
    Walker.OnPrompt = [&](TutorialPrompt) {
        for (const auto& [part, below, shape] : pairs) {
            const Engine::GameObject* over = Find(part);
            const Engine::GameObject* under = Find(below);
            // While it swells with a reward, the meter's card reaches out and back.
            if (!over || !under || (under->Name() == "Face" && Find("Meter/Rays"))) continue;
            seen.insert(below);
            if (covers(Testing::FindScreenRect(*over).value(), Testing::FindScreenRect(*under).value(), shape)) {
                covered.push_back(
                    Base::Format("{0} over {1} at {2}", part, below, Resolve<TutorialData>().CurrentStep()));
            }
        }
    };
    Walker.WalkTo(Step::CardGameEnd);
    // An empty list of covered parts says something only if each neighbour was really compared.
    // The four pairs have three different neighbours, as OpponentName appears twice.
    EXPECT_THAT(seen, testing::SizeIs(3));
    EXPECT_THAT(covered, IsEmpty());
}

struct LeavingTest : TutorialTest, testing::WithParamInterface<Step> {};

TEST_P(LeavingTest, QuittingMeansNoTutorialAtTheNextStart) {
    // Relies on the order of the enum: the steps before Building come with the card game, which
    // has to be accepted to reach them. For Building and later it is declined, which leads there
    // directly.
    Walker.WantsCardGame = GetParam() < Step::Building;
    StartAsNewcomer();
    Walker.WalkTo(GetParam());
    // Goes 1.5 seconds into the step, so the app is left in the midst of it and not on its first
    // frame.
    StepSeconds(1.5);
    Relaunch();
    ExpectOrdinaryMainScreen();
}

// End is left out, since the tutorial is over by then. The case names come from the enum, so a
// failure names its step, such as Steps/LeavingTest.QuittingMeansNoTutorialAtTheNextStart/Deck.
INSTANTIATE_TEST_SUITE_P(Steps, LeavingTest,
                         testing::Values(Step::None, Step::Deck, Step::SelectDiscard, Step::CallSkerrow, Step::Skerrow,
                                         Step::Pass, Step::CardGameEnd, Step::Building, Step::Attack, Step::PlayButton),
                         [](const auto& step) { return Base::EnumName(step.param); });

TEST_F(TutorialTest, TheExitButtonCutsAReplayShortInTheMiddleOfAnything) {
    StartAsReturningPlayer();
    // Three different states to break off from: an explanation on the screen, a rank on show, and
    // the waste running at another pace than normal. The replays follow each other in one session,
    // so each has to start afresh after the one cut short before it.
    const std::function<bool()> moments[] = {
        [&] { return FindText("CARDS HAVE NUMBER\n1 THROUGH 8.") != nullptr; },
        [&] { return Find("RankText") != nullptr; },
        [&] { return Resolve<Views::Cards::WastePace>().SpeedScale() != 1; },
    };
    for (const auto& moment : moments) {
        Replay();
        WaitForScene(SceneType::Game);
        EXPECT_EQ(Resolve<Views::Cards::WastePace>().SpeedScale(), 1) << "each game starts at the normal pace";
        Walker.WalkUntil(moment);
        Tap("ExitTutorial");
        ExpectOrdinaryMainScreen();
    }
}

struct ServerDown {
    std::string Name;
    int Status = 0;
    std::string Title;

    // Gtest prints the parameter through this operator; without it a failure message would show
    // the struct's raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const ServerDown& down) { return out << down.Name; }
};

struct ServerDownTest : TutorialTest, testing::WithParamInterface<ServerDown> {};

TEST_P(ServerDownTest, TheCardsArePlayedAndTheIslandAsksAgainUntilTheServerIsBack) {
    // A million times outlasts the test, so the failure holds until the list is cleared. No login
    // can succeed meanwhile, and the card game has to be playable all the same.
    Script().HttpFailures.push_back({.PathPart = "/api/", .Status = GetParam().Status, .Times = 1'000'000});
    Launch();
    WaitForScene(SceneType::Game);
    Walker.WalkTo(Step::Building);
    WaitUntil([&] { return FindText(GetParam().Title); });
    // There is no button to press, because the retries run by themselves.
    EXPECT_FALSE(Find("LoginError/Action"));
    // Only the difference is judged, as sign-ups were already tried on the way here. A retry every
    // 3 seconds, for instance, makes 3 in the 9 seconds, and where the window falls can add or
    // take away one.
    const auto before = SignUps();
    StepSeconds(9);
    EXPECT_TRUE(Find("TutorialLoading"));
    EXPECT_NE(Resolve<ConnectionData>().State(), ConnectionState::Connected);
    // Tried again every few seconds, and not at every frame.
    EXPECT_THAT(SignUps() - before, testing::AllOf(testing::Ge(2), testing::Le(4)));

    Script().HttpFailures.clear();
    WalkToText("HELP ME BUILDING THE ISLAND.");
}

INSTANTIATE_TEST_SUITE_P(Failures, ServerDownTest,
                         testing::Values(ServerDown{"Broken", 500, "CONNECTION ERROR"},
                                         ServerDown{"Maintenance", 503, "MAINTENANCE BREAK"}),
                         [](const auto& down) { return down.param.Name; });

TEST_F(TutorialTest, ASignUpRefusedForGoodWaitsForThePlayerWhoseOnePressSignsUpUnderANewName) {
    Script().HttpFailures.push_back({.PathPart = "/api/v1/users", .Status = 400, .Times = 1'000'000});
    Walker.WantsCardGame = false;
    Launch();
    WaitForScene(SceneType::Game);
    Walker.WalkTo(Step::Building);
    // In ServerDownTest 9 seconds bring at least two retries, so a total that stands at 2 after 10
    // seconds shows that a refusal with 400 is not repeated.
    StepSeconds(10);
    EXPECT_EQ(SignUps(), 2);  // The silent one at the start, and the one that the island waits for.
    EXPECT_TRUE(FindText("SIGN-UP FAILED"));

    Script().HttpFailures.clear();
    // The failures are cleared before the press, so this single one has to be enough. It makes the
    // third sign-up, and the island's title then carries the name that the server holds.
    TapText("TRY AGAIN");
    WalkToText("HELP ME BUILDING THE ISLAND.");
    EXPECT_EQ(SignUps(), 3);
    EXPECT_THAT(Player().Name, testing::MatchesRegex("G[0-9]{6}"));
    EXPECT_TRUE(FindText(Player().Name + "'S WORLD\nISLAND 1"));
}

TEST_F(TutorialTest, APlayerWhoseDataWasDeletedStartsAllOver) {
    StartAsReturningPlayer();
    Script().HttpFailures.push_back({.PathPart = "/api/", .Status = 403, .Code = 104});
    // The drop forces a new login, which runs into the refusal set up above and brings back the
    // opening question instead of the main screen.
    Server().Drop(PlayerId());
    WaitUntil([&] { return Walker.Prompt() == TutorialPrompt::Question; });
    EXPECT_EQ(State(), TutorialState::FirstTime);

    Walker.WantsCardGame = false;
    WalkToText("HELP ME BUILDING THE ISLAND.");
}

TEST_F(TutorialTest, TheCardGameGoesOnAfterALostConnection) {
    StartAsNewcomer();
    WalkToText("SELECT THE\nCARD NUMBER\nYOU'LL SHOW\nYOUR OPPONENT.");
    // Dropped while the player should be choosing a rank. The taught game runs in the app and
    // needs no table on the server, so the walk has to go on from the same place.
    Server().Drop(PlayerId());
    StepSeconds(0.5);
    WaitUntilConnected();
    Walker.WalkTo(Step::Skerrow);
}

TEST_F(TutorialTest, TheRefereeCanAlsoPassForTheOpponentAndClearThePile) {
    StartAsNewcomer();
    Walker.WalkTo(Step::CallSkerrow);
    auto& board = Resolve<SkerrowBoard>();
    auto& game = Resolve<ISkerrowGame>();
    // A referee built by hand over the data, board and players that the lesson is using, so its
    // moves act on the game in progress.
    Controllers::Tutorial::TutorialReferee referee(Resolve<TutorialData>(), game, board, Resolve<MyPlayer>(),
                                                   Resolve<Opponent>());
    const CardPtr lastThrown = board.Pile.Last();

    referee.ClearPile();
    EXPECT_TRUE(board.Pile.IsEmpty());
    // The 12 cards left after the deal and the 4 that were thrown make 16. The last one thrown is
    // now at the front of the deck.
    EXPECT_EQ(board.Deck.Count(), 16);
    EXPECT_EQ(board.Deck.First(), lastThrown);

    referee.OpponentPass();
    // Passing costs the opponent one drawn card, 10 + 1, and hands the turn to the player.
    EXPECT_EQ(Resolve<Opponent>().CardAmount(), 11);
    EXPECT_EQ(game.CurrentPlayer(), &Resolve<MyPlayer>());
}

TEST_F(TutorialTest, ALostConnectionOnlyHasEachLessonOfTheMainScreenAskedAgain) {
    SkipCardGame();
    Walker.WalkTo(Step::Building);
    const std::function<bool()> moments[] = {
        [&] { return Walker.Prompt() == TutorialPrompt::Hand; },
        [&] { return Walker.Prompt() == TutorialPrompt::BlinkingOption; },
        [&] { return FindText("A REWARD FOR YOU,\nLET'S TRY IT!") != nullptr; },
    };
    // One drop in each lesson. The prompt has to return after the connection does, or the next
    // WalkUntil would wait in vain. The totals at the end must be those of an undisturbed lesson:
    // one star won and the one attack used up.
    for (const auto& moment : moments) {
        Walker.WalkUntil(moment);
        Server().Drop(PlayerId());
        StepSeconds(0.5);
        WaitUntilConnected();
    }
    Walker.WalkToEnd();
    ExpectOnlineGame();
    EXPECT_EQ(Player().Stars(), 1);
    EXPECT_EQ(Resolve<MyUserData>().AttackCount, 0);
}

TEST_F(TutorialTest, TheButtonsComeBackWhenTheFirstSearchForAnOpponentBreaksOff) {
    // With no bots to fill the seats the search finds nobody, so it is still running when the
    // connection drops.
    Script().BotsTakeSeats = false;
    SkipCardGame();
    Walker.WalkToEnd();
    StepSeconds(1);
    Server().Drop(PlayerId());
    StepSeconds(0.5);
    WaitUntilConnected();
    StepSeconds(1);

    Tap("PlayButton");  // Which now cancels the search.
    ExpectOrdinaryMainScreen();
}

TEST_F(TutorialTest, AChallengeDuringTheLessonIsDeclinedUnseenAndTheLessonGoesOn) {
    SkipCardGame();
    const auto& steps = Record<TutorialStepSignal>();
    const auto& answers = Record<ChallengeInvitationAnswerConfirmedSignal>();
    Walker.WalkTo(Step::Building);

    // Any host on the server will do as the challenger. The answer must go out without a window:
    // one rejection, no invitation kept and no table opened.
    Server().SendChallenge(Server().Players(LocalServer::Role::Host).front(), PlayerId());
    StepSeconds(1);
    EXPECT_FALSE(Find("Challenge/Accept"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Type, ChallengeAnswerType::Reject);
    EXPECT_FALSE(Resolve<ChallengeManager>().CurrentReceivedChallengeInvitation);
    EXPECT_FALSE(Server().TableOf(PlayerId()));

    Walker.WalkToEnd();
    ExpectOnlineGame();
    EXPECT_THAT(Steps(steps), ElementsAre(Step::Building, Step::Attack, Step::PlayButton, Step::End));
}

TEST_F(TutorialTest, StartPressedBeforeTheLessonPointsAtItEndsTheLessonAtARealTable) {
    SkipCardGame();
    const auto& steps = Record<TutorialStepSignal>();
    Walker.WalkUntil([&] { return Find("PlayButton") != nullptr; });
    // The button is already on the screen although the lesson is still at Attack, and the ASSERT
    // makes sure that the tap really comes early. PlayButton and End must still be signalled, in
    // their usual order.
    ASSERT_EQ(Resolve<TutorialData>().CurrentStep(), Step::Attack);

    Tap("PlayButton");
    ExpectOnlineGame();
    EXPECT_THAT(Steps(steps), ElementsAre(Step::Building, Step::Attack, Step::PlayButton, Step::End));
}

TEST_F(TutorialTest, ANewLoginShowsNoSignButTheOneThatTheLessonPointsAt) {
    SkipCardGame();
    Walker.WalkTo(Step::Building);
    // While the island is being presented.
    WaitUntil([&] {
        const IslandPtr island = Resolve<MyUserData>().CurrentIsland();
        return island && Resolve<Views::IslandSignsManager>().GetBuildSign(island, 0) &&
               Resolve<LoadingData>().State() == LoadingState::NotLoading;
    });
    // The hand is not up yet, so the login falls before the lesson points at anything, and it must
    // not bring out signs of its own accord.
    ASSERT_FALSE(Find("TutorialOverlay/PointingHand"));
    Reconnect();
    ASSERT_FALSE(Find("TutorialOverlay/PointingHand"));
    EXPECT_THAT(SlotsWithSigns(), IsEmpty());

    Walker.WalkUntil([&] { return Walker.Prompt() == TutorialPrompt::Hand; });
    EXPECT_THAT(SlotsWithSigns(), ElementsAre(0));
    Walker.WalkUntil([&] { return FindText("A REWARD FOR YOU,\nLET'S TRY IT!") && Walker.Prompt(); });
    Reconnect();
    // Slot 0 is built by now and the lesson points at no other, so the login must not put a sign
    // on the slots that are still empty.
    EXPECT_THAT(SlotsWithSigns(), IsEmpty());
    WaitUntil([&] { return ShownStars() == "1"; }, 8);

    Walker.WalkToEnd();
    ExpectOnlineGame();
    EXPECT_EQ(Player().Stars(), 1);
}

TEST_F(TutorialTest, ABuildLostWithTheConnectionIsSentAgainOnceItIsBack) {
    SkipCardGame();
    // The purse holds exactly the price of the first decor, so one payment leaves 0 and a second
    // one could not go unnoticed.
    ASSERT_EQ(Player().Coins, LocalServer::Economy::DecorPrice(0, 0));
    // An entry without a ResponseCode swallows the request: the server neither builds nor answers,
    // while the app has already built on its own side.
    Script().SocketFailures.push_back({.RequestCode = static_cast<int>(RequestDataType::BuyDecorRequest)});
    const auto& stars = Record<StarGainSignal>();
    Walker.WalkUntil([&] { return FindText("A REWARD FOR YOU,\nLET'S TRY IT!") && Walker.Prompt(); });
    const int skin = Resolve<MyUserData>().CurrentIsland()->Decors[0];
    ASSERT_GT(skin, 0);
    EXPECT_EQ(Player().Islands.back()[0], 0) << "the server has not heard of the build";
    ASSERT_EQ(stars.size(), 1u);

    // The lesson has praised the build, so it must not vanish with the connection.
    Reconnect();
    WaitUntil([&] { return Player().Islands.back()[0] == skin; }, 5);
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_EQ(Resolve<MyUserData>().CurrentIsland()->Decors[0], skin);
    EXPECT_EQ(Resolve<MyUserData>().Coins, 0);
    EXPECT_THAT(SlotsWithSigns(), IsEmpty());
    // Long enough for any star to have reached the top bar.
    StepSeconds(Views::ConstructionView::TotalDuration + 2);
    EXPECT_EQ(ShownStars(), "1");
    EXPECT_EQ(stars.size(), 1u) << "the star was won once";

    Walker.WalkToEnd();
    ExpectOnlineGame();
    EXPECT_EQ(Player().Stars(), 1);
}

TEST_F(TutorialTest, ABuildLostBeforeItsStarIsShownEarnsOneStar) {
    SkipCardGame();
    Script().SocketFailures.push_back({.RequestCode = static_cast<int>(RequestDataType::BuyDecorRequest)});
    const auto& stars = Record<StarGainSignal>();
    // Stops as soon as the app itself has built, ahead of the star's signal. The request was
    // swallowed, so the server has no such build yet.
    Walker.WalkUntil([&] {
        const IslandPtr island = Resolve<MyUserData>().CurrentIsland();
        return island && island->Decors[0] > 0;
    });
    const int skin = Resolve<MyUserData>().CurrentIsland()->Decors[0];
    ASSERT_THAT(stars, IsEmpty());

    Reconnect();
    Walker.WalkUntil([&] { return FindText("A REWARD FOR YOU,\nLET'S TRY IT!") && Walker.Prompt(); });
    EXPECT_EQ(Player().Islands.back()[0], skin);
    EXPECT_EQ(Player().Stars(), 1);
    EXPECT_EQ(ShownStars(), "1");
    EXPECT_EQ(stars.size(), 1u) << "the star was won once";
    EXPECT_EQ(Resolve<MyUserData>().Coins, 0);
}

TEST_F(TutorialTest, ALoginWithinThePanelsSlidePaysForTheLostBuildOnce) {
    SkipCardGame();
    Script().SocketFailures.push_back({.RequestCode = static_cast<int>(RequestDataType::BuyDecorRequest)});
    MyUserData& user = Resolve<MyUserData>();
    Walker.WalkUntil([&] {
        const IslandPtr island = user.CurrentIsland();
        return island && island->Decors[0] > 0;
    });
    std::vector<std::int64_t> coins;
    // Notes the purse whenever the coin display is refreshed. A newcomer has the price of one
    // build, so a reading above 0 would be the login's sum without the lost build taken off, and
    // one below 0 a double payment. The subscription is declared after the list it writes to and
    // therefore ends before it.
    const Base::Subscription watch = Resolve<Engine::SignalBus>().Subscribe<MainScreenStatusRefreshSignal>(
        [&](const MainScreenStatusRefreshSignal& signal) {
            if (signal.Status == MainScreenStatus::Coin) coins.push_back(user.Coins);
        });

    // Reconnect would also wait for the loading screen to go, and by then the panel could have
    // closed.
    LogInAgain();
    ASSERT_TRUE(Find("BuildPanel")) << "the login should come while the panel slides away";
    Walker.WalkUntil([&] { return FindText("A REWARD FOR YOU,\nLET'S TRY IT!") && Walker.Prompt(); });
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_THAT(coins, testing::Each(0)) << "the build is paid for once";
}

/// How the login, the build's answer and the landing of the lesson's star follow each other: the login comes this long
/// after the build reached the server, or after the star was won.
struct StarOrder {
    const char* Name;
    // Counts Seconds from the star's signal instead of from the build's arrival on the server.
    bool FromStar = false;
    double Seconds = 0;
    // The first request for the build is swallowed, so the server hears of it only after the
    // login.
    bool BuildLost = false;
    /// No login; the server hears of the build only then.
    bool AnswerLate = false;
};

// Gtest finds this through the parameter's namespace and then prints the case's name instead of
// the struct's bytes.
void PrintTo(const StarOrder& order, std::ostream* out) {
    *out << order.Name;
}

struct StarOrderTest : TutorialTest, testing::WithParamInterface<StarOrder> {};

/// By then the star has landed.
constexpr double Landed = Views::ConstructionView::TotalDuration + 2;

TEST_P(StarOrderTest, TheTopBarEndsOnTheServersStarCount) {
    const StarOrder& order = GetParam();
    SkipCardGame();
    if (order.BuildLost) {
        Script().SocketFailures.push_back({.RequestCode = static_cast<int>(RequestDataType::BuyDecorRequest)});
    }
    const auto& stars = Record<StarGainSignal>();
    if (order.AnswerLate) {
        Walker.WalkUntil([&] { return Walker.Prompt() == TutorialPrompt::BlinkingOption; });
        // Silenced before the walker picks the option, so the build stays unheard until the link
        // is set back to normal.
        Server().SetLink(PlayerId(), LocalServer::Link::Silent);
    }
    Walker.WalkUntil([&] {
        const IslandPtr island = Resolve<MyUserData>().CurrentIsland();
        return island && island->Decors[0] > 0;
    });
    // Only a build that gets through can be waited for on the server. With a swallowed or silenced
    // request the condition would not come true here.
    if (!order.BuildLost && !order.AnswerLate) WaitUntil([&] { return Player().Islands.back()[0] > 0; });
    if (order.FromStar) WaitUntil([&] { return !stars.empty(); });
    StepSeconds(order.Seconds);

    if (order.AnswerLate) {
        ASSERT_EQ(Player().Islands.back()[0], 0);
        Server().SetLink(PlayerId(), LocalServer::Link::Normal);
    } else {
        LogInAgain();
        // Guards the timing in both directions: no star yet without FromStar, and one already won
        // with it. Otherwise the case would not test the order in its name.
        ASSERT_EQ(stars.empty(), !order.FromStar) << "the login should come before the star";
    }
    Walker.WalkUntil([&] { return FindText("A REWARD FOR YOU,\nLET'S TRY IT!") && Walker.Prompt(); });
    // Leaves time for a second star to land as well, were one sent, before the bar is read.
    StepSeconds(Landed);
    EXPECT_EQ(Player().Stars(), 1);
    EXPECT_EQ(ShownStars(), "1");
    EXPECT_EQ(stars.size(), 1u) << "the star flies once";
}

// With T for TotalDuration, measured from the star's signal: 1 second falls while the star waits,
// T + 0.5 while it flies, and T + 2 after it has landed. The first case has no delay at all and
// logs in as soon as the server has the build, before the star is won.
INSTANTIATE_TEST_SUITE_P(
    Orders, StarOrderTest,
    testing::Values(
        StarOrder{.Name = "LoginBeforeTheStar"},
        StarOrder{.Name = "LoginWhileTheStarWaits", .FromStar = true, .Seconds = 1},
        StarOrder{.Name = "LoginWhileTheStarFlies",
                  .FromStar = true,
                  .Seconds = Views::ConstructionView::TotalDuration + 0.5},
        StarOrder{.Name = "LoginOnceTheStarLanded", .FromStar = true, .Seconds = Landed},
        StarOrder{.Name = "LostBuildLoginWhileTheStarWaits", .FromStar = true, .Seconds = 1, .BuildLost = true},
        StarOrder{.Name = "AnswerOnceTheStarLanded", .FromStar = true, .Seconds = Landed, .AnswerLate = true}),
    [](const auto& order) { return std::string(order.param.Name); });

/// How the server settles the lesson's build before the taught slot is found empty again.
struct SettledBuild {
    const char* Name;
    // The server answers the request with NotEnoughCoin and builds nothing.
    bool Refused = false;
    /// The server takes the build, but its answer is lost with the connection.
    bool AnswerLost = false;
};

void PrintTo(const SettledBuild& settled, std::ostream* out) {
    *out << settled.Name;
}

struct SettledBuildTest : TutorialTest, testing::WithParamInterface<SettledBuild> {
    // Includes requests that the script refuses or swallows, so a count of 1 means that the app
    // has not sent the build a second time.
    std::ptrdiff_t BuildRequests() {
        return std::ranges::count(Server().Journal().Socket, static_cast<int>(RequestDataType::BuyDecorRequest),
                                  &LocalServer::SocketEntry::Code);
    }
};

TEST_P(SettledBuildTest, ALoginLongAfterTheLessonFindsTheSlotEmptyAndBuildsNothing) {
    const SettledBuild& settled = GetParam();
    namespace Wire = Network::Socket;
    SkipCardGame();
    if (settled.Refused) {
        // With a ResponseCode the entry answers the request with this error, where an entry with
        // only a RequestCode leaves it unanswered.
        Script().SocketFailures.push_back(
            {.RequestCode = static_cast<int>(RequestDataType::BuyDecorRequest),
             .ResponseCode = static_cast<int>(Wire::Response::ResponseDataType::BuyDecorResponse),
             .Error = static_cast<int>(Wire::Response::ErrorType::NotEnoughCoin)});
    }
    if (settled.AnswerLost) {
        Script().SocketFailures.push_back({.RequestCode = static_cast<int>(RequestDataType::BuyDecorRequest)});
    }
    WalkToText("A REWARD FOR YOU,\nLET'S TRY IT!");
    if (settled.AnswerLost) {
        const int skin = Resolve<MyUserData>().CurrentIsland()->Decors[0];
        // The request itself was swallowed, so the server's side is filled in by hand as if it had
        // built: the same skin, and the price gone from the purse. The login that follows then
        // shows the app a filled slot.
        Server().Edit(PlayerId(), [&](LocalServer::Player& player) {
            player.Islands.back()[0] = skin;
            player.Coins = 0;
        });
        Reconnect();
    }

    WalkToText("START TO EARN\nMORE REWARDS.");
    // This holds after the lost answer too: the login showed the slot filled, so there was nothing
    // left to send again.
    ASSERT_EQ(BuildRequests(), 1);
    // A decor lost to an attack leaves the slot as empty as a refused build does.
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.Islands.back()[0] = 0; });
    // A copy, taken after the slot was emptied, so that the comparisons below measure only what
    // the login does.
    const LocalServer::Player before = Player();
    Reconnect();
    StepSeconds(1);
    // An empty slot alone must not call back the lesson's build once the server has settled it,
    // whether by building or by refusing.
    EXPECT_EQ(BuildRequests(), 1);
    EXPECT_EQ(Player().Islands.back()[0], 0);
    EXPECT_EQ(Player().Coins, before.Coins);
    EXPECT_EQ(Player().Stars(), before.Stars());
    EXPECT_EQ(Resolve<MyUserData>().CurrentIsland()->Decors[0], 0);
    EXPECT_EQ(Resolve<MyUserData>().Coins, before.Coins);
    EXPECT_EQ(Resolve<MyUserData>().Stars, before.Stars());
}

INSTANTIATE_TEST_SUITE_P(Answers, SettledBuildTest,
                         testing::Values(SettledBuild{.Name = "Built"},
                                         SettledBuild{.Name = "Refused", .Refused = true},
                                         SettledBuild{.Name = "BuiltButAnswerLost", .AnswerLost = true}),
                         [](const auto& settled) { return std::string(settled.param.Name); });

TEST_F(TutorialTest, APanelOpenedOutsideTheBuildingLessonLeavesTheHandWhereItIs) {
    SkipCardGame();
    WalkToText("START TO EARN\nMORE REWARDS.");
    // Opens the panel for slot 1 directly by signal, after the building lesson is over. Here a tap
    // beside the panel does close it, unlike during that lesson, and the hand must then still be
    // where the walker needs it to reach the end.
    Fire(StartConstructionFlowSignal{.Island = Resolve<MyUserData>().CurrentIsland(), .DecorIndex = 1});
    StepSeconds(1);
    Tap("BuildPanel/Skin1");
    StepSeconds(0.5);
    TapAt({20, Host().Screen().Height * 0.3f});
    StepSeconds(1);
    ASSERT_FALSE(Find("BuildPanel"));

    Walker.WalkToEnd();
    ExpectOnlineGame();
}

struct ImpatientTest : TutorialTest, testing::WithParamInterface<unsigned> {};

TEST_P(ImpatientTest, RandomTapsAndDragsNeverLockItUp) {
    StartAsNewcomer();
    const auto& steps = Record<TutorialStepSignal>();
    Walker.WalkTo(Step::Deck);

    // The seed fixes the sequence of numbers, so a run that locks up can be repeated from its
    // case. The modulo gives points from 0 to 539 across and from 0 to 959 down.
    std::mt19937 chance(GetParam());
    const auto anywhere = [&] { return Engine::Vector2{float(chance() % 540), float(chance() % 960)}; };
    // At most 400 rounds, which makes 3200 taps and 400 drags, and fewer if the tutorial ends
    // before. Obeying the prompt once a round keeps the lesson advancing when no random tap
    // happens to hit the right spot.
    for (int round = 0; round < 400 && State() != TutorialState::Inactive; ++round) {
        for (int tap = 0; tap < 8; ++tap) TapAt(anywhere());
        Drag(anywhere(), anywhere(), 6);
        if (const auto prompt = Walker.Prompt()) Walker.Obey(*prompt);
    }
    ExpectOnlineGame();
    // Ten is the full list from Deck to End, as in an undisturbed first run. A step repeated or
    // left out would change the count.
    EXPECT_EQ(steps.size(), 10u);
}

// Range leaves out its end, so the seeds are 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, ImpatientTest, testing::Range(1u, 3u));

}  // namespace
}  // namespace Skerrow::Game
