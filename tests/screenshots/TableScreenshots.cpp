/*
 * Photographs the table through whole rounds, with chat, hints, results, full hands and odd screen
 * shapes. The test plays the player's moves through the fixture and has the bot make scripted
 * ones, then Shoot steps the clock and saves. Delays run from the previous step, not from the
 * start of the test, so changing one shifts the pictures after it. Cards are numbers made of suit
 * times 100 plus rank: 304 is suit 3, rank 4. Hands, names and window sizes are set before the
 * deal or launch that uses them.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/model/flow/MoveRequests.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/table/TableData.h"
#include "support/game/TableFixture.h"

namespace Skerrow::Game {
namespace {

struct TableScreenshots : testing::Test, Testing::TableFixture {
    // The delay is spent before the picture, to catch an animation at a chosen moment. In ARound,
    // "deal" comes 2.35 seconds after sitting down and "round-start" 3.5 seconds later, at 5.85.
    void Shoot(const std::string& name, double afterSeconds = 0) {
        StepSeconds(afterSeconds);
        SaveScreenshot("table-" + name);
    }

    /// As it stands, then on a tall screen, a wide one and two windows wider still, each after a second to settle.
    void ShootOnEveryScreen(const std::string& name) {
        const struct {
            int Width;
            int Height;
            const char* Shape;
        } screens[] = {{540, 960, ""},
                       {540, 1260, "-9x21"},
                       {720, 960, "-3x4"},
                       {1280, 720, "-1280x720"},
                       {2560, 1080, "-2560x1080"}};
        for (const auto& [width, height, shape] : screens) {
            // Compared before the new size is written, as afterwards the two would be equal. A
            // size that is already in place gets its picture at once, without the second to
            // settle.
            const bool resized = Host().Screen().Width != width || Host().Screen().Height != height;
            Host().Screen().Width = width;
            Host().Screen().Height = height;
            Shoot(name + shape, resized ? 1 : 0);
        }
    }

    /// The player calls the bot's truthful throws, and takes them all.
    void CollectTwentyCards() {
        Deal(Opener::Bot);
        // The second argument is the rank claimed, and it matches the cards, so each call is wrong
        // and the pile goes to the player. With the 207 further down that makes 4 + 2 + 2 + 1 = 9
        // cards.
        for (const Move& move :
             {Move::Throw({104, 204, 304, 404}, 4), Move::Throw({106, 206}, 6), Move::Throw({201, 301}, 1)}) {
            BotPlays(move);
            Call();
        }
        BotPlays(Move::Pass());
        // The table itself never lets a pass on an empty pile through.
        Fire(PlayerMoveRequestFilteredSignal{std::make_shared<PassMoveRequest>(Game().TurnId(), Me())});
        StepSeconds(0.5);
        BotPlays(Move::Throw({207}, 7));
        Call();
        BotPlays(Move::Pass());
        StepSeconds(4);
    }
};

TEST_F(TableScreenshots, ARound) {
    SitDown(Opener::Me);
    Shoot("deal", 2.35);
    Shoot("round-start", 3.5);
    for (const int card : {103, 203, 105}) TapCard(card);
    Tap("Rank3");
    Shoot("selected", 0.3);
    // The cards were picked by the taps above, so none are named here. Card 105 has rank 5, which
    // makes the claim of threes false.
    Throw({}, 3);
    Shoot("throw", 0.3);
    Shoot("opponents-turn", 1.5);
    BotPlays(Move::Throw({104, 204, 304, 404}, 0));
    Shoot("meter-flight", 0.35);
    Shoot("mid-round", 7);
    Call();
    Shoot("reveal", 1.5);
    Shoot("pile-taken", 0.75);
    Throw({102, 202}, 2);
    BotPlays(Move::Throw({201}, 0));
    Pass();
    Shoot("pass", 0.65);
    Shoot("after-pass", 1.2);
}

TEST_F(TableScreenshots, MeterChatAndMessages) {
    Deal(Opener::Me);
    Drag(PointOf(101), PointOf(108), 40);
    Shoot("too-many", 0.3);
    StepSeconds(1.5);

    // The meter is filled and its reward announced directly, which spares the test the rounds that
    // would earn them.
    Resolve<SkerrowMeterData>().Fill(0, 3, {RewardEntryType::Attack, 1});
    Fire(WonSkerrowMeterRewardSignal{{RewardEntryType::Coin, 15000}, 2});
    Shoot("meter-step", 0.55);
    Shoot("meter-reward", 1.7);

    Tap("ChatButton");
    Shoot("chat-panel", 4);
    TapText("WELL PLAYED!");
    // The opponent's side comes from the server while the player's comes from the tap, so one
    // picture holds both.
    Server().SendOpponentEmoji(PlayerId(), 1);
    Shoot("chat", 0.8);
    StepSeconds(3);
    Fire(EmojiRequestSignal{3});
    Server().SendOpponentEmoji(PlayerId(), 6);
    Shoot("chat-reply", 0.8);
}

TEST_F(TableScreenshots, Hints) {
    // Has to be set before sitting down, so that the game starts with a player who has none behind
    // them.
    GamesPlayed = 0;
    SitDown(Opener::Me);
    Shoot("hint-goal", 2.5);
    StepSeconds(5);
    TapDeck();
    Shoot("hint-empty-pile", 1.3);
    Throw({101}, 1);
    BotPlays(Move::Pass());
    Throw({107}, 7);
    BotPlays(Move::Throw({207}, 0));
    Call();
    StepSeconds(3.5);
    BotPlays(Move::Throw({201}, 3));
    Shoot("hint-throw", 2);
    TapDeck();
    Shoot("hint-hand", 0.6);
    Throw({103});
    BotPlays(Move::Throw({104, 204, 304}, 0));
    Settle();
    TapDeck();
    Shoot("hint-four-cards", 1);
}

TEST_F(TableScreenshots, Win) {
    // Ten cards, set before the deal. The two throws of four leave 103 and 203 for the finish.
    MyHand = {101, 201, 301, 401, 102, 202, 302, 402, 103, 203};
    BotHand = {};
    Deal(Opener::Me);
    Throw({101, 201, 301, 401}, 1);
    BotPlays(Move::Pass());
    Throw({102, 202, 302, 402}, 2);
    BotPlays(Move::Pass());
    Shoot("finish", 4);
    Throw({});
    Shoot("win", 1.6);
}

TEST_F(TableScreenshots, LossAndDraw) {
    Deal(Opener::Me);
    Throw({101}, 1);
    for (const auto& [result, name] : {std::pair{GameResult::Loss, "loss"}, {GameResult::Draw, "draw"}}) {
        // The result is announced by signal alone, without playing to an end, so one game serves
        // for both pictures.
        Fire(GameOverSignal{.Result = result});
        Shoot(name, 1.7);
    }
}

TEST_F(TableScreenshots, TwentyCardsOnEveryScreen) {
    CollectTwentyCards();
    ShootOnEveryScreen("20-cards");
}

TEST_F(TableScreenshots, EveryCardOnEveryScreen) {
    Deal(Opener::Me);
    Cards everyCard;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 8; ++rank) everyCard.push_back(suit * 100 + rank);
    }
    // Four suits of eight ranks, 101 to 408, give the 32 cards in the picture's name.
    HoldOnly(everyCard);
    ShootOnEveryScreen("32-cards");
}

TEST_F(TableScreenshots, AnOpponentWhoCallsEverything) {
    Deal(Opener::Me);
    for (const Cards& cards : {Cards{103, 203, 303}, {102, 202}, {105, 205}, {107}}) {
        // The cards in a throw share a rank, so claiming that of the first is truthful. The bot
        // calls wrongly four times and takes 3 + 2 + 2 + 1 = 8 cards.
        Throw(cards, LocalServer::RankOf(cards.front()));
        BotPlays(Move::Call());
    }
    Shoot("truth", 1.6);
    Shoot("opponents-18-cards", 2.5);
}

/// The longest name that the nickname setter takes, in the widest letter, and a longer one from the server.
TEST_F(TableScreenshots, TheWidestNames) {
    Options.Nickname = "WWWWWWWWWWWW";
    Deal(Opener::Me);
    // Written straight into the text, since 32 letters are more than the twelve that the nickname
    // setter takes.
    Get("OpponentName/Name").GetComponent<Engine::Text>().SetLiteral(std::string(32, 'W'));
    Shoot("widest-names");
}

TEST_F(TableScreenshots, TallAndWideScreens) {
    for (const auto& [width, height, name] : {std::tuple{450, 1050, "9x21"}, {720, 960, "3x4"}}) {
        Options.Width = width;
        Options.Height = height;
        // The first pass deals and has the bot claim fives with two fours. The second finds that
        // game's scene, relaunches at the new size and waits to be back at the same table, with no
        // second deal.
        if (World().FindScene("Game")) {
            Relaunch();
            WaitForScene(SceneType::Game);
        } else {
            Deal(Opener::Bot);
            BotPlays(Move::Throw({104, 204}, 5));
        }
        Shoot(name, 2);
    }
}

}  // namespace
}  // namespace Skerrow::Game
