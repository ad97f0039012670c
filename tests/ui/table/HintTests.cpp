/*
 * Checks the hints shown to newcomers: which moves they hold back, which cards they point at, and
 * when they must vanish. Moves are recorded after the hints have filtered them, so an empty
 * recording means that the tap went no further. Most hints end with the third game, but the one
 * against passing on an empty pile stays. A parameterised test follows the hint over the balloon
 * frame by frame through each way a turn can end.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/model/signals/GameSignals.h"
#include "support/game/TableFixture.h"
#include "ui/table/balloon/BoardBalloonView.h"
#include "ui/table/hand/MyPlayerView.h"

namespace Skerrow::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view FourCardsHint = "EACH NUMBER HAS FOUR CARDS!\nTAP TO OPEN";

/// The player is in the last game that has hints.
struct HintTest : testing::Test, Testing::TableFixture {
    // Two games played makes this the third. A test that needs another count sets it before
    // sitting down.
    HintTest() { GamesPlayed = 2; }

    Cards Highlighted() {
        Cards cards;
        for (const CardView* view : Resolve<MyPlayerView>().CardViews()) {
            if (view->IsHighlighted()) cards.push_back(NetworkUtils::ToNetworkValue(*view->Card()));
        }
        return cards;
    }

    const std::vector<PlayerMoveRequestFilteredSignal>& RecordSent() {
        return Record<PlayerMoveRequestFilteredSignal>();
    }
};

TEST_F(HintTest, APassOnAnEmptyPileIsHeldBackInEveryGame) {
    // Far past the games with hints, so that this one is shown to hold for experienced players
    // too.
    GamesPlayed = 50;
    Deal(Opener::Me);
    const auto& sent = RecordSent();
    TapDeck();
    StepSeconds(0.6);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_TRUE(FindText("THROW CARDS NOW AND\nBE THE FIRST PLAYER\nTO RUN OUT OF CARDS"));
    EXPECT_EQ(Highlighted(), MyHand);

    TapCard(101);
    StepSeconds(0.6);
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_FALSE(Find("Tooltip"));
}

TEST_F(HintTest, APassWithTheClaimedRankInHandPointsAtThoseCards) {
    Deal(Opener::Bot);
    // The player holds two twos, so with the two claimed there would be four in all. The claim can
    // be true, and answering it is a fair choice.
    BotPlays(Move::Throw({104, 204}, 2));
    Settle();
    EXPECT_TRUE(FindText("OPPONENT THREW TWO CARDS AS 2"));

    const auto& sent = RecordSent();
    TapDeck();
    StepSeconds(0.6);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(Highlighted(), ElementsAre(102, 202));
    EXPECT_LT(Engine::Distance(ScreenPointOf(Get("HintHand")), ScreenPointOf(ViewOf(202).Object())), 100);
    EXPECT_FALSE(FindText(FourCardsHint)) << "four cards in all can be true";

    Throw({102});
    EXPECT_FALSE(Find("HintHand"));
}

TEST_F(HintTest, OnlyACallGetsPastAClaimThatCannotBeTrue) {
    Deal(Opener::Bot);
    // With two threes claimed, the three or more in the player's hand would make at least five.
    // Both a pass and a throw are held back.
    BotPlays(Move::Throw({104, 204}, 3));
    Settle();
    const auto& sent = RecordSent();
    TapDeck();
    TapCard(103);
    Tap("PutDown");
    StepSeconds(0.6);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_TRUE(FindText(FourCardsHint));

    Call();
    StepSeconds(0.6);
    EXPECT_FALSE(Find("Tooltip"));
}

TEST_F(HintTest, TheDisabledButtonMakesTheHandPulse) {
    Deal(Opener::Me);
    // No card is selected yet, so the button is disabled, and tapping it points to what is
    // missing.
    Tap("PutDown");
    EXPECT_EQ(Highlighted(), MyHand);
}

TEST_F(HintTest, TheShakingDoesNotOutlastItsCards) {
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104}, 4));
    StepSeconds(1);
    auto& balloon = Resolve<BoardBalloonView>();
    const auto tilt = [&] {
        // Fetches the first card anew on each call, since the row may be filled with other cards
        // in between.
        return Engine::AngleBetween(balloon.SpawnedRepresentationCards().at(0)->Transform().LocalRotation(), {});
    };
    EXPECT_GT(tilt(), 10);

    // Puts a new row in the balloon while the old one is still shaking. The tilt must come from
    // the new cards, which were not told to shake.
    balloon.ShowThrownCardInfo(false, 1, Rank::Five);
    StepSeconds(0.75);
    EXPECT_LT(tilt(), 0.1f);
}

TEST_F(HintTest, AQuickCallTakesTheHintAwayAtOnce) {
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104, 204, 304}, 4));
    WaitUntil([&] { return Label("Tooltip/Text") == "OPPONENT THREW THREE CARDS AS 4"; });
    // The hint has barely appeared, so the call comes while it may still be fading in.
    StepSeconds(0.1);
    Tap("Balloon/Bubble");
    WaitUntil([&] { return !Label("Balloon/Message").empty(); });
    EXPECT_EQ(Label("Balloon/Message"), "TRUTH");
    EXPECT_FALSE(Find("Tooltip")) << "not even fading out";
}

/// How the turn after the opponent's first throw ends; the opponent then opens the next round at once.
enum class TurnEnd { Clock, Call, Pass };

struct OpponentHintTest : HintTest, testing::WithParamInterface<TurnEnd> {
    /// What the hint must say of the row that the balloon shows, or empty if it shows none.
    std::string ClaimShown() {
        // The row is read from the scene as the player sees it, independently of the hint's own
        // text. Cards that are switched off are not counted.
        const Engine::GameObject* row = Find("Balloon/Pivot/Cards");
        if (!row) return "";
        std::vector<std::string> ranks;
        for (const Engine::Transform* card : row->Transform().Children()) {
            if (!card->Object().IsActive()) continue;
            ranks.push_back(card->Object().FindObject("Rank")->GetComponent<Engine::Text>().Content());
        }
        if (ranks.empty()) return "";
        return "OPPONENT THREW " + BoardBalloonView::GetStringOfNumber(static_cast<int>(ranks.size())) + " AS " +
               ranks.back();
    }

    /// The hint over the balloon, which is checked every frame until `done` holds and for three seconds more. One
    /// that is fading out is on its way.
    std::vector<std::string> PlayOnCheckingTheHint(const std::function<bool()>& done) {
        std::vector<std::string> wrong;
        const auto check = [&] {
            const Engine::GameObject* tooltip = Find("Tooltip");
            // A hint that is partly transparent is skipped, as it may still name the previous
            // throw while it disappears.
            if (!tooltip || tooltip->GetComponent<Engine::CanvasGroup>().Alpha() < 1) return;
            const std::string hint = Label("Tooltip/Text");
            if (hint.starts_with("OPPONENT THREW") && hint != ClaimShown()) {
                wrong.push_back(hint + " over " + ClaimShown());
            }
        };
        // The comma runs the check first and hands back the result of `done`, so the frame that
        // ends the wait is checked as well.
        WaitUntil([&] { return check(), done(); });
        // Three seconds at 60 frames a second.
        for (int frame = 0; frame < 180; ++frame) {
            StepFrames(1);
            check();
        }
        return wrong;
    }
};

TEST_P(OpponentHintTest, TheHintOnlyEverNamesTheThrowThatTheBalloonShows) {
    Deal(Opener::Bot);
    BotPlays(Move::Throw({104, 204}, 4));
    Settle();
    EXPECT_EQ(Label("Tooltip/Text"), "OPPONENT THREW TWO CARDS AS 4");

    const auto& throws = Record<GameMoveSignal<ThrowCardMove>>();
    // Only queued and not waited for, so that the frames up to this throw pass under the check
    // below.
    Script().BotMoves.push_back(Move::Throw({106, 206, 207}, 6));
    switch (GetParam()) {
        case TurnEnd::Clock: Script().TurnsTimeOut = true; break;
        // The two fours were true, so the player takes the pile and the opponent opens again, just
        // as after a pass or a timeout.
        case TurnEnd::Call: Call(); break;
        case TurnEnd::Pass: Pass(); break;
    }
    EXPECT_THAT(PlayOnCheckingTheHint([&] { return !throws.empty(); }), IsEmpty());
    EXPECT_EQ(ClaimShown(), "OPPONENT THREW THREE CARDS AS 6");
}

std::string NameOf(const testing::TestParamInfo<TurnEnd>& info) {
    // Indexed by the value of the enum, so the names must stay in the order in which `TurnEnd`
    // lists them.
    constexpr std::array Names{"Clock", "Call", "Pass"};
    return Names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(AfterEachEnd, OpponentHintTest, testing::Values(TurnEnd::Clock, TurnEnd::Call, TurnEnd::Pass),
                         NameOf);

TEST_F(HintTest, FromTheFourthGameOnThePlayerIsLeftAlone) {
    // One more than the fixture's two, and the hints are over.
    GamesPlayed = 3;
    SitDown(Opener::Bot);
    EXPECT_FALSE(Find("Tooltip"));
    BotPlays(Move::Throw({104, 204}, 3));
    Settle();
    Tap("PutDown");
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_FALSE(Find("Tooltip"));

    // The same claim of threes that holds a pass back in the third game. Here the pass goes
    // through and the player draws an eleventh card.
    Pass();
    EXPECT_EQ(Me().CardAmount(), 11);
}

}  // namespace
}  // namespace Skerrow::Game
