#include <set>

#include "core/device/DeviceInfo.h"
#include "core/util/TimeUtil.h"
#include "tracking/TrackingFixture.h"
#include "tracking/wire/JsonTrackCallFactory.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using Common::Kid;
using Common::Pid;
using Common::Snid;
using Core::Platform::ClientId;

Base::DateTime At(double seconds) {
    return Core::Util::TimeUtil::TimestampToDateTime(seconds);
}

/// In the texts, $NOW is the present time and $TAX and $OVER are the two forms of `Levels`.
struct Kind {
    LegacyCall Call;
    std::string Path;
    std::string Members;
    std::string Sender = "$STD,$PLAYER,$LOAD";
};

const Taxonomy Levels{"k", "p", "c", "f", "g"};
const std::vector<Kid> Kids{Kid(1), Kid(2)};
const std::vector<Pid> Pids{Pid(3), Pid(4)};

std::vector<Kind> UsageKinds() {
    return {
        {CountArgs{.Counter = "c", .Taxonomy = {.Kingdom = "a", .Class = ""}}, "logCount",
         R"("counter":"c",$NOW,"value":null,"kingdom":"a")"},
        {CountArgs{"c", 9007199254740993, Levels, "a\"b", true, 0.5, At(7.9), "app"}, "logCount",
         R"("counter":"c","clientDeviceTs":7,"value":9007199254740993,"attribute":"a\"b","sampleByUser":true,)"
         R"("sampleRate":0.5,"overrideAppId":"app",$TAX)"},
        {CountDetailArgs{{"a", std::nullopt, ""}, {1, 2}, false, 2.0}, "logCountDetail",
         R"($NOW,"sampleByUser":false,"sampleRate":2,"string1":"a","string2":null,"string3":"","number1":1,"number2":2)"},
        {PerfArgs{PerfMetric::MemUsage, 5, Levels, true, 0.5}, "logPerf",
         R"($NOW,"metric":"mem_usage","value":5,"sampleByUser":true,"sampleRate":0.5,$TAX)"},
        {SessionArgs{At(1), At(2), At(3), Levels, "a"}, "logSession",
         R"("startTs":1,"endTs":2,$NOW,"attribute1":"a","activeTime":3,$TAX)"},
        {VisitArgs{true, Levels, "ch", Kid(5), Snid::Facebook, At(6), 7, {}, Pid(8)}, "logVisit",
         R"($NOW,"channel":"ch","isActive":true,"fromKid":"5","fromSnid":1,"fromTs":6,"externalSendId":7,)"
         R"("fromPlayerId":"8",$TAX)"},
        {InstallArgs{{}, "key", Levels, 1, At(2), Pid(3)}, "logInstall",
         R"("channel":null,"clientDeviceTs":2,$TAX,"externalSendId":1,"sendKey":"key","fromPlayerId":"3")"},
        {PreInstallArgs{Levels, {}, Pid(3)}, "logPreInstall", R"($NOW,"fromPlayerId":"3",$TAX)"},
        {UninstallArgs{}, "logUninstall", "$NOW"},
        {MilestoneArgs{"m", ""}, "logMilestone", R"("milestone":"m","value":"",$NOW)"},
        {LevelArgs{4}, "logLevel", R"("level":4,$NOW)", "$STD,$LOAD"},
    };
}

std::vector<Kind> PlayerKinds() {
    return {
        {LanguageArgs{"nb", 1, 2, Levels, false}, "logLanguage",
         R"("language":"nb",$NOW,"value1":1,"value2":2,"isChanged":false,$TAX)"},
        {NumFriendsArgs{NumFriendsMetric::NumSnFriends, 3, "e"}, "logNumFriends",
         R"("metric":"num_sn_friends","numFriends":3,$NOW,"experimentName":"e")"},
        {AppFriendArgs{AppFriendAction::Remove, Levels, Kids, 9, {}, Pids}, "logAppFriend",
         R"("action":"remove",$NOW,"friendGameId":9,"friendPlayerIds":["3","4"],"friendKidList":["1","2"],$TAX)"},
        {DemographicArgs{
             30,   "F",  {},  "U", Gender::Female, "e",  "l",  "t",  40,  20, Base::DateTime({2001, 3, 5}), "ci",
             "st", "co", "z", "i", "ic",           "ph", "pu", true, "ed"},
         "logDemographic",
         R"("age":30,"firstName":"F","lastName":null,"userName":"U","gender":"female","email":"e","locale":"l",)"
         R"("timezone":"t",$NOW,"ageMax":"40","ageMin":"20","city":"ci","state":"st","country":"co","zip":"z",)"
         R"("ip":"i","ipCountry":"ic","phone":"ph","pictureUrl":"pu","emailStatus":true,"education":"ed",)"
         R"("birthdate":"2001-03-05")"},
        {AuthArgs{"f", At(1), "i", true, Common::Snuid("u7"), Snid::Facebook, Kid(5), "s"}, "logAuth",
         R"($NOW,"authFlow":"f","authTime":1,"ssoStatus":"true","ip":"i","connectedSnUid":"u7","connectedSnid":1,)"
         R"("connectedKid":"5","sessionId":"s")",
         "$KID,$CLIENT,$PLAYER,$LOAD"},
        {AssociateArgs{"a", ""}, "logAssociate", R"("attribute":"a","value1":"",$NOW)", "$SNID,$STD,$PLAYER,$LOAD"},
        {AssociateArgs{"a", {}, Levels, 2, 3, "4", {}, Snid::Facebook, Kid(5)}, "logAssociate",
         R"("attribute":"a","value1":null,$NOW,$TAX,"value2":2,"value3":3,"value4":"4","overrideSnid":"1","kid":5)",
         "$PRIMARY,$CLIENT,$PLAYER,$LOAD"},
        {EncryptAssociateArgs{{"value", "genus"}, "k", "v", Levels, 3, "4", {}, {}, Kid(5)}, "logEncryptAssociate",
         R"("encryptFields":["value","genus"],"key":"k","value":"v",$NOW,$TAX,"value3":3,"value4":"4","kid":5)",
         "$SNID,$PRIMARY,$CLIENT,$PLAYER,$LOAD"},
        {SocialNetworkTransitionArgs{Snid::Anonymous, Kid(5)}, "logSocialNetworkTransition",
         R"($NOW,"value2":24,"value3":"5")", "$PLAYER,$LOAD,$KID,$CLIENT,$PRIMARY"},
        {SocialArgs{"a", Kids, Levels, "o", 1, "at", true, 0.5, ClientId::iPad, 2, Snid::Facebook, {}, Pids},
         "logSocial",
         R"("action":"a",$NOW,"amount":1,"actionObject":"o","attribute1":"at","sampleByUser":true,"sampleRate":0.5,)"
         R"("targetClientId":25,"targetGameId":2,"targetSnid":1,"targetPlayerIds":["3","4"],)"
         R"("targetKidList":["1","2"],$TAX)"},
        {UserAgentArgs{"u", "b", "v", "o", "l"}, "logUserAgent",
         R"("userAgent":"u",$NOW,"browser":"b","version":"v","os":"o","locale":"l")"},
    };
}

std::vector<Kind> EconomyKinds() {
    const GoodsArgs goods{
        "g", GoodsType::Durable, GoodsSubtype::Null, Levels, 1, 2, "a", "b", "c", "d", "f", 3, 4, 5, 6, 7, 8, 9, 10,
        0.5};
    return {
        {GoodsPurchaseArgs{goods, "i", "u"}, "logGoodsPurchase",
         R"("goodsName":"g","goodsType":"durable","goodsSubType":"null",$NOW,"amount1":1,"totalAmount":2,)"
         R"("currency1":"a","currency2":"b","currency3":"c","currency4":"d","currencyFlow":"f","sampleRate":0.5,)"
         R"("value1":3,"value2":4,"value3":5,"value4":6,"paidAmount":7,"paidBalance":8,"freeAmount":9,)"
         R"("freeBalance":10,$TAX,"itemCode":"i","image_url":"u")"},
        {GoodsUseArgs{{"g"}, "u"}, "logGoodsUse",
         R"("goodsName":"g","goodsType":"consumable","goodsSubType":"perpetual",$NOW,"useType":"u")"},
        {EconomyArgs{-2147483648.0, "a", Levels, "b", "c", "d", "f", 2.5, 3, 4, 5}, "logEconomy",
         R"("amount1":-2147483648,"currency1":"a",$NOW,"totalAmount":5,"currency2":"b","currency3":"c",)"
         R"("currency4":"d","currencyFlow":"f","amount2":2.5,"amount3":3,"amount4":4,$TAX)"},
        {PaymentArgs{1, "a", Provider::PaypalEco, "t", "s", "k", "p", 2}, "logPayment",
         R"("amount1":1,"currency1":"a","provider":"paypal_eco",$NOW,"transId":"t","status":"s","kingdom":"k",)"
         R"("phylum":"p","amount2":2)"},
    };
}

std::vector<Kind> MessageKinds() {
    return {
        {VisitSendKeyArgs{"s", false, "app"}, "logVisitSendKey",
         R"($NOW,"sendKey":"s","isActive":false,"overrideAppId":"app")"},
        {InstallSendKeyArgs{"s", 1}, "logInstallSendKey", R"("sendKey":"s",$NOW,"externalSendId":1)"},
        {PreinstallSendkeyArgs{"s"}, "logPreinstallSendkey", R"("sendKey":"s",$NOW)"},
        {MessageSendKeyArgs{"s", {}, std::vector<Kid>(), {}, Pids}, "logMessageSendKey",
         R"("sendKey":"s","status":null,$NOW,"toKidList":[],"targetPlayerIds":["3","4"])", "$CLIENT,$FROM,$SNID,$LOAD"},
        {MessageArgs{Kids,
                     "ch",
                     "s",
                     "1",
                     "2",
                     "3",
                     "4",
                     "5",
                     At(6),
                     7,
                     Levels,
                     ClientId::iPad,
                     8,
                     Snid::Facebook,
                     "st",
                     {},
                     Pids},
         "logMessage",
         R"("channel":"ch","clientDeviceTs":6,"sendKey":"s",$KEYS,"overrideExternalSendId":7,"overrideToClientId":25,)"
         R"("overrideToGameId":8,"overrideToSnid":1,"status":"st","fromPlayerId":"77","targetPlayerIds":["3","4"],)"
         R"("toKidList":["1","2"],$OVER)",
         "$KID,$CLIENT,$SNID,$FROM,$LOAD"},
        {MessageClickSendKeyArgs{"s", "a", "b", "c", Snid::Facebook, Kid(5)}, "logMessageClickSendKey",
         R"("sendKey":"s",$NOW,"clickType1":"a","clickType2":"b","clickType3":"c","sendPrimarySn":1,"sendPrimaryKid":5)",
         "$STD,$TARGET,$LOAD"},
        {MessageClickArgs{"s",
                          "ch",
                          "1",
                          "2",
                          "3",
                          "4",
                          "5",
                          "a",
                          "b",
                          "c",
                          Levels,
                          6,
                          Snid::Twitter,
                          Kid(7),
                          Snid::Facebook,
                          Kid(8),
                          {},
                          {},
                          Pid(9)},
         "logMessageClick",
         R"($NOW,"sendKey":"s","overrideChannel":"ch",$KEYS,"clickType1":"a","clickType2":"b","clickType3":"c",)"
         R"("overrideExternalSendId":6,"overrideFromSnid":13,"overrideFromKid":7,"sendPrimarySn":1,)"
         R"("sendPrimaryKid":8,"targetPlayerId":"77","sendPlayerId":"9",$OVER)",
         "$SNID,$KID,$CLIENT,$TARGET,$LOAD"},
    };
}

std::vector<Kind> AllKinds() {
    std::vector<Kind> kinds;
    for (const auto group : {UsageKinds, PlayerKinds, EconomyKinds, MessageKinds}) {
        std::ranges::move(group(), std::back_inserter(kinds));
    }
    return kinds;
}

class CallKinds : public TrackingFixture {
protected:
    CallKinds() {
        OpenLoggedIn();
        Stack->Client().Session()->SetPlayerId(Pid(77));
    }

    std::string Expand(std::string text) {
        const int clientId = static_cast<int>(Core::Platform::DeviceInfo::ClientId());
        const std::pair<const char*, std::string> pieces[] = {
            {"$NOW", Base::Format(R"("clientDeviceTs":{0})", Core::Util::TimeUtil::CurrentTimestamp())},
            {"$TAX", R"("kingdom":"k","phylum":"p","class":"c","family":"f","genus":"g")"},
            {"$OVER", R"("overrideKingdom":"k","overridePhylum":"p","overrideClass":"c","overrideFamily":"f",)"
                      R"("overrideGenus":"g")"},
            {"$KEYS", R"("overrideKey1":"1","overrideKey2":"2","overrideKey3":"3","overrideKey4":"4",)"
                      R"("overrideKey5":"5")"},
            {"$STD", "$KID,$PRIMARY,$CLIENT"},
            {"$KID", R"("kid":"77")"},
            {"$PLAYER", R"("playerId":"77")"},
            {"$SNID", R"("overrideSnid":"18")"},
            {"$PRIMARY", R"("primarySn":48,"primaryKid":42)"},
            {"$FROM", R"("fromPrimarySn":48,"fromPrimaryKid":42)"},
            {"$TARGET", R"("targetPrimarySn":48,"targetPrimaryKid":42)"},
            {"$CLIENT", Base::Format(R"("clientId":"{0}")", clientId)},
            {"$LOAD", Base::Format(R"("appLoadId":"{0}")", Raw().AppLoadId())},
        };
        for (const auto& [name, piece] : pieces) text = Base::ReplaceAll(text, name, piece);
        return text;
    }

    void ExpectRequest(const std::string& path, const std::string& members) {
        EXPECT_EQ(Server.LastRequest().Method, "POST");
        EXPECT_EQ(Server.LastRequest().Target, "/track/" + path);
        EXPECT_EQ(Server.LastRequest().Body, Expand("{" + members + "}"));
    }
};

TEST_F(CallKinds, EachIsSentOnItsOwnToItsPathWithItsBody) {
    Server.Always({.Body = "true"});
    std::set<int> covered;
    for (const Kind& kind : AllKinds()) {
        EXPECT_TRUE(Await(Raw().Log(kind.Call)).IsSuccessful()) << kind.Path;
        ExpectRequest(kind.Path, kind.Members + "," + kind.Sender);
        covered.insert(kind.Call.Api().Id);
    }
    for (const TrackApi* api : TrackApi::TrackApis()) EXPECT_EQ(covered.contains(api->Id), !api->Path.empty());
}

TEST_F(CallKinds, EachIsQueuedWithTheSameMembersAtItsPriority) {
    const std::set<std::string> urgent{"install",
                                       "installSendKey",
                                       "milestone",
                                       "demographic",
                                       "level",
                                       "payment",
                                       "economy",
                                       "language",
                                       "session",
                                       "uninstall",
                                       "socialNetworkTransition"};
    bool wasHighPriority = false;
    Ties.Follow(Service().OnAfterSent, [&](const TrackBatchEventArgs& sent) { wasHighPriority = sent.IsHighPriority; });

    for (const Kind& kind : AllKinds()) {
        const std::string type = Base::ToLower(kind.Path.substr(3, 1)) + kind.Path.substr(4);
        const std::string player = type == "social" || type.starts_with("message") ? "" : ",$PLAYER";
        EXPECT_TRUE(Service().Log(kind.Call).Result().IsSuccessful()) << type;
        Flush();

        const SentRecord record = TakeRecords().at(0);
        const std::vector<std::string_view> stamp = Base::Split(record.Stamp, '/');
        ExpectRequest("events", Base::Format(R"("batches":[{{"batchUuid":"{0}","records":[{{{1},$LOAD{2},)"
                                             R"("ktrackEvent":"{3}","index":{4}}}]}}],$STD,$PLAYER,$LOAD)",
                                             stamp[0], kind.Members, player, type, stamp[1]));
        EXPECT_EQ(wasHighPriority, urgent.contains(type)) << type;
    }
}

TEST_F(CallKinds, BadArgumentsAreRefusedAndNothingIsSent) {
    const std::vector<Kid> oneKid{Kid(1)};
    const std::vector<LegacyCall> refused{
        CountArgs{},
        CountDetailArgs{.StringValues = std::vector<NullableText>(9)},
        CountDetailArgs{.NumberValues = std::vector<int>(9)},
        LanguageArgs{},
        AppFriendArgs{.FriendKidList = std::vector<Kid>()},
        AppFriendArgs{.FriendKidList = oneKid, .FriendPlayerIds = Pids},
        DemographicArgs{.Education = std::string(46, 'x')},
        AssociateArgs{},
        EncryptAssociateArgs{{}, "k", "v"},
        EncryptAssociateArgs{{"phylum"}, "k", "v"},
        EncryptAssociateArgs{{"value"}, "k", ""},
        InstallSendKeyArgs{},
        PreinstallSendkeyArgs{},
        MilestoneArgs{},
        MessageSendKeyArgs{},
        MessageSendKeyArgs{"s", {}, oneKid, {}, Pids},
        MessageArgs{.ToKidList = oneKid, .TargetPlayerIds = Pids},
        MessageClickSendKeyArgs{},
        SocialArgs{"a"},
        SocialArgs{"", Kids},
        SocialArgs{.Action = "a", .TargetKidList = std::vector<Kid>(), .TargetPlayerIds = Pids},
        GoodsPurchaseArgs{},
        GoodsUseArgs{},
        EconomyArgs{},
        PaymentArgs{},
        UserAgentArgs{},
    };
    const std::size_t requests = Server.Requests().size();
    for (const LegacyCall& call : refused) {
        SCOPED_TRACE(call.Api().TrackType);
        EXPECT_EQ(Await(Raw().Log(call)).ErrorInfo().value().Message(), "Precondition failed");
        EXPECT_EQ(Service().Log(call).Result().ErrorValue().ToString(), "PreconditionFailed");
    }
    EXPECT_FALSE(Await(Raw().LogAuth({.AuthFlow = "f"})).IsSuccessful());
    EXPECT_FALSE(Flush());
    EXPECT_EQ(Server.Requests().size(), requests);

    const JsonTrackCallFactory factory;
    EXPECT_TRUE(factory.CreateCountDetailTrack({std::vector<NullableText>(8), std::vector<int>(8)}));
    EXPECT_TRUE(factory.CreateDemographicTrack({.Education = Base::ReplaceAll(std::string(45, 'x'), "x", "é")}));
}

TEST_F(CallKinds, SendKeysAndFlowsAreAskedForAtOnce) {
    Server.Enqueue({.Body = "abc123"});
    EXPECT_EQ(Await(Service().BuildSendKey({"ch", Levels, 1, ClientId::Web, ClientId::iPad, 2, Snid::Facebook, Kid(3),
                                            Pid(4), Pid(5), Pid(6)}))
                  .SendKey,
              "abc123");
    ExpectRequest("buildSendKey",
                  R"("channel":"ch",$TAX,"externalSendId":1,"fromClientId":1,"toClientId":25,"toGameId":2,)"
                  R"("toSnid":1,"toKid":3,"fromPlayerId":"4","targetPlayerId":"5","sendPlayerId":"6",)"
                  "$KID,$CLIENT,$LOAD");

    Server.Enqueue({.Body = "FALSE"});
    const SendKeyResult rebuilt =
        Await(Service().RebuildSendKey({"old", "ch", Levels, 1, "1", "2", "3", "4", "5", true, ClientId::Web,
                                        ClientId::iPad, 2, Snid::Facebook, Kid(3), Pid(4), Pid(5), Pid(6)}));
    EXPECT_TRUE(rebuilt.IsSuccessful() && !rebuilt.SendKey);
    ExpectRequest("rebuildSendKey",
                  R"("sendKeyOld":"old",$OVER,"overrideChannel":"ch","overrideExternalSendId":1,"setNewSendTime":true,)"
                  R"($KEYS,"overrideFromClientId":1,"overrideToClientId":25,"overrideToGameId":2,"overrideToSnid":1,)"
                  R"("overrideToKid":3,"overrideFromPlayerId":"4","overrideTargetPlayerId":"5",)"
                  R"("overrideSendPlayerId":"6",$KID,$CLIENT,$LOAD)");
    EXPECT_EQ(Await(Raw().RebuildSendKey({})).ErrorInfo()->Message(),
              "Precondition failed when creating RebuildSendKey");

    Server.Enqueue({.Body = R"({"data":{"analyticsFlow":"b","isSandbox":"true"}})"});
    const AnalyticsFlowResult flow = Await(Service().GetSandboxAndAnalyticsFlow("5"));
    EXPECT_TRUE(flow.AnalyticsFlow == "b" && flow.IsSandbox);
    ExpectRequest("getSandboxAndAnalyticsFlow", R"("appId":"5")");

    Server.Enqueue({.Body = R"({"data":"x"})"});
    const AnalyticsFlowResult noFlow = Await(Service().GetAnalyticsFlow(std::nullopt));
    EXPECT_TRUE(noFlow.IsSuccessful() && !noFlow.AnalyticsFlow && !noFlow.IsSandbox);
    ExpectRequest("getAnalyticsFlow", R"("appId":null)");
}

TEST_F(CallKinds, ListsOfCallsHaveTheirThreeForms) {
    const TrackCallFactoryBase& factory = *Raw().GetTrackCallFactory();
    const TrackCallList calls{
        factory.FromString(R"("a":1)", "count", "u", 7, TrackCallTag::HeartbeatStat),
        factory.FromString("", "level", "u", 8, TrackCallTag::ProcessedThroughBatchedTrackService)};
    const std::string phylum = Base::Format(R"("phylum":{0})", Core::Util::TimeUtil::CurrentTimestamp());
    std::string generated;
    Ties.Follow(Package->TrackHooks()->TrackCallsGenerated,
                [&](const auto& made) { generated += Base::Format("{0}*{1} ", made.TrackType, made.Count); });

    Server.Enqueue({.Body = R"([true,"false",1,"TRUE"])"});
    EXPECT_THAT(Await(Raw().LogMulti(calls)).CallResults, testing::ElementsAre(true, false, false, true));
    ExpectRequest("logMulti", R"("data":[{"a":1,"ktrackEvent":"count",)" + phylum +
                                  R"(},{"ktrackEvent":"level"}],$STD,$PLAYER,$LOAD)");

    EXPECT_EQ(Await(Raw().LogMultiCount(calls)).ErrorInfo()->Message(), "Unexpected response.");
    ExpectRequest("logMultiCount", R"("logs":[{"a":1},{}],$STD,$PLAYER,$LOAD)");

    EXPECT_TRUE(Await(Raw().LogBatch(calls)).IsSuccessful());
    ExpectRequest("logBatch", R"("batches":[{"batchUuid":"u","records":[{"a":1,"ktrackEvent":"count","index":7,)" +
                                  phylum + R"(},{"ktrackEvent":"level","index":8}]}],$STD,$PLAYER,$LOAD)");

    EXPECT_EQ(generated, "count*1 count*2 count*1 ");
    EXPECT_EQ(Await(Raw().LogMulti({nullptr})).ErrorInfo()->Message(),
              "Exception has been thrown in TrackServiceJson.");
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Track
