/*
 * Pins down the exact JSON that typed events turn into, and the times at which the library accepts
 * them. The helpers fill in an event, convert it with `ToTrackEvent` and compare its name and
 * serialized data as text, so the order of keys, nulls and number formats count as well. The last
 * test runs the library on the real package and reads from the server what got through.
 */
#include "tracking/TrackingFixture.h"
#include "tracking/typed/KTrackPackage.h"

namespace Korvane::Metrics::KTrack {

namespace {

/// `fill` sets the properties of a new event, which must then have that name and data.
template <class Event>
void ExpectEvent(const std::string& name, const std::string& data, auto fill) {
    // The device time is fixed at 9 so that the text is predictable. It must come out as the last
    // key, and the callers leave it out of `data`.
    Event event;
    event.ClientDeviceTs = 9;
    fill(event);
    const auto converted = event.ToTrackEvent();
    EXPECT_EQ(converted->EventName, name);
    EXPECT_EQ(converted->SerializeData(), data + R"(,"clientDeviceTs":9)");
}

/// Sets whichever of the guild properties the event has.
template <class Event>
void ExpectGuildEvent(const std::string& name, const std::string& action, const std::string& extras = {},
                      const std::string& role = "LEADER") {
    // The phylum joins role and rank, as in "LEADER:3". `extras` starts with its own comma because
    // it follows the last shared key directly.
    const std::string data =
        Base::Format(R"("counter":"game_client","value":1,"kingdom":"{0}","phylum":"{1}:3","attribute":"dev"{2})",
                     action, role, extras);
    ExpectEvent<Event>("count.guilds_" + name, data, [](auto& event) {
        event.Id = 1;
        event.Role = Event::RoleLeader;
        event.Rank = 3;
        event.Environment = Event::EnvironmentDev;
        // The parameter is `auto&`, so a property that the event lacks makes the condition false
        // and drops the assignment instead of breaking the build. A property missing here by
        // mistake shows up as a difference in `extras`.
        if constexpr (requires { event.Action; }) event.Action = "act";
        if constexpr (requires { event.TargetPlayer; }) event.TargetPlayer = Pid(7);
        if constexpr (requires { event.TargetPlayerRole; }) event.TargetPlayerRole = "MEMBER";
        if constexpr (requires { event.MemberCount; }) event.MemberCount = 8;
        if constexpr (requires { event.RollUpStatus; }) event.RollUpStatus = "roll-up";
    });
}

TEST(TypedEvents, OfTheEconomyHaveTheirKeys) {
    // Text that was not set is written as null and keeps its key.
    ExpectEvent<KTrackAdImpressionEvent>(
        "economy.payment_ads",
        R"("currencyFlow":"PMP","kingdom":"Banner","phylum":null,"family":null,"genus":null,"currency1":null,)"
        R"("currency2":null,"currency3":"c","amount1":5)",
        [](auto& event) {
            event.Channel = event.ChannelPMP;
            event.AdFormat = event.AdFormatBanner;
            event.CreativeId = "c";
            event.CPM = 5;
        });
    // The ending balance is written as a number, but the paid and free balances as text. A free
    // balance set to 0 still appears, as "0".
    ExpectEvent<KTrackInAppCurrencyChangeEvent>(
        "economy.currency_change",
        R"("currency1":"coin","amount1":0,"kingdom":null,"amount2":0,"totalAmount":2,"class":"s","currencyFlow":null,)"
        R"("amount3":"500","genus":"0")",
        [](auto& event) {
            event.Currency = "coin";
            event.EndingBalance = 2;
            event.SourceId = "s";
            event.PaidStartingBalance = 500;
            event.FreeEndingBalance = 0;
        });
    ExpectEvent<KTrackInAppGiftingEvent>(
        "social.gifts", R"("action":"gift","targetPlayerIds":["1","2"],"kingdom":null,"phylum":null,"amount":0)",
        [](auto& event) {
            event.Recipients = std::vector{Pid(1), Pid(2)};
        });
    ExpectEvent<KTrackInAppPurchaseEvent>(
        "payment.payment_iap",
        R"("provider":"GAME_CARD","currency1":null,"amount1":0,"kingdom":null,"phylum":1.99,"transId":null,)"
        R"("receiptId":0,"local_currency_code":null,"local_amount":0,"amount2":0,"status":null)",
        [](auto& event) {
            // The provider is given in lower case and written in upper case.
            event.PaymentProvider = PaymentProvider("game_card");
            event.PackagePrice = 1.99;
        });
}

TEST(TypedEvents, OfPlayersAndMessagesHaveTheirKeys) {
    ExpectEvent<KTrackAdjustAttributionEvent>("count.adjust_attribution", R"("counter":"adjust_id","kingdom":"i")",
                                              [](auto& event) { event.AdjustId = "i"; });
    ExpectEvent<KTrackPlayerDimensionEvent>(
        "demographic.player_dimension",
        R"("firstName":"","lastName":"","age":0,"birthDate":"2001-03-05","gender":"","locale":"","channel":"a_b_c")",
        [](auto& event) {
            // Month and day are padded to two digits. The channel joins the three sources with
            // underscores in the order app, surface, location.
            event.BirthDate = Base::DateTime({2001, 3, 5});
            event.SourceAppId = "a";
            event.SurfaceLocation = "b";
            event.SourceLocation = "c";
        });
    ExpectEvent<KTrackFriendListEvent>(
        "message.friend_list",
        R"("fromPlayerId":"1","targetPlayerIds":null,"overrideFamily":null,"channel":"game_client",)"
        R"("overrideKingdom":"bond")",
        [](auto& event) {
            event.Sender = Pid(1);
            event.Group = event.GroupBond;
        });
    // With no sender the player id is "0". The family and class are pairs around a colon that
    // stays when one half is missing: a template alone gives "t:" and a campaign alone ":c".
    ExpectEvent<KTrackScheduledNotificationEvent>(
        "message.messaging_notification",
        R"("fromPlayerId":"0","channel":null,"overrideFamily":"t:","overrideClass":":c","overrideGenus":null,)"
        R"("overrideKingdom":"scheduled","status":null)",
        [](auto& event) {
            event.TemplateId = "t";
            event.CampaignName = "c";
        });
    // Shares its event name with the scheduled notification above; the kingdom, "local" or
    // "scheduled", tells them apart.
    ExpectEvent<KTrackLocalNotificationEvent>(
        "message.messaging_notification",
        R"("fromPlayerId":"0","channel":null,"overrideKingdom":"local","status":"sent")",
        [](auto& event) { event.Status = event.StatusSent; });
}

TEST(TypedEvents, OfGuildsShareTheirFirstKeys) {
    ExpectGuildEvent<KTrackGuildCreateEvent>("guild_create", "create_guild", R"(,"genus":null)");
    ExpectGuildEvent<KTrackGuildDeleteEvent>("guild_delete", "delete_guild");
    ExpectGuildEvent<KTrackGuildUpdateCurrencyEvent>("guild_update_currency", "update_guild_currency",
                                                     R"(,"class":"roll-up")");
    // The target player's id is written as text and the member count as a number.
    ExpectGuildEvent<KTrackGuildMemberAddKickEvent>("member_add_kick", "act", R"(,"family":"7","genus":8)");
    ExpectGuildEvent<KTrackGuildMemberRoleEvent>("member_role", "act", R"(,"family":"7","genus":"MEMBER:")");
    // The role is "SYSTEM" although the helper sets the leader role, so this event does not take
    // its role from the property.
    ExpectGuildEvent<KTrackGuildPlayerSystemBanEvent>("player_system_ban", "act", "", "SYSTEM");
}

using TypedLibrary = Kdk::Services::Track::TrackingFixture;

TEST_F(TypedLibrary, LogsOnlyBetweenTheStartAndTheShutdown) {
    OpenLoggedIn();
    KTrackPackage library({"42", "1.0"}, *Package, Prefs);
    KTrackComplianceEvent event;
    event.Action = "accept";
    // The key ends in the id given to the library.
    EXPECT_EQ(library.Adjust.PrefsAdjustIdKey(), "Korvane_Metrics_KTrack_adjust_id_42");

    EXPECT_FALSE(library.Compliance.LogEvent(event));
    library.Core.OnAppStarted();
    EXPECT_TRUE(library.Compliance.LogEvent(event));
    // Refused although the library is running, because the event has none of its properties set.
    EXPECT_FALSE(library.InAppPurchase.LogEvent(KTrackInAppPurchaseEvent()));
    library.Core.OnAppShutdown();
    EXPECT_FALSE(library.Compliance.LogEvent(event));
    // Starting again first shows that the refusal below comes from `Dispose` and not from the
    // earlier shutdown.
    library.Core.OnAppStarted();
    library.Dispose();
    EXPECT_FALSE(library.Guilds.LogEvent(KTrackGuildDeleteEvent()));

    Flush();
    const auto records = TakeRecords();
    // One record for the one accepted call: refused events are not kept and sent later. The check
    // must stop the test on failure, since the lines below read the first element.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].Text("ktrackEvent"), "count.compliance.1.0.0");
    EXPECT_EQ(records[0].Text("counter") + " " + records[0].Text("kingdom"), "TOS accept");
}

}  // namespace

}  // namespace Korvane::Metrics::KTrack
