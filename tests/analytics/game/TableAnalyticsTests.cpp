/*
 * One test plays a card game through the table fixture, the other calls the analytics controller's
 * handlers directly, and both compare the resulting records with exact lines. The probe gathers
 * records while the game runs, and taking them empties it, so each check sees what happened since
 * the last take. Records a test has no interest in are therefore taken and thrown away first.
 */
#include "analytics/game/AnalyticsProbe.h"
#include "analytics/game/table/GameAnalyticsController.h"
#include "base/Text.h"
#include "game/model/app/BuildInfo.h"
#include "game/model/app/CachedData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/MyUserData.h"
#include "support/game/TableFixture.h"

namespace Skerrow::Game {
namespace {

struct TableAnalyticsTest : testing::Test, Testing::TableFixture {
    /// The game's counts, with "ID" for its id.
    Lines InGame(const TrackedRecords& records) {
        Lines lines = records.Only("in_game").ToLines();
        // The id is replaced where a count follows it. A line without " = n" keeps the real id,
        // and the second test relies on that.
        for (std::string& line : lines) line = Base::ReplaceAll(line, "/" + GameId() + " = ", "/ID = ");
        return lines;
    }
    std::string GameId() { return Resolve<CachedData>().LastGameId.ToString(); }

    AnalyticsProbe Probe{*this};
};

TEST_F(TableAnalyticsTest, AGameIsReportedWithThePlayersMovesOnly) {
    MyHand = {101, 201, 301, 401, 102, 202, 302, 402, 103, 105};
    BotHand = {203, 303, 104, 204, 304, 404, 106, 206, 207, 208};
    Deal(Opener::Me);
    TrackedRecords records = Probe.Take();
    EXPECT_THAT(InGame(records), ElementsAre("in_game: game_start/start_button///ID = 10"));
    EXPECT_THAT(records.Only("in_game").Column("attribute"), ElementsAre(BuildInfo::Version()));
    EXPECT_THAT(records.Only("spend").ToLines(),
                ElementsAre(Base::Format("spend 1 start: start/system//{0} = {1}", GameId(), Player().Starts.Amount)));

    // Ten cards less four leaves 6. The bot's 203 claimed as 1 is a lie, so the call leaves the
    // hand at 6. The next four hold 103 among the twos, hence "skerrow" and 2 left, and the pass
    // brings the hand to 3.
    Throw({101, 201, 301, 401}, 1);
    BotPlays(Move::Throw({203}, 1));
    Call();
    Throw({102, 202, 302, 103}, 2);
    BotPlays(Move::Throw({303}, 2));
    Pass();
    BotPlays(Move::Throw({104}, 4));
    EXPECT_THAT(InGame(Probe.Take()),
                ElementsAre("in_game: discard/truth/4/4/ID = 6", "in_game: calling_skerrow/truth//5/ID = 6",
                            "in_game: discard/skerrow/4/4/ID = 2", "in_game: pass//1/5/ID = 3"));

    // The pass added a card the test did not choose, so the throw is built from the actual hand,
    // keeping back 105 for the winning move.
    Cards rest;
    for (const CardPtr& card : Me().Cards) rest.push_back(NetworkUtils::ToNetworkValue(*card));
    std::erase(rest, 105);
    Throw(rest);
    BotPlays(Move::Pass());
    Probe.Take();

    // Recording has to begin before the last throw, or the signal could be missed and the wait
    // would not end.
    const auto& ends = Record<GameOverSignal>();
    Throw({105}, 5);
    WaitUntil([&] { return !ends.empty(); });
    EXPECT_THAT(InGame(Probe.Take()),
                ElementsAre("in_game: discard/truth/1/1/ID = 0",
                            testing::MatchesRegex("in_game: game_end/win/hand_finished/[0-9]+/ID = 0")));
}

TEST_F(TableAnalyticsTest, UnlimitedStartsAreNotSpentAndAMissingCardCountIsLeftOut) {
    Deal(Opener::Me);
    Probe.Take();
    auto& analytics = Resolve<Controllers::Analytics::Game::GameAnalyticsController>();
    Resolve<MyUserData>().SetUnlimitedStart(Base::TimeSpan::FromHours(1));
    // With no card count the lines end in the bare id. TurnId 9 is reported as 8.
    Resolve<TurnData>().UserCardAmountDictionary.clear();
    Resolve<TurnData>().TurnId = 9;
    analytics.OnGameStarted({});
    analytics.OnGameOver({GameOverReason::DeckCardsDepleted, GameResult::Loss});

    const TrackedRecords records = Probe.Take();
    EXPECT_THAT(records.Only("spend").ToLines(), IsEmpty());
    EXPECT_THAT(InGame(records), ElementsAre("in_game: game_start/start_button///" + GameId(),
                                             "in_game: game_end/lose/stock_pile/8/" + GameId()));

    Clock().AdvanceSeconds(60);
    EXPECT_THAT(Probe.Take().Only("performance: fps/").Column("phylum"), ElementsAre("InGame", "InMainMenu"));
}

}  // namespace

}  // namespace Skerrow::Game
