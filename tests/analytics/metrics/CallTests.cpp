/*
 * Calls the analytics service as a game would and checks the records taken afterwards, the hooks
 * raised and the complaints logged. Valid calls show how arguments are trimmed, cut and mapped to
 * columns, and bad ones must return false and leave no record. The last tests separate the
 * sampler, which decides whether a record is made, from the hooks, which tell subscribers about
 * the call.
 */
#include "analytics/metrics/MetricsFixture.h"
#include "analytics/metrics/service/ArgumentRules.h"

namespace Korvane::Metrics::Analytics {
namespace {

struct CallTest : MetricsFixture {
    CallTest() { LaunchQuietly(); }
};

TEST_F(CallTest, ActionsBecomeCounts) {
    // Five places are available. Blank values keep theirs as empty, " a " is trimmed and the sixth
    // value is cut, giving //a/b/c.
    Service().Count("clicks", {"  ", "", " a ", "b", "c", "too many"}, 3);
    Service().OnGameAction("jump", {"high"});
    Service().OnFtueCompleted();
    Service().OnTutorialCompleted("basics");
    Service().OnUserRegistered(Snid::Facebook);
    Service().OnSetGameLanguage("de-DE");

    const auto records = Take();
    EXPECT_THAT(records.ToLines(),
                ElementsAre("clicks: //a/b/c = 3", "game_actions: jump/high = 1", "game_actions: = 1",
                            "game_actions: basics = 1", "game_actions: Facebook = 1", "language: game_locale"));
    const std::string session = Service().SessionId();
    EXPECT_THAT(records.Column("attribute"),
                ElementsAre(session, session, "FTUEComplete", "TutorialComplete", "Registration", ""));

    Service().OnLevelUp("12");
    // A level that is not a number is still recorded, as -1.
    Service().OnLevelUp("twelve");
    EXPECT_THAT(Take().Column("level"), ElementsAre("12", "-1"));

    EXPECT_FALSE(Service().Count(""));
    EXPECT_THAT(Complaints, HasSubstr("Count() has been called with an empty or null counter."));
}

TEST_F(CallTest, NotificationsBecomeMessages) {
    const Base::DateTime soon = Base::Clock::UtcNow() + TimeSpan::FromHours(1);
    // Refused here: a time that is not in the future, a future time given as local instead of UTC,
    // and an empty id.
    EXPECT_FALSE(Service().OnLocalNotificationScheduled("gift", "7", Base::Clock::UtcNow()));
    EXPECT_FALSE(Service().OnLocalNotificationScheduled("gift", "7", soon.ToLocalTime()));
    EXPECT_FALSE(Service().OnLocalNotificationClicked("gift", ""));

    Stack->LogIn(42);
    Service().OnLocalNotificationScheduled("gift", "7", soon);
    Service().OnLocalNotificationCanceled("gift", "7");
    Service().OnLocalNotificationClicked("gift", "7");
    Service().OnPushNotificationClicked("key-1");

    const auto records = Take();
    EXPECT_THAT(records.Column("status"), ElementsAre("c:scheduled", "d:canceled", "", ""));
    EXPECT_THAT(records.Column("overrideFamily"), ElementsAre("gift|7", "gift|7", "gift|7", ""));
    EXPECT_THAT(records.Column("clickType1"), ElementsAre("", "", "click", "click"));
    // The pattern accepts the user id as a number or as a string within a list.
    EXPECT_THAT(Core::JsonUtil::Json::Serialize(records.at(0).Fields), testing::ContainsRegex(R"(\["?42"?\])"));
}

TEST_F(CallTest, EconomyActionsAreSplitIntoPaidAndFree) {
    // The path is trimmed and split at the slashes, and the part after @ moves to a place of its
    // own at the end.
    Service().OnGameEconomyAction("gem", " shop/coins@daily ", GameEconomy::Paid, -50, 10);
    // The blank second part stays empty and the fifth part is cut. Fractions are dropped, so 2.9
    // becomes 2 and 12.9 becomes 12.
    Service().OnGameEconomyAction("gem", "a/ /c/d/e", GameEconomy::Free, 2.9, 12.9);
    // The last argument is the paid share. Of -5.5, -4 is paid and -1.5 remains, recorded as -4
    // and -1. The total becomes -5, so rounding is towards zero and not down.
    Service().OnGameEconomyAction("gem", "shop", GameEconomy::MixedSpend, -5.5, 7, -4);

    const auto records = Take();
    EXPECT_THAT(records.ToLines(), ElementsAre("paid_spend -50 gem: shop/coins///@daily = 10",
                                               "free_credit 2 gem: a//c/d = 12", "mixed_spend -5 gem: shop = 7"));
    EXPECT_THAT(records.Column("amount2"), ElementsAre("-50", "0", "-4"));
    EXPECT_THAT(records.Column("amount3"), ElementsAre("0", "2", "-1"));
}

TEST_F(CallTest, BadEconomyActionsSendAndRaiseNothing) {
    Ties.Follow(Hooks().GameEconomyAction, [] { ADD_FAILURE(); });
    // Refused paths: empty, blank, nothing before @, two @ signs, a backslash and an empty first
    // part.
    for (const char* path : {"", " ", "@daily", "a@b@c", "a\\b", "/b"})
        EXPECT_FALSE(Service().OnGameEconomyAction("gem", path, GameEconomy::Free, 1, 1)) << path;
    EXPECT_FALSE(Service().OnGameEconomyAction("gem", "shop", GameEconomy::Free, 1, -1));
    // A paid share is refused for a free action, and the next call shows that a mixed one cannot
    // do without it.
    EXPECT_FALSE(Service().OnGameEconomyAction("gem", "shop", GameEconomy::Free, 1, 1, 1));
    EXPECT_FALSE(Service().OnGameEconomyAction("gem", "shop", GameEconomy::MixedSpend, -1, 1));
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(CallTest, APurchaseNeedsAKnownCurrencyAndPositiveAmounts) {
    // Both complaints come from this one call, so the checks do not stop at the first bad
    // argument.
    EXPECT_FALSE(Service().OnSuccessfulPurchase({"t-1"}, "usd", 0, "gem", 100, 4.99));
    EXPECT_THAT(Complaints, HasSubstr("Currency 'usd' is not correct"));
    EXPECT_THAT(Complaints, HasSubstr("Local currency price '0' must be strictly positive."));
    EXPECT_FALSE(Service().OnSuccessfulPurchase({}, "USD", 4.99, "gem", 100, 4.99));

    EXPECT_TRUE(Service().OnSuccessfulPurchase({"t-1"}, "XBT", 4.99, "gem", 100, 4.99));
    const auto records = Take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["currency1"] + " " + records[0]["amount1"] + " " + records[0]["amount2"], "gem 100 4");
}

TEST(ArgumentRules, LocalesAreKnownByTheirShape) {
    for (const char* locale : {"en-US", "fil-PH", "de-DE-abc", "ca-ES-valencia"})
        EXPECT_TRUE(CheckLocale(locale)) << locale;
    // The optional third part is accepted with 3 and 8 letters and refused with 2 and 9.
    for (const char* locale : {"", "en", "e-US", "en_US", "en-USA", "de-DE-ab", "ca-ES-valenciaa"})
        EXPECT_FALSE(CheckLocale(locale)) << locale;
}

TEST_F(CallTest, TheSamplerGatesTheRecordButNotTheHook) {
    AnalyticsSamplerBase& sampler = *Package->AnalyticsSampler();
    sampler.SetDefaultTrackNonCritical(false);
    Ties.Follow(sampler.Count, [](CountSamplerEventArgs& question) {
        // The throw makes Count return false and keeps the hook from being raised. For "other" the
        // default of false stands: no record, but the hook is raised and the call succeeds.
        if (question.Counter == "broken") throw Base::Exception("from the subscriber");
        if (question.Counter == "wanted") question.Tracked = true;
    });
    Lines hooked;
    Ties.Follow(Hooks().Count, [&](const CountEventArgs& count) { hooked.push_back(count.Counter); });

    EXPECT_TRUE(Service().Count("other"));
    EXPECT_TRUE(Service().Count("wanted"));
    EXPECT_FALSE(Service().Count("broken"));
    EXPECT_THAT(Take().Names(), ElementsAre("wanted"));
    EXPECT_THAT(hooked, ElementsAre("other", "wanted"));
}

TEST_F(CallTest, AThrowingHookEndsOnlyItsOwnRaise) {
    // Subscribed first so that it runs first. Its exception keeps the second subscriber from being
    // called, while OnLevelUp still returns true.
    Ties.Follow(Hooks().LevelUp, [] { throw Base::Exception("from the subscriber"); });
    Ties.Follow(Hooks().LevelUp, [] { ADD_FAILURE(); });
    EXPECT_TRUE(Service().OnLevelUp("2"));

    Ties.Follow(Hooks().Count, [] { ADD_FAILURE(); });
    // Once the hooks are disposed, Count still succeeds. The subscriber is not called, and a
    // complaint is logged instead.
    Hooks().Dispose();
    EXPECT_TRUE(Service().Count("clicks"));
    EXPECT_THAT(Complaints, HasSubstr("AnalyticsHooks was already disposed when calling RaiseCountPerformed()"));
}

}  // namespace

}  // namespace Korvane::Metrics::Analytics
