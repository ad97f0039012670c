/*
 * Photographs the main menu and its popups in ordinary, empty and extreme states. Most tests first
 * shape the player on the local server, start the menu and then open panels by tapping. Others
 * write to the client's own data and fire a signal, which shows states that the server would not
 * send. Popups are closed before the next one is opened, and where a test repeats itself for
 * several screen shapes, it restarts the menu each time.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "base/Format.h"
#include "game/model/app/LoadingData.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/LegalSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/user/MyUserData.h"
#include "support/game/MenuFixture.h"
#include "ui/meta/settings/HamburgerMenuView.h"
#include "ui/meta/starts/AdRewardEnergyView.h"

namespace Skerrow::Game {
namespace {

using namespace std::chrono_literals;
using LocalServer::Occasion;
using Prize = LocalServer::Item;

struct MenuScreenshots : testing::Test, Testing::MenuFixture {
    void Shoot(const std::string& name) { SaveScreenshot("menu-" + name); }

    void OpenAndShoot(std::string_view path, const std::string& name) {
        TapAndSettle(path);
        Shoot(name);
    }

    void StartWellOff() {
        StartMenu([](LocalServer::Player& player) {
            player.Coins = 1'234'500;
            player.Shields = 2;
            player.Attacks = 3;
            player.Raids = 1;
            // The next start is due in four minutes, so the HUD has a running countdown to show.
            player.Starts = {.Amount = 7, .NextAt = LocalServer::Now() + 4min};
            player.MoveToIsland(2, {1, 2});
        });
    }

    void StartWithReward(LocalServer::Reward reward) {
        StartMenu([reward](LocalServer::Player& player) { player.Rewards = {reward}; });
        // Gives the reward popup time to come up by itself, as nothing is tapped to open it.
        StepSeconds(2);
    }

    /// The widest amount that the server can send, while it is being counted.
    void ShootCountingCoins(const std::string& shape) {
        // Changes the client's copy only and leaves the server's player as it was. The signal
        // makes the HUD count towards the new amount of 19 digits, the picture is taken 1.2
        // seconds in, and the last wait lets the count run on.
        Resolve<MyUserData>().Coins = std::numeric_limits<std::int64_t>::max();
        Fire(MainScreenStatusRefreshSignal{MainScreenStatus::Coin});
        StepSeconds(1.2);
        Shoot("hud-counting" + shape);
        StepSeconds(1.5);
    }

    void Rename(std::string_view housePlayer, std::string name) {
        Server().Edit(HousePlayer(housePlayer), [&](LocalServer::Player& player) { player.Name = name; });
    }
};

TEST_F(MenuScreenshots, Hud) {
    StartWellOff();
    Shoot("hud");

    // With no bots to fill the seats, matchmaking keeps waiting and can be photographed.
    Script().BotsTakeSeats = false;
    TapAndSettle("PlayButton");
    StepSeconds(1);
    Shoot("matchmaking");
    // The second tap on the same button leaves matchmaking, which the HUD pictures below rely on.
    TapAndSettle("PlayButton");
    StepSeconds(1);

    Resolve<MyUserData>().SetUnlimitedStart(Base::TimeSpan::FromHours(1.5));
    // With no raids left, the tap on RaidButton below shows how the HUD answers an empty count.
    Resolve<MyUserData>().RaidCount = 0;
    Resolve<MyUserData>().Coins = 987'654'321;
    Fire(MainScreenStatusRefreshSignal{MainScreenStatus::Raid});
    Fire(MainScreenStatusRefreshSignal{MainScreenStatus::Coin});
    StepSeconds(1);
    Tap("RaidButton");
    StepSeconds(0.6);
    Shoot("hud-unlimited");
    ShootCountingCoins("");
}

TEST_F(MenuScreenshots, HudTall) {
    Options.Width = 450;
    // 450 by 1050 is exactly 9 to 21. The size has to be set before the menu starts.
    Options.Height = 1050;
    StartWellOff();
    Shoot("hud-9x21");
    ShootCountingCoins("-9x21");
}

TEST_F(MenuScreenshots, HudWide) {
    Options.Width = 720;
    StartWellOff();
    Shoot("hud-3x4");
    ShootCountingCoins("-3x4");
}

TEST_F(MenuScreenshots, WinnerBonus) {
    StartWithReward(
        {Occasion::WonGame, {{Prize::Coin, 12'500}, {Prize::Shield, 1}, {Prize::Raid, 1}, {Prize::Attack, 2}}});
    Shoot("collect-winner");
    OpenAndShoot("Collect/Card0", "collect-card");
    StepSeconds(1.5);
    Shoot("collect-claim");
    // A plain Tap, because settling would let the rewards finish their flight before the picture.
    Tap("Collect/Claim");
    StepSeconds(0.4);
    Shoot("collect-flight");
}

TEST_F(MenuScreenshots, WinnerBonusAlone) {
    // Each call sets the size and then starts the menu afresh, so one shape leaves nothing open
    // for the next.
    const auto shoot = [&](int width, int height, const std::string& shape) {
        Options.Width = width;
        Options.Height = height;
        StartWithReward({Occasion::WonGame, {{Prize::Attack, 2}}});
        Shoot("collect-bonus-alone" + shape);
        OpenAndShoot("Collect/Card1", "collect-bonus-alone-card" + shape);
    };
    shoot(540, 960, "");
    shoot(450, 1050, "-9x21");
    shoot(720, 960, "-3x4");
}

TEST_F(MenuScreenshots, LostRewards) {
    StartWithReward({Occasion::LostGame, {{Prize::Coin, 3'000}, {Prize::Shield, 1}}});
    Shoot("collect-lost");
}

TEST_F(MenuScreenshots, Loot) {
    StartWithReward({Occasion::Raid, {{Prize::Coin, 15'000}}});
    Shoot("collect-raid");
}

/// As when the player leaves for a revenge or a game while the popup is up.
TEST_F(MenuScreenshots, LoadingOverCollect) {
    const auto shoot = [&](int width, int height, const std::string& shape) {
        Options.Width = width;
        Options.Height = height;
        StartWithReward({Occasion::Revenge, {{Prize::Coin, 15'000}, {Prize::Shield, 1}}});
        // Only the address matters. The same one is given to BeginLoading and EndLoading, so the
        // variable must live until both are done.
        const int source = 0;
        Resolve<LoadingData>().BeginLoading(&source);
        // The waits add up, so the pictures fall 0.1, 0.2 and 0.3 seconds after loading begins.
        for (const auto& [seconds, moment] : {std::pair{0.1, "early"}, {0.1, "halfway"}, {0.1, "late"}}) {
            StepSeconds(seconds);
            Shoot(Base::Format("loading-over-collect-{0}{1}", moment, shape));
        }
        // Loading is ended before the next shape starts, so that each one begins without a cover.
        Resolve<LoadingData>().EndLoading(&source);
        StepSeconds(1);
    };
    shoot(540, 960, "");
    shoot(450, 1050, "-9x21");
    shoot(720, 960, "-3x4");
}

TEST_F(MenuScreenshots, Gift) {
    // An empty time lies ahead of nothing, so the gift can be opened straight away.
    StartMenu([](LocalServer::Player& player) { player.GiftReadyAt = {}; });
    OpenAndShoot("GiftButton", "gift");
    Tap("Gift/Card2");
    StepSeconds(2.8);
    Shoot("gift-coins");
}

TEST_F(MenuScreenshots, Settings) {
    StartWellOff();
    // The two flags differ, so the legal panel is photographed with one document marked as updated
    // and the other not.
    Fire(TosPpUpdateSignal{.IsShowTos = UpdateStatus::True, .IsShowPp = UpdateStatus::False});
    TapAndSettle("MenuButton");
    OpenAndShoot("Settings/Music", "settings");
    OpenAndShoot("Settings/Legal", "legal");
    TapAndSettle("LegalPanel/Close");

    TapAndSettle("Settings/Feedback");
    Tap("FeedbackForm/Email");
    Type("robin@nowhere");
    Tap("FeedbackForm/Description");
    Type("The penguin on the second island looks cold. Could it have a scarf?");
    Shoot("feedback");
    TapAndSettle("FeedbackForm/Close");

    TapAndSettle("Settings/ChangeName");
    Type("captain");
    Shoot("nickname");
    TapAndSettle("Nickname/Confirm");

    Fire(ShowTosPpUpdateViewSignal{"WWWWWWWWWWWW"});
    Settle();
    Shoot("terms-update");
    TapAndSettle("TermsUpdate/Accept");

    // Shown through the component itself, without a tap on any button.
    Get("Popups").GetInChildren<Views::HamburgerMenuView>().Show();
    Settle();
    Shoot("side-menu");
}

/// The longest name that the setter takes, in the widest letter.
TEST_F(MenuScreenshots, WidestNickname) {
    StartWellOff();
    TapAndSettle("MenuButton");
    TapAndSettle("Settings/ChangeName");
    Type("WWWWWWWWWWWW");
    Shoot("nickname-widest");
}

TEST_F(MenuScreenshots, Leaderboard) {
    StartWellOff();
    // Renamed before the board is opened, so that a name of 23 characters is among the rows when
    // it loads.
    Rename("Otto", "Maximiliana Wolkenstein");
    // The challenged player never answers, which keeps the challenge open long enough to
    // photograph and cancel.
    Script().HostsAnswer = LocalServer::HostAnswer::Ignore;
    TapAndSettle("LeaderboardButton");
    Fire(FriendStatusChangeSignal{.Status = 2, .OnlineCount = 4, .Uid = HousePlayer("Pippa")});
    // A single frame is enough to apply the status, and the picture follows at once.
    StepFrames(1);
    Shoot("leaderboard");
    OpenAndShoot("Leaderboard/SendChallenge", "leaderboard-challenge");
    TapAndSettle("Leaderboard/CancelChallenge");
    TapAndSettle("Leaderboard/Login");
    OpenAndShoot("Leaderboard/Tab2", "leaderboard-global");

    // A board whose only friend is the player, which is the case shown as empty. The shared data
    // is replaced before the signal is fired, because the signal carries that same object.
    LeaderboardData alone;
    alone.Fill(
        {{LeaderboardType::Friends,
          {std::make_shared<LeaderboardEntry>(Resolve<MyUserData>(), 9, LeaderboardEntry::FriendStatus::Online)}}});
    Resolve<LeaderboardData>() = alone;
    Fire(LeaderboardResponseSignal{0, Resolve<LeaderboardData>()});
    OpenAndShoot("Leaderboard/Tab0", "leaderboard-empty");
    OpenAndShoot("Leaderboard/InviteLarge", "invite");
}

TEST_F(MenuScreenshots, OutOfStarts) {
    // Amount is left at its default and only the time of the next start is given, so the player
    // has none to spend.
    StartAsReturningPlayer([](LocalServer::Player& player) { player.Starts = {.NextAt = LocalServer::Now() + 4min}; });
    Resolve<Views::AdRewardEnergyView>().Show();
    Settle();
    Shoot("energy-ad");
    TapAndSettle("EnergyAd/Close");
    OpenAndShoot("PlayButton", "need-starts");
    TapAndSettle("Invite/Close");

    // The server must see a start before the challenge is sent. The client's count is set to 0
    // only after settling, so that no update from the server undoes it, and accepting then runs
    // into the missing start.
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.Starts.Amount = 1; });
    Server().SendChallenge(HousePlayer("Juniper"), PlayerId());
    Settle();
    Resolve<MyUserData>().Start.SetAmount(0);
    Shoot("challenge");
    OpenAndShoot("Challenge/Accept", "challenge-no-start");
}

TEST_F(MenuScreenshots, NewsAndRevenge) {
    StartWellOff();
    // The empty panels come first, since the attacks below fill both of them.
    OpenAndShoot("NewsButton", "news-empty");
    TapAndSettle("News/Close");
    OpenAndShoot("RevengeButton", "revenge-empty");
    TapAndSettle("Revenge/Close");

    Rename("Wren", "Maximiliana Wolkenstein");
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.MoveToIsland(3, {1, 1, 1, 1, 1}); });
    // House players are looked up by their current name, so the renamed Wren appears here under
    // the long one.
    for (const char* name : {"Marlow", "Tansy", "Maximiliana Wolkenstein", "Fergus", "Cosmo", "Hazel", "Isolde"}) {
        Server().Attack(HousePlayer(name), PlayerId());
    }
    Server().Edit(PlayerId(), [](LocalServer::Player& player) {
        // Read once, so that all the times below are measured from the same moment.
        const LocalServer::Instant now = LocalServer::Now();
        player.Revenges = {.Amount = 3, .NextAt = now + 42min};
        // The grudge has four seconds left and the picture comes after a wait of two, so it is
        // caught shortly before it runs out. The index relies on the attacks above having left at
        // least two grudges.
        player.Grudges[1].ExpiresAt = now + 4s;
        // The numbered braces are part of the text, one pair around the name and one around the
        // amount, and are left for the client to deal with.
        player.News.push_back(
            {LocalServer::NewsKind::Raid, "{0}Barnaby{1} stole {2}12,000{3} coins from you!", now - 51h});
        player.News.push_back({LocalServer::NewsKind::InviteReward, "{0}Pippa{1} accepted your invitation!", now - 5h});
    });
    OpenAndShoot("NewsButton", "news");
    TapAndSettle("News/Close");
    TapAndSettle("RevengeButton");
    StepSeconds(2);
    Shoot("revenge");
}

/// Counts that no server should send, at both ends, on every plate, tile and badge.
TEST_F(MenuScreenshots, HudCountsOutOfReason) {
    StartWellOff();
    MyUserData& user = Resolve<MyUserData>();
    const auto shoot = [&](std::int64_t big, int count, const std::string& name) {
        user.Coins = big;
        user.Stars = big;
        user.AttackCount = count;
        user.RaidCount = count;
        user.Revenge.SetAmount(count);
        user.Start.SetAmount(count);
        user.SetActiveRevengeCount(count);
        // Fired after all the fields are written, so one refresh picks up the whole set.
        Fire(ConnectionStateChangeSignal{.State = ConnectionState::Connected});
        StepSeconds(1);
        Shoot(name);
    };
    // Coins and stars take the 64-bit limits, while the counts take -1 here and 2,147,483,647 in
    // the next call.
    shoot(std::numeric_limits<std::int64_t>::min(), -1, "hud-counts-negative");
    shoot(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<int>::max(), "hud-counts-huge");
}

/// The largest amounts that a winner's bonus can show, on its rows and on its card.
TEST_F(MenuScreenshots, CollectAmountsOutOfReason) {
    StartWellOff();
    const auto reward = std::make_shared<PendingReward>(PendingRewardType::WinnerBonus, true);
    // Coin comes twice, each time with the largest signed 64-bit amount, so adding the two would
    // overflow that type.
    for (const RewardEntryType type : {RewardEntryType::Coin, RewardEntryType::Start, RewardEntryType::Coin}) {
        reward->AddEntry({type, std::numeric_limits<std::int64_t>::max()});
    }
    Resolve<RewardsData>().AddReward(reward);
    // The reward is put in the client's data first, and this signal then prompts the menu to show
    // what is pending.
    Fire(MainScreenStateChangeSignal{.State = MainScreenState::Default});
    StepSeconds(2);
    Shoot("collect-huge");
    OpenAndShoot("Collect/Card0", "collect-huge-card");
}

}  // namespace

}  // namespace Skerrow::Game
