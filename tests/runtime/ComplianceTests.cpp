/*
 * Checks how a player's compliance pin is fetched, stored and expired, using scripted server
 * replies and a clock the tests move by hand. GetPin builds a new package for each call, so a pin
 * that returns without a request must come from the stored preferences. The portal link test
 * stands apart and needs no services.
 */
#include <gmock/gmock.h>

#include "core/preferences/EnginePreferences.h"
#include "runtime/services/compliance/CompliancePackage.h"
#include "runtime/services/compliance/ComplianceUtils.h"
#include "support/runtime/ServiceStack.h"

namespace {

using namespace Korvane::Kdk::Services::Compliance;
using Base::TimeSpan;
using Korvane::Core::EngineUtil::EnginePreferences;

struct ComplianceTest : testing::Test, Testing::ServiceFixture {
    PinResult GetPin() {
        EnginePreferences preferences;
        // Nothing held in memory by an earlier package can reach this one. Only the preferences
        // carry a pin over.
        CompliancePackage package(Stack->Services, preferences);
        return Await(package.PinCache().Get());
    }

    void NextPin(const std::string& pin) {
        // Always keeps this reply for every later request, so the test can count requests without
        // queuing one reply for each.
        Server.Always({.Body = R"({"data":{"app_id":5001,"player_id":42,"pin":")" + pin + R"("},"status_code":0})"});
    }
};

TEST_F(ComplianceTest, ThePinIsFetchedOnceAcrossARestartAndAgainAfterSevenDays) {
    Stack->LogIn();
    NextPin("first");
    EXPECT_EQ(GetPin().SuccessValue(), "first");
    EXPECT_EQ(Server.LastRequest().Target + Server.LastRequest().Body, "/compliance/v1/apps/5001/players/42/pin{}");

    RestartServices();
    Stack->LogIn();
    NextPin("second");
    // The pin is now 167 hours old and still served from the store, though the server would answer
    // "second". One more hour makes it exactly seven days, and that already counts as expired.
    Clock().Advance(TimeSpan::FromDays(7) - TimeSpan::FromHours(1));
    EXPECT_EQ(GetPin().SuccessValue(), "first");
    EXPECT_EQ(EnginePreferences().GetString("compliance_pin_5001_42"), "first");
    Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(GetPin().SuccessValue(), "second");

    // The storage key contains the player id, so player 43 does not see the pin kept for player 42
    // and a third request is made.
    Stack->LogIn(43);
    NextPin("another player's");
    EXPECT_EQ(GetPin().SuccessValue(), "another player's");
    EXPECT_EQ(Server.Requests().size(), 3u);
}

TEST_F(ComplianceTest, FailuresStoreNothing) {
    // Without a login the call fails with its own code, before any reply has been scripted.
    EXPECT_EQ(GetPin().ErrorValue().Code, 4998);
    Stack->LogIn();
    // All of these replies arrive without a server error but hold no usable pin: it is absent,
    // empty, or its surroundings are missing. Each must give 4999 and must not be stored.
    for (const char* body : {R"({"status_code":0,"data":{"app_id":1}})", R"({"status_code":0,"data":{"pin":""}})",
                             R"({"status_code":0})", "null", "{}"}) {
        Server.Enqueue({.Body = body});
        EXPECT_EQ(GetPin().ErrorValue().Code, 4999) << body;
    }
    const std::string error = R"({"code":7,"category":"Compliance.Player.Deleted","message":"m","details":null})";
    Server.Enqueue({.Status = 400, .Body = R"({"status_code":1,"error_data":)" + error + "}"});
    const ComplianceErrorData reported = GetPin().ErrorValue();
    EXPECT_EQ(reported.Category, ComplianceServiceErrorCategory::PlayerDeleted);
    // The error turns back into the same JSON text, with the fields in the same order and the null
    // details kept.
    EXPECT_EQ(reported.ToString(), error);
    EXPECT_FALSE(EnginePreferences().HasKey("compliance_pin_5001_42"));
}

TEST(ComplianceUtilsTest, ThePortalLinkEscapesItsParts) {
    // A slash left as it is in "a/b" would add a path segment, and the & in "1&2" would cut the
    // pin short. The base address and the page name appear as given.
    EXPECT_EQ(ComplianceUtils::PortalUrlAutoLogin("a/b", "4?", "1&2", "page", "https://p"),
              "https://p/#/app/a%2Fb/player/4%3F/page?playerPin=1%262");
}

}  // namespace
