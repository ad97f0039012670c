/*
 * Plays the table screen through the fixture and checks the reward meter, the chat balloons and
 * the name plates by what they show. Input comes in as real moves and taps, as messages through
 * the test server, or as signals fired straight at the views. Time passes only when a test steps
 * frames or seconds, so each wait is chosen against an animation: too short or too long a step
 * lands in another phase of it. The meter tests also write the meter's data directly, and the view
 * follows once it is refreshed or told of a won reward.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/di/Pool.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/TableSignals.h"
#include "game/model/table/TableData.h"
#include "support/game/TableFixture.h"
#include "ui/table/balloon/CardRepresentationView.h"
#include "ui/table/chat/ChatView.h"
#include "ui/table/meter/SkerrowMeterParticleView.h"
#include "ui/table/meter/SkerrowMeterView.h"

namespace Skerrow::Game {
namespace {

using testing::ElementsAre;

struct MeterTest : testing::Test, Testing::TableFixture {
    std::string Shown() { return Get("Meter/Amount").GetComponent<Engine::Text>().Content(); }
    Engine::Sprite Reward() { return Get("Meter/Reward").GetComponent<Engine::SpriteRenderer>().Sprite(); }

    /// Each change of the counter, and each reward that rises from it.
    std::vector<std::string> Watch(double seconds) {
        // The count on show at the start is the first entry, so an expected list begins with it
        // and not with the first change.
        std::vector<std::string> seen{Shown()};
        std::string counter = Shown();
        // Other meter events are passed over. The reward's text is read at the moment the event is
        // sent, which puts it in its true place between the counts.
        const auto note = [&](const SkerrowMeterAnimationEventSignal& signal) {
            if (signal.Event != SkerrowMeterAnimationEventType::RewardGain) return;
            seen.push_back(Get("Meter/RewardText").GetComponent<Engine::Text>().Content());
        };
        // The handler writes to locals of this call by reference, so the subscription must not
        // outlive it.
        const auto listening = Resolve<Engine::SignalBus>().Subscribe<SkerrowMeterAnimationEventSignal>(note);
        for (double time = 0; time < seconds; time += FrameSeconds) {
            StepFrame();
            // The right side is a reference to the counter, read only when the strings are
            // compared. By then the exchange has stored the new text, so this compares the old
            // text with the new one.
            if (std::exchange(counter, Shown()) != counter) seen.push_back(counter);
        }
        return seen;
    }

    // Changes the data only. The counter on screen stays as it was until the view is refreshed or
    // a won reward is signalled.
    void Set(int count, int maxCount, RewardEntryType reward) {
        Resolve<SkerrowMeterData>().Fill(count, maxCount, {reward, 1});
    }
};

TEST_F(MeterTest, UncalledBluffsFlyIntoTheMeterUntilItPays) {
    Deal(Opener::Me);
    const auto& won = Record<WonSkerrowMeterRewardSignal>();
    const auto& events = Record<SkerrowMeterAnimationEventSignal>();
    // Copied before play, because the meter that follows a payment may have another size. The last
    // check therefore reads the size afresh.
    const int size = Resolve<SkerrowMeterData>().MaxCount;
    const auto& pool = Resolve<CardRepresentationView::Pool>();
    for (int bluff = 0; bluff < size; ++bluff) {
        Throw({MyHand[bluff]}, 8);
        BotPlays(Move::Pass());
        // Half a second in, the count has already gone up while the flying card is still out of
        // its pool. At 1.1 seconds the card must be back, so that the next bluff starts from none.
        StepSeconds(0.5);
        EXPECT_EQ(Shown(), Base::Format("{0}/{1}", bluff + 1, size));
        EXPECT_EQ(pool.ActiveCount(), 1);
        StepSeconds(0.6);
        EXPECT_EQ(pool.ActiveCount(), 0);
    }
    // The win is signalled once, for the bluff that fills the meter. The reward rises about half a
    // second later, and only after that does the counter start again from zero.
    ASSERT_EQ(won.size(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(events.back().Event, SkerrowMeterAnimationEventType::RewardGain);
    StepSeconds(1.5);
    EXPECT_EQ(Shown(), Base::Format("0/{0}", Resolve<SkerrowMeterData>().MaxCount));
}

TEST_F(MeterTest, RewardsThatOvertakeEachOtherAreAllShownOnceAndInOrder) {
    Deal(Opener::Me);
    Set(0, 2, RewardEntryType::Coin);
    Resolve<SkerrowMeterView>().RefreshState();

    // The data already describes the next meter when a win is signalled, so the signal itself
    // carries the reward and the size of the meter just filled, here 2. The view has to count up
    // to 2/2 from the signal, not from the data.
    Set(0, 1, RewardEntryType::Decor);
    Fire(WonSkerrowMeterRewardSignal{{RewardEntryType::Coin, 15000}, 2});
    StepSeconds(0.5);
    // The second win comes while the first is still at 1/2. It must wait its turn: 2/2 and the
    // coins, then 0/1, 1/1 and the decor, and last the 1/6 that the data now holds.
    Set(1, 6, RewardEntryType::Raid);
    Fire(WonSkerrowMeterRewardSignal{{RewardEntryType::Decor, 3}, 1});

    EXPECT_THAT(Watch(8),
                ElementsAre("1/2", "2/2", "+15000 <sprite name=\"CoinIcon\">", "0/1", "1/1", "+3 ", "0/6", "1/6"));
    EXPECT_EQ(Reward(), Engine::Assets::GetSprite("icon/raid"));

    // With type 40 the view must keep the icon it had, and the refresh must not fail.
    Set(1, 6, static_cast<RewardEntryType>(40));
    Resolve<SkerrowMeterView>().RefreshState();
    EXPECT_EQ(Reward(), Engine::Assets::GetSprite("icon/raid"));
}

TEST_F(MeterTest, NegativeCountsFromTheServerShowAsNone) {
    Deal(Opener::Me);
    // The count and the size are each raised to zero on their own: -1 of -5 gives 0/0, while -2 of
    // 4 keeps its size and gives 0/4.
    for (const auto& [count, maxCount, shown] : {std::tuple{-3, 0, "0/0"}, {-1, -5, "0/0"}, {-2, 4, "0/4"}}) {
        Set(count, maxCount, RewardEntryType::Coin);
        Resolve<SkerrowMeterView>().RefreshState();
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(MeterTest, ASparkReportsItsArrivalAndGoesBackToItsPool) {
    SitDown(Opener::Me);
    auto& pool = Resolve<SkerrowMeterParticleView::Pool>();
    SkerrowMeterParticleView& spark = pool.Spawn();
    std::optional<Engine::Vector3> arrival;
    // The position is taken inside the callback, so it shows where the spark was when it reported.
    // If the callback were not called, reading the empty optional would throw and fail the test.
    spark.Play({0, 2, 0}, {1, 2, 1}, [&] { arrival = spark.Transform().Position(); });
    StepSeconds(0.7);
    EXPECT_LT(Engine::Distance(arrival.value(), {1, 2, 1}), 1e-3);
    // Arrival and return are separate moments: the spark stays in use for a while after its report
    // and is back in the pool by 0.95 seconds.
    EXPECT_EQ(pool.ActiveCount(), 1);
    StepSeconds(0.25);
    EXPECT_EQ(pool.ActiveCount(), 0);
}

struct ChatTest : testing::Test, Testing::TableFixture {
    // True only at full size. A balloon that is still growing or shrinking counts as not up.
    bool IsUp(const std::string& balloon) { return Get(balloon).Transform().LocalScale().X > 0.99f; }
};

TEST_F(ChatTest, ChoicesCrossAndShowOnTheirSendersSides) {
    Deal(Opener::Me);
    Tap("ChatButton");
    StepSeconds(0.5);
    TapText("THANKS!");
    // The opponent's choice goes through the server while the player's own is a tap, so both ways
    // to a balloon are covered. One choice is a text and the other a picture.
    Server().SendOpponentEmoji(PlayerId(), 3);
    StepSeconds(0.5);
    EXPECT_FALSE(Find("ChatPanel"));
    EXPECT_TRUE(IsUp("MyChatBalloon") && IsUp("OpponentChatBalloon"));
    EXPECT_EQ(Get("MyChatBalloon/Text").GetComponent<Engine::Text>().Content(), "THANKS!");
    EXPECT_TRUE(Find("OpponentChatBalloon/Emoji3"));

    Tap("ChatButton");
    EXPECT_FALSE(Find("ChatPanel")) << "it is locked after a choice";

    StepSeconds(3);
    EXPECT_FALSE(IsUp("MyChatBalloon") || IsUp("OpponentChatBalloon"));
    Tap("ChatButton");
    StepSeconds(0.5);
    ASSERT_TRUE(Find("ChatPanel"));
    // A tap outside the panel closes it without a choice.
    Tap("WastePlace");
    StepSeconds(0.3);
    EXPECT_FALSE(Find("ChatPanel"));
}

TEST_F(ChatTest, UnknownIdsAreIgnoredAndANewChoiceReplacesTheOld) {
    Deal(Opener::Me);
    for (const int id : {-1, 10}) Fire(EmojiResponseSignal{.EmojiId = id});
    StepSeconds(0.3);
    EXPECT_FALSE(IsUp("OpponentChatBalloon"));

    // Both arrive with no frame between them. The text of 6 must remove the picture of 0 rather
    // than lie over it.
    for (const int id : {0, 6}) Fire(EmojiResponseSignal{.EmojiId = id});
    StepSeconds(0.3);
    EXPECT_TRUE(FindText("LIAR!"));
    EXPECT_FALSE(Find("OpponentChatBalloon/Emoji0"));
}

TEST_F(ChatTest, ASecondChoiceOfTheSameSideIsShownInFull) {
    Deal(Opener::Me);
    Fire(EmojiResponseSignal{.EmojiId = static_cast<int>(Views::UI::Chat::EmojiType::GoodLuck)});
    // A balloon lasts about 3.4 seconds, so the first one is still leaving at 3.1. If its ending
    // were left to run, it would take the second away after some 0.3 seconds.
    StepSeconds(3.1);
    Fire(EmojiResponseSignal{.EmojiId = static_cast<int>(Views::UI::Chat::EmojiType::Thanks)});

    const Engine::Text& text = Get("OpponentChatBalloon/Text").GetComponent<Engine::Text>();
    double shown = 0;
    for (double time = 0; time < 5; time += FrameSeconds) {
        StepFrame();
        // Counts the frames in which the new text can be seen at any size, growing and shrinking
        // included.
        if (text.Content() == "THANKS!" && Get("OpponentChatBalloon").Transform().LocalScale().X > 0) {
            shown += FrameSeconds;
        }
    }
    EXPECT_NEAR(shown, 3.4, 0.05);
    EXPECT_EQ(text.Content(), "");
    EXPECT_FALSE(IsUp("OpponentChatBalloon"));
}

using PlateTest = ChatTest;

TEST_F(PlateTest, NamesAreLiteralAndAGainTakesThePlaceOfTheButton) {
    Options.Nickname = "<size=9>Al";
    Deal(Opener::Me);
    EXPECT_TRUE(FindText("<size=9>Al"));

    // The gain takes over the lower display, and the button and the name stay away until it has
    // gone, within 2.1 seconds.
    Fire(ItemGainSignal{Item::Start});
    EXPECT_EQ(Get("LowerDisplay").GetInChildren<Engine::Text>().Content(), "+1 <sprite name=\"StartIcon\">");
    EXPECT_FALSE(Find("PutDown") || Find("PlayerName"));
    StepSeconds(2.1);
    EXPECT_TRUE(Find("PutDown") && Find("PlayerName") && !Find("LowerDisplay"));
}

TEST_F(PlateTest, ALongNameIsDrawnReadablyAndCutShortWhereItWouldNotBe) {
    Options.Nickname = "WWWWWWWWWWWW";  // The longest that the nickname setter takes, in the widest letter.
    Deal(Opener::Me);
    auto& opponent = Get("OpponentName/Name").GetComponent<Engine::Text>();
    opponent.SetLiteral(std::string(32, 'W'));  // The server takes longer names from others.

    for (Engine::Text* name : {&Get("PlayerName").GetComponent<Engine::Text>(), &opponent}) {
        const Engine::Rect drawn = name->TextBounds();
        // Shrinking may go down to 70 percent of the font size and no further. The small margins
        // here allow for rounding.
        EXPECT_GE(drawn.Height, 0.7f * name->FontSize() * Engine::TextLayout::LineHeight - 0.01f);
        EXPECT_LE(drawn.Width, name->RectTransform().Width() + 0.01f);
        // Fewer drawn quads than characters shows that the name was cut, since shrinking alone
        // would keep a quad for each W.
        EXPECT_LT(name->Quads().size(), Base::CodePointCount(name->Content()));
    }
}

}  // namespace
}  // namespace Skerrow::Game
