/*
 * Drives the game's main screen through a simulated menu backed by a local server and compares
 * what is drawn with expected texts, alphas and positions. A typical test starts the menu, writes
 * extreme or changing values into MyUserData, fires a signal so that the views pick them up, steps
 * time and reads the result back by object path. The order matters: the model is written before
 * the signal, and enough time must pass before a read that expects an animation to be over. The
 * time format test at the top needs no menu.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/user/MyUserData.h"
#include "support/game/Building.h"
#include "support/game/MenuFixture.h"
#include "ui/meta/collect/CollectEntryView.h"
#include "ui/meta/hud/MainScreenBottomView.h"
#include "ui/meta/hud/MainScreenPlayButtonView.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/meta/widgets/TimeTexts.h"

namespace Skerrow::Game::Views {
namespace {

using Base::TimeSpan;
using testing::ElementsAre;

// Object paths resolve against the running menu, so StartMenu has to come before the helpers here.
struct HudTest : testing::Test, Testing::MenuFixture {
    // Write the new value to the model first; the signal carries the kind of status and no amount.
    void Refresh(MainScreenStatus status) { Fire(MainScreenStatusRefreshSignal{status}); }

    // Gives one alpha per child of Shields, in child order. The tests read 1 as lit and 0.5 as
    // dim. A child without an Image has no place under Shields, as the component is read without a
    // check.
    std::vector<float> ShieldAlphas() {
        std::vector<float> alphas;
        for (const Engine::Transform* shield : Get("Shields").Transform().Children()) {
            alphas.push_back(shield->Object().GetComponent<Engine::Image>().Alpha());
        }
        return alphas;
    }

    // Looks at the height of a single point, with both edges counted as outside. A part that left
    // the screen sideways, or one that is half cut off, would still pass.
    bool IsOnScreen(std::string_view path) {
        const float y = ScreenPointOf(Get(path)).Y;
        return y > 0 && y < static_cast<float>(Options.Height);
    }
};

TEST(TimeTextsTest, CountsDaysAsHoursAndNeverGoesBelowZero) {
    // Parts are summed in seconds and may be negative: (25, 2, 5) gives 90125, and (-2, 0, -9)
    // gives -7209, which must print as 00:00.
    const auto span = [](int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds);
    };
    // Remainders go different ways. ExpiresIn turns 20 seconds into a whole minute and keeps 24
    // hours as hours, while Ago turns 51 hours and 20 minutes into 2 days (48 hours) and 3 hours
    // and drops the minutes.
    const std::pair<std::string, const char*> cases[] = {
        {TimeTexts::WithHours(span(0, 0, 59)), "0:00:59"},
        {TimeTexts::WithHours(span(25, 2, 5)), "25:02:05"},
        {TimeTexts::WithHoursIfAny(span(1, 0, 0)), "1:00:00"},
        {TimeTexts::WithHoursIfAny(span(0, 5, 9)), "05:09"},
        {TimeTexts::WithHoursIfAny(span(-2, 0, -9)), "00:00"},
        {TimeTexts::InMinutes(span(1, 15, 1)), "75:01"},
        {TimeTexts::ExpiresIn(span(24, 7, 0)), "EXPIRES IN 24H 7MIN"},
        {TimeTexts::ExpiresIn(span(0, 0, 20)), "EXPIRES IN 1MIN"},
        {TimeTexts::Ago(span(0, 0, 30)), "1M AGO"},
        {TimeTexts::Ago(span(24, 0, 0)), "1D AGO"},
        {TimeTexts::Ago(span(51, 20, 0)), "2D 3H AGO"},
    };
    // The left side is a std::string, so the characters are compared and not two pointers.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(HudTest, CoinsEndExactlyOnTheTotalEvenWhenItChangesMidway) {
    StartMenu([](LocalServer::Player& player) { player.Coins = 500; });
    MyUserData& user = Resolve<MyUserData>();

    // Too large for 32 bits, and odd, so a float cannot hold it: at this size neighbouring floats
    // lie 8192 apart. A count that ended on a float would miss the last digits.
    user.Coins = 123'456'789'123;
    Refresh(MainScreenStatus::Coin);
    StepSeconds(1);
    // After one second neither end may show, which proves that the number runs instead of jumping.
    EXPECT_THAT(TextOf("Coins"), testing::Not(testing::AnyOf("500", "123456789123")));
    StepSeconds(2);
    EXPECT_EQ(TextOf("Coins"), "123456789123");

    // Spent again before the counter has begun to move.
    user.Coins += 100;
    // Starts a count towards 123456789223. The refresh 0.2 seconds later takes the target back to
    // the number already shown, and the first count must not carry on to its old target.
    Refresh(MainScreenStatus::Coin);
    StepSeconds(0.2);
    user.Coins -= 100;
    Refresh(MainScreenStatus::Coin);
    StepSeconds(3);
    EXPECT_EQ(TextOf("Coins"), "123456789123");
}

TEST_F(HudTest, ShieldsLightAndFadeOneByOneWithinTheirNumber) {
    StartMenu([](LocalServer::Player& player) { player.Shields = 1; });
    EXPECT_THAT(ShieldAlphas(), ElementsAre(1, 0.5f, 0.5f));

    // Seven is more than the three shields there are. Half a second later just the second one has
    // lit, so they light in turn.
    Resolve<MyUserData>().DefenseCount = 7;
    Refresh(MainScreenStatus::Defence);
    StepSeconds(0.5);
    EXPECT_THAT(ShieldAlphas(), ElementsAre(1, 1, 0.5f));

    Resolve<MyUserData>().DefenseCount = -1;
    Refresh(MainScreenStatus::Defence);
    // The fade runs from the last shield to the first: by now the third is dim, the second is
    // still above 0.9 and the first is untouched. These checks depend on the step lengths, so a
    // change to the animation's timing has to be matched here.
    StepSeconds(1.02);
    EXPECT_THAT(ShieldAlphas(), ElementsAre(1, testing::Gt(0.9f), 0.5f));
    StepSeconds(2.1);
    EXPECT_THAT(ShieldAlphas(), ElementsAre(0.5f, 0.5f, 0.5f));
}

TEST_F(HudTest, PlayStartsAndCancelsMatchmakingOverTheLoadingScreen) {
    StartMenu();
    // Without bots to fill the table the search goes on, which leaves time to cancel it.
    Script().BotsTakeSeats = false;

    TapAndSettle("PlayButton");
    EXPECT_EQ(TextOf("PlayButton"), "Cancel");
    EXPECT_TRUE(Shows("SEARCHING FOR OPPONENT"));
    WaitUntil([&] { return Resolve<LoadingData>().State() == LoadingState::Loading; });

    Tap("MenuButton");
    EXPECT_FALSE(Find("Settings")) << "The loading screen covers all but the button";

    // The same button now reads Cancel, so this second tap ends the search. Leaving takes a while,
    // hence the wait before the state is checked.
    Tap("PlayButton");
    WaitUntil([&] { return Resolve<LoadingData>().State() == LoadingState::NotLoading; });
    EXPECT_EQ(Resolve<MainScreenPlayButtonView>().State(), MainScreenPlayButtonState::None);
    EXPECT_FALSE(Shows("SEARCHING FOR OPPONENT"));
}

TEST_F(HudTest, MatchmakingCanBeLeftAfterAReconnect) {
    StartMenu();
    Script().BotsTakeSeats = false;
    TapAndSettle("PlayButton");

    Server().Drop(PlayerId());
    // Gives the client time to notice the drop. Waiting for the connection straight away could be
    // satisfied by the old one.
    Settle();
    WaitUntilConnected();
    WaitUntil([&] { return Resolve<LoadingData>().State() == LoadingState::NotLoading; });
    EXPECT_EQ(Resolve<MainScreenPlayButtonView>().State(), MainScreenPlayButtonState::None);
}

TEST_F(HudTest, PlayTakesNoTapOnceTheMainScreenIsOnItsWayOut) {
    StartMenu();
    Script().BotsTakeSeats = false;
    // The reference keeps growing as signals arrive, so its size can be read before and after a
    // tap.
    const auto& matchmaking = Record<MatchmakingSignal>();
    TapAndSettle("PlayButton");
    // Cancels the search, and the two frames that follow are too short for its loading screen to
    // finish.
    Tap("PlayButton");
    StepFrames(2);

    // The tutorial, begun again from the settings, leaves while the search's loading screen is still going.
    Resolve<SceneData>().SwitchScene(SceneType::Game);
    StepFrames(5);
    // The button must still exist, or the tap below would prove nothing.
    ASSERT_TRUE(Find("PlayButton"));
    // The first search has already been recorded, so the later check is against this count and not
    // against zero.
    const std::size_t before = matchmaking.size();
    // Bots may sit down again, so a search started by the tap would really get a table and be
    // caught by the last check.
    Script().BotsTakeSeats = true;
    Tap("PlayButton");
    WaitForScene(SceneType::Game);
    StepSeconds(4);
    EXPECT_EQ(matchmaking.size(), before);
    EXPECT_FALSE(Server().TableOf(PlayerId())) << "a table that the player would never see";
}

TEST_F(HudTest, AnAttackWithoutAttacksSaysSoAndHoldsTheLock) {
    StartMenu([](LocalServer::Player& player) { player.Attacks = 0; });
    const auto& refusals = Record<InsufficientFundsSignal>();
    const auto& matchmaking = Record<MatchmakingSignal>();

    Tap("AttackButton");
    StepSeconds(0.3);
    EXPECT_TRUE(Shows("NOT ENOUGH ATTACKS"));
    // Both taps fall within the lock that the first refusal set: no second refusal is recorded and
    // Play starts no search.
    Tap("AttackButton");
    Tap("PlayButton");
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_TRUE(matchmaking.empty());

    // Outlasts the lock, so the next tap is refused anew and the count goes from 1 to 2.
    StepSeconds(3);
    Tap("AttackButton");
    EXPECT_EQ(refusals.size(), 2u);
}

TEST_F(HudTest, EachStateKeepsItsOwnPartsOnTheScreen) {
    struct Case {
        MainScreenState State;
        bool Top, Play, Bottom;
    };
    constexpr Case Cases[] = {
        {MainScreenState::Map, false, false, false},        {MainScreenState::NewIslandCelebration, true, false, false},
        {MainScreenState::NewThemeFlow, true, true, false}, {MainScreenState::ClaimThemeRewardFlow, true, true, true},
        {MainScreenState::Default, true, true, true},
    };

    StartMenu();
    // The menu is not restarted between cases, so the parts move from wherever the previous state
    // left them.
    for (const Case& expected : Cases) {
        SCOPED_TRACE(Base::EnumName(expected.State));
        Resolve<MainScreenData>().SetState(expected.State);
        // Lets the parts finish moving before their positions are read.
        StepSeconds(0.6);
        EXPECT_EQ(IsOnScreen("LeaderboardButton"), expected.Top);
        EXPECT_EQ(IsOnScreen("Starts"), expected.Play);
        EXPECT_EQ(IsOnScreen("RaidButton"), expected.Bottom);
        // Being on the screen is not enough: while a theme reward is claimed the raid button is
        // visible but must not react.
        EXPECT_EQ(Resolve<MainScreenBottomView>().RaidButton().IsInteractable(),
                  expected.State == MainScreenState::Default);
    }
}

TEST_F(HudTest, TheStartMeterRefillsAndGivesWayToUnlimitedStarts) {
    using namespace std::chrono_literals;
    // One start short of ten, due in eight seconds. The menu uses up some of that time, so the
    // timer is matched by its beginning alone.
    StartMenu([](LocalServer::Player& player) { player.Starts = {.Amount = 9, .NextAt = LocalServer::Now() + 8s}; });
    EXPECT_EQ(TextOf("Starts/Meter"), "9/10");
    EXPECT_THAT(TextOf("Starts/Timer"), testing::StartsWith("00:0"));

    WaitUntil([&] { return TextOf("Starts/Meter") == "10/10"; });
    EXPECT_FALSE(Find("Starts/Timer"));

    Resolve<MyUserData>().SetUnlimitedStart(TimeSpan::FromSeconds(2));
    StepFrames(2);
    // The timer object is shared: it counts to the next start beside the meter, and to the end of
    // the unlimited time without it.
    EXPECT_TRUE(Find("Starts/Unlimited") && Find("Starts/Timer") && !Find("Starts/Meter"));
    // Together with the two frames above this passes the two seconds granted.
    StepSeconds(2);
    EXPECT_TRUE(Find("Starts/Meter") && !Find("Starts/Unlimited"));
}

/// Whether the drawn text of the label lies within the rectangle, a swell included.
bool DrawnWithin(Engine::Text& label, const Engine::RectTransform& room) {
    const Engine::Rect drawn = label.TextBounds();
    const Engine::Rect inside = room.LocalRect();
    // Measured in the rectangle's own units, where a pixel of slack is allowed.
    for (const Engine::Vector2 corner : {drawn.Min(), drawn.Max()}) {
        // Going through world space brings in the label's own scale, which is how a swell is
        // measured. Two opposite corners are enough as long as label and rectangle are not rotated
        // against each other.
        const Engine::Vector3 point = room.Transform().ToLocal(label.Transform().ToWorld(Engine::WithZ(corner)));
        if (point.X < inside.X - 1 || point.X > inside.Max().X + 1) return false;
        if (point.Y < inside.Y - 1 || point.Y > inside.Max().Y + 1) return false;
    }
    return true;
}

TEST_F(HudTest, EveryCounterStaysOnItsPlateAtAnyAmountAndWhileTheCoinsCount) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    constexpr int MostInt = std::numeric_limits<int>::max();
    StartMenu();
    MyUserData& user = Resolve<MyUserData>();
    // The label, and what it must stay inside.
    const std::pair<const char*, const char*> counters[] = {
        {"Coins/Amount", "Coins"},          {"Stars/Amount", "Stars"},        {"AttackButton/Count", "AttackButton"},
        {"RaidButton/Count", "RaidButton"}, {"Starts/Timer", "Starts/Timer"},
    };
    const auto expectAllWithin = [&](const std::string& when) {
        for (const auto& [label, room] : counters) {
            // Some labels come and go, such as the timer, which is absent while the starts are
            // full. A missing one is skipped, so a renamed path would go unnoticed here.
            if (!Find(label)) continue;
            EXPECT_TRUE(DrawnWithin(Get(label).GetComponent<Engine::Text>(), Engine::RectTransform::Of(Get(room))))
                << label << " " << when << ": " << TextOf(label);
        }
    };
    for (const auto& [coins, stars, count] : {std::tuple{Most, Most, MostInt}, {Least, Least, -MostInt}}) {
        user.Coins = coins;
        user.Stars = stars;
        user.AttackCount = count;
        user.RaidCount = count;
        Fire(ConnectionStateChangeSignal{.State = ConnectionState::Connected});
        for (const MainScreenStatus status : {MainScreenStatus::Attack, MainScreenStatus::Raid}) Refresh(status);
        Settle();
        expectAllWithin("at rest at " + std::to_string(coins));

        // Counted from there to the other end, swelling as it goes.
        user.Coins = coins == Most ? 0 : Most;
        // From the lowest value to the highest is a distance of 2^64 - 1, more than a signed
        // 64-bit number holds, so a count that subtracts its ends in that type would overflow.
        Refresh(MainScreenStatus::Coin);
        // Measured on each frame, since text that is widest midway would look fine at both ends.
        for (int frame = 0; frame < 200; ++frame) {
            StepFrames(1);
            expectAllWithin("counting, frame " + std::to_string(frame));
        }
    }
}

TEST_F(HudTest, CountsFromTheServerShowNeverBelowZeroNorBeyondTheirRoom) {
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    constexpr int MostInt = std::numeric_limits<int>::max();
    StartMenu();
    MyUserData& user = Resolve<MyUserData>();
    struct Case {
        std::int64_t Coins;
        std::int64_t Stars;
        int Count;
        // In the order in which the labels are read below: coins, stars, attacks, raids, revenges,
        // starts.
        std::vector<std::string> Shown;
        bool HasBadge;
    };
    const Case cases[] = {
        {Least, -1, -1, {"0", "0", "0", "0", "0/5", "0/10"}, false},
        {1'234, MostInt, MostInt, {"1234", "99999", "999", "999", "99/5", "99/10"}, true},
    };
    for (const Case& counts : cases) {
        user.Coins = counts.Coins;
        user.Stars = counts.Stars;
        user.AttackCount = counts.Count;
        user.RaidCount = counts.Count;
        // The revenge meter and the badge have separate sources: this amount gives 99/5, while
        // SetActiveRevengeCount decides whether there is a badge and what it counts.
        user.Revenge.SetAmount(counts.Count);
        user.Start.SetAmount(counts.Count);
        user.SetActiveRevengeCount(counts.Count);
        Fire(ConnectionStateChangeSignal{.State = ConnectionState::Connected});
        Settle();
        EXPECT_THAT(
            (std::vector{TextOf("Coins/Amount"), TextOf("Stars/Amount"), TextOf("AttackButton/Count"),
                         TextOf("RaidButton/Count"), TextOf("RevengeButton/Count"), TextOf("Starts/Meter/Amount")}),
            testing::ElementsAreArray(counts.Shown))
            << counts.Count;
        EXPECT_EQ(Find("RevengeButton/Badge") != nullptr, counts.HasBadge) << counts.Count;
        // A star that lands on the largest count there is.
        user.Stars = std::numeric_limits<std::int64_t>::max();
        Fire(ConnectionStateChangeSignal{.State = ConnectionState::Connected});
        // The view already stands at the largest 64-bit number, where adding one would overflow;
        // the label must stay at its cap.
        Fire(IncrementStarSignal{});
        EXPECT_EQ(TextOf("Stars/Amount"), "99999");
        if (counts.HasBadge) {
            EXPECT_EQ(TextOf("RevengeButton/Badge/Count"), "99");
        }
    }
}

TEST_F(HudTest, CountsFromTheServerStayWithinTheirRoomOnThePopupsToo) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t Amount;
        int Online;
        std::vector<std::string> Shown;
    };
    // Rows and the card of a winner's bonus, the row that the bonus joins, a friend's stars and the online heading.
    const Case cases[] = {
        {Least, std::numeric_limits<int>::min(), {"0", "0", "+0", "0", "0", "ONLINE: 0"}},
        {-1, -1, {"0", "0", "+0", "0", "0", "ONLINE: 0"}},
        {Most,
         std::numeric_limits<int>::max(),
         {"+999999999", "+999999999", "+999999999", "+999999999", "99999", "ONLINE: 99999"}},
    };
    for (const Case& counts : cases) {
        StartMenu();
        // Set on this side, as the local server would not hold such amounts.
        const auto reward = std::make_shared<PendingReward>(PendingRewardType::WinnerBonus, true);
        // The first two entries become rows and the second coin entry becomes the card. When the
        // card joins the coin row the two amounts are added, and twice the largest number must
        // still show as +999999999.
        for (const RewardEntryType type : {RewardEntryType::Coin, RewardEntryType::Start, RewardEntryType::Coin}) {
            reward->AddEntry({type, counts.Amount});
        }
        Resolve<RewardsData>().AddReward(reward);
        Fire(MainScreenStateChangeSignal{.State = MainScreenState::Default});
        StepSeconds(2);
        std::vector<std::string> shown;
        for (const auto* row : Get("Collect").FindAllInChildren<CollectEntryView>()) {
            shown.push_back(row->Object().GetInChildren<Engine::Text>().PlainText());
        }
        Tap("Collect/Card0");
        StepSeconds(0.5);
        // Turned face up, the card flies above the popup.
        shown.push_back(TextOf("Content/Amount"));
        // Long enough for the card to land, after which the first row is read again with the bonus
        // in it.
        StepSeconds(3);
        shown.push_back(Get("Collect")
                            .FindAllInChildren<CollectEntryView>()
                            .front()
                            ->Object()
                            .GetInChildren<Engine::Text>()
                            .PlainText());

        // Finishes the claim so that the leaderboard can be opened next.
        Fire(RewardClaimConfirmedSignal{reward});
        Settle();
        TapAndSettle("LeaderboardButton");
        LeaderboardData& leaderboard = Resolve<LeaderboardData>();
        leaderboard.Fill({{LeaderboardType::Friends,
                           {std::make_shared<LeaderboardEntry>(Resolve<MyUserData>(), counts.Amount,
                                                               LeaderboardEntry::FriendStatus::Online)}},
                          {LeaderboardType::OnlineFriends, {}}});
        // The online list was filled with nobody, so the heading's number can come only from this
        // signal.
        Fire(LeaderboardResponseSignal{counts.Online, leaderboard});
        StepFrames(1);
        shown.push_back(TextOf("Leaderboard/List/LeaderboardEntry/Stars/Amount"));
        shown.push_back(TextOf("Leaderboard/OnlineCount"));
        EXPECT_THAT(shown, testing::ElementsAreArray(counts.Shown)) << counts.Amount;
    }
}

TEST_F(HudTest, EscapeClosesTheTopPopupAndThenQuits) {
    StartMenu();
    TapAndSettle("MenuButton");
    TapAndSettle("Settings/Legal");

    PressKey(Engine::Key::Escape);
    // Closing takes time, and the next press must find the popup gone, so that it reaches what
    // lies beneath.
    Settle();
    EXPECT_TRUE(Find("Settings") && !Find("LegalPanel"));
    PressKey(Engine::Key::Escape);
    Settle();
    EXPECT_FALSE(Find("Settings") || Host().HasQuit());
    PressKey(Engine::Key::Escape);
    EXPECT_TRUE(Host().HasQuit());
}

TEST_F(HudTest, EscapeClosesTheChallengeTheBuildPanelAndTheMapAsTheirOwnButtonsDo) {
    StartMenu();
    struct Case {
        std::string_view Shown;
        std::function<void()> Open;
    };
    const Case cases[] = {
        {"Challenge", [&] { Server().SendChallenge(HousePlayer("Otto"), PlayerId()); }},
        {"BuildPanel", [&] { Testing::OpenBuildPanel(*this, 0); }},
        {"MapControls/Close", [&] { Tap("MapButton"); }},
    };
    for (const auto& [shown, open] : cases) {
        open();
        Settle();
        // Stops the test here, because Escape on the bare main screen would quit the game.
        ASSERT_TRUE(Find(shown)) << shown;
        PressKey(Engine::Key::Escape);
        Settle();
        EXPECT_FALSE(Find(shown)) << shown;
        EXPECT_FALSE(Host().HasQuit()) << shown;
    }
    // Closing the map must also bring the state back, not just remove its controls.
    EXPECT_EQ(Resolve<MainScreenData>().State(), MainScreenState::Default);
    PressKey(Engine::Key::Escape);
    EXPECT_TRUE(Host().HasQuit());
}

}  // namespace

}  // namespace Skerrow::Game::Views
