/*
 * Tests what the shell does around an account: renaming, feedback, push ids, social login, invite
 * links, privacy choices and changed terms. Most tests launch the game against a scripted local
 * server, fire a signal as the interface would, and check the answering signal, the requests that
 * the server received and the state in the models. Await fires and waits for one answer, while
 * Record collects signals from the moment it is called and so has to come before the action. The
 * server's requests are kept across relaunches, which lets a test count them over several starts.
 */
#include <algorithm>
#include <ranges>

#include "game/foundation/logging/Logger.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/LegalModels.h"
#include "game/model/signals/AccountSignals.h"
#include "game/model/signals/InviteSignals.h"
#include "game/model/signals/LegalSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "game/model/user/CredentialData.h"
#include "platform/attribution/DesktopAttributionSdk.h"
#include "platform/push/DesktopPushSdk.h"
#include "platform/social/DesktopSocialSdk.h"
#include "platform/webview/DesktopWebView.h"
#include "shell/ShellFixture.h"
#include "shell/social/DeeplinkController.h"
#include "shell/webview/WebViewUtils.h"

namespace Skerrow::Game {
namespace {

using namespace testing;
using Platform::DesktopSocialSdk;

using AccountTest = ShellFixture;

// The name holds a quotation mark and an accented letter, so it also has to survive the trip to
// the server and back unharmed.
TEST_F(AccountTest, TheNicknameChangesOnlyWhenTheServerTakesIt) {
    StartAsReturningPlayer();
    const auto rename = [&] {
        return Await<NicknameChangeResponseSignal>([&] { Fire(NicknameChangeRequestSignal{"Wr\"én"}); }).Success;
    };
    // Even with status 200 this answer does not count as a success, so the status alone does not
    // decide. It is used up by the first attempt, and the second gets through.
    Script().HttpFailures = {{"v1/users/", 200}};
    EXPECT_FALSE(rename());
    EXPECT_EQ(Me().Name(), "Robin");

    EXPECT_TRUE(rename());
    EXPECT_EQ(Me().Name(), "Wr\"én");
    EXPECT_EQ(Player().Name, "Wr\"én");
}

TEST_F(AccountTest, FeedbackCarriesTheLogAndIsAlwaysAnswered) {
    StartAsReturningPlayer();
    FeedbackSignal feedback;
    feedback.FeedbackForm[FeedbackParameter::Email].Value = "robin@example.org";
    feedback.FeedbackForm[FeedbackParameter::Description].Value = "More islands";
    const auto send = [&] { return Await<FeedbackResponseSignal>([&] { Fire(feedback); }).Successful; };

    EXPECT_TRUE(send());
    // The matcher wants exactly these four parts. The log has to contain a line written during the
    // start, before the feedback was sent.
    EXPECT_THAT(Requests("feedback").at(0).FormParts,
                UnorderedElementsAre(Pair("clientType", "ANDROID"), Pair("email", "robin@example.org"),
                                     Pair("description", "More islands"),
                                     Pair("clientLog", HasSubstr("DeviceTokenWebHandler Response: 201"))));

    Script().HttpFailures = {{"feedback", 500}};
    EXPECT_FALSE(send());
    // Without a valid user token the answer is a failure and nothing is sent, so the count below
    // stays at the two earlier requests.
    Resolve<CredentialData>().UserToken.Invalidate();
    EXPECT_FALSE(send());
    EXPECT_EQ(Requests("feedback").size(), 2u);
}

TEST_F(AccountTest, ThePushIdIsSentUntilItIsConfirmed) {
    // Fails once. The first start sends the id and is refused, the second sends it again and is
    // confirmed, and the third sends nothing: three starts, two requests.
    Script().HttpFailures = {{"onesignal", 500}};
    StartAsReturningPlayer();
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        WaitForScene(SceneType::MainMenu);
    }
    // An assertion that stops the test, because the next line reads the second request.
    ASSERT_EQ(Requests("onesignal").size(), 2u);
    EXPECT_THAT(Requests("onesignal")[1].Body, HasSubstr(Resolve<Platform::DesktopPushSdk>().PlayerId));
}

TEST_F(AccountTest, ASocialLoginLinksTheAccountAndLastsUntilLogout) {
    StartAsReturningPlayer();
    bool succeeded = false;
    Await<SentFacebookTokenSuccess>([&] {
        Fire(FacebookLoginStartSignal{.LoginSuccessParam = [&] { succeeded = true; }});
        // Checked inside the call, straight after the signal: the game stands still while the
        // login is open, and runs again once it is over.
        EXPECT_EQ(Engine::Time().Scale(), 0);
    });
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(Engine::Time().Scale(), 1);
    EXPECT_EQ(std::to_string(Player().FacebookId), Me().FacebookId());
    EXPECT_EQ(Me().Email(), DesktopSocialSdk::Email);

    // Copied as a string, so that it can still be compared after the token has been replaced.
    const std::string firstToken = Resolve<DesktopSocialSdk>().CurrentAccessToken()->TokenString;
    Logging::Logger::Flush();
    // The request has to be in the log, but neither the social token nor the user's own may appear
    // there.
    EXPECT_THAT(Logging::Logger::ReadLogs(), AllOf(HasSubstr("/facebook"), Not(HasSubstr(firstToken)),
                                                   Not(HasSubstr(Resolve<CredentialData>().UserToken.Value()))));
    // Two hours make the first token too old, so asking again has to bring a different one.
    Clock().Advance(Base::TimeSpan::FromHours(2));
    EXPECT_NE(Await<FacebookAccessTokenSignal>([&] { Fire<GetFacebookAccessTokenSignal>(); }).Token, firstToken);

    Relaunch();
    WaitForScene(SceneType::MainMenu);
    // The login outlives a restart with no new login signal, and ends with the logout that
    // follows.
    EXPECT_EQ(Await<FacebookUserIdSignal>([&] { Fire<GetFacebookUserIdSignal>(); }).UserId, Me().FacebookId());
    EXPECT_FALSE(Await<FacebookStatusSignal>([&] { Fire<FacebookLogoutSignal>(); }).IsLoggedIn);
    EXPECT_EQ(Me().Email(), "");
}

TEST_F(AccountTest, ASocialLoginThatFallsShortEndsLoggedOut) {
    StartAsReturningPlayer();
    // Recorded before the attempts, so that a token handed out by any of them would show up at the
    // end.
    const auto& tokens = Record<FacebookTokenSignal>();
    using enum DesktopSocialSdk::LoginAnswer;
    const std::pair<DesktopSocialSdk::LoginAnswer, const char*> cases[] = {
        {Cancel, ""}, {Fail, "The login failed"}, {GrantAllButFriends, "Did not granted friends permission''"}};

    for (const auto& [answer, message] : cases) {
        // Optional, because a cancelled login reports an empty message: an empty string means that
        // the callback ran, no value that it never did.
        std::optional<std::string> error;
        Resolve<DesktopSocialSdk>().NextLogin = answer;
        Fire(FacebookLoginStartSignal{.ErrorCallbackParam = [&](const auto& refusal) { error = refusal.Message; }});
        StepFrames(2);
        EXPECT_EQ(error, message);
        EXPECT_FALSE(Resolve<DesktopSocialSdk>().IsLoggedIn());
    }
    EXPECT_THAT(tokens, IsEmpty());
}

// Parsing needs no running game, so this is a plain test. The id and the number after it come from
// the path, from an escaped path in the query, or from the last two parts of a label: abc_987_2
// gives 987_2, even with another pair later in the link.
TEST(DeeplinkTest, FindsTheInviterInEitherKindOfLink) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://host/api/friend/wrap/123456/1", "123456_1"},
        {"app://open?to=friend%2Fwrap%2F123456%2F1", "123456_1"},
        {"app://open?adj_label=abc_987_2&next=wrap/5/5", "987_2"},
        {"https://host/api/friend/wrap/me/1", ""},
        // No account id has more digits than the largest 64-bit number.
        {"https://host/api/friend/wrap/9223372036854775807/1", "9223372036854775807_1"},
        {"https://host/api/friend/wrap/12345678901234567890/1", ""},
        {"app://open?adj_label=abc_12345678901234567890_2", ""},
    };
    for (const auto& [link, pair] : cases) {
        const auto parsed = Controllers::DeeplinkController::ParseDeeplink(link);
        // A link without an inviter gives no value, which the table of cases writes as an empty
        // string.
        EXPECT_EQ(parsed ? parsed->Pair() : "", pair) << link;
    }
}

// The first start comes from a link and reports the attribution id once. The second start and a
// link opened while the game runs bring the deeplink requests to two, in the order in which the
// links came.
TEST_F(AccountTest, AFreshInstallReportsItsAttributionAndLaterLoginsTheirLink) {
    Options.LaunchUrl = "skerrow://friend/wrap/77/1";
    LaunchAsReturningPlayer();
    auto& attribution = Resolve<Platform::DesktopAttributionSdk>();
    attribution.Start({});
    WaitForScene(SceneType::MainMenu);
    ASSERT_EQ(Requests("client_callback").size(), 1u);
    EXPECT_THAT(Requests("client_callback")[0].FormParts, ElementsAre(Pair("adid", attribution.AdId())));

    Relaunch();
    WaitForScene(SceneType::MainMenu);
    const auto invite = Await<DeeplinkInviteSuccessSignal>([&] { Host().OpenDeepLink("skerrow://friend/wrap/88/3"); });
    // The platform is the last part of the path, the 3 in wrap/88/3.
    EXPECT_EQ(invite.Platform, "3");
    // The signal does not promise that the request has arrived, so the test waits for the second
    // one before reading it.
    WaitUntil([&] { return Requests("_deeplink").size() == 2; });
    EXPECT_EQ(Requests("_deeplink")[0].FormParts.Get("label"), "77_1");
    EXPECT_EQ(Requests("_deeplink")[1].FormParts.Get("label"), "88_3");
}

TEST_F(AccountTest, ALinkFromOutsideIsLoggedWithItsControlBytesEscaped) {
    // Holds an escape byte, a line break followed by what looks like a log entry, and a backslash
    // at the end.
    Options.LaunchUrl = "skerrow://x\x1B[2J\r\n20990101 00:00:00.000 | I | forged\\";
    StartAsReturningPlayer();
    Logging::Logger::Flush();
    const std::string logs = Logging::Logger::ReadLogs();
    // In the raw string the escapes are plain characters: the byte 1B is logged as the four
    // characters \x1B, the line break as \r\n, and the backslash is doubled. The link therefore
    // stays on one line and cannot pass for an entry of its own.
    EXPECT_THAT(logs, HasSubstr(R"(Deeplink: skerrow://x\x1B[2J\r\n20990101 00:00:00.000 | I | forged\\)"));
    EXPECT_THAT(logs, Not(AnyOf(HasSubstr("\x1B"), HasSubstr("\n20990101"))));
}

// The same link arrives at the launch and again while the game runs, and its 120,000 digits are
// far more than an account id can have.
TEST_F(AccountTest, ALinkWithAnAbsurdInviterSendsNothingAndIsLoggedCut) {
    const std::string link = "skerrow://friend/wrap/" + std::string(120'000, '7') + "/1";
    Options.LaunchUrl = link;
    StartAsReturningPlayer();
    Host().OpenDeepLink(link);
    // Gives a request that should not be sent the time to turn up.
    StepSeconds(1);
    EXPECT_EQ(Requests("_deeplink").size(), 0u);

    Logging::Logger::Flush();
    const std::string logs = Logging::Logger::ReadLogs();
    EXPECT_THAT(logs, HasSubstr("Deeplink: skerrow://friend/wrap/777"));
    std::size_t longest = 0;
    // Measures the longest line of the whole log, so a link written out in full anywhere would
    // fail the limit below.
    for (const auto line : std::views::split(logs, '\n')) {
        longest = std::max(longest, std::string_view(line.begin(), line.end()).size());
    }
    EXPECT_LT(longest, 1024u);
}

TEST_F(AccountTest, TheOptOutStateIsReadAtLoginAndAfterItsPage) {
    StartAsReturningPlayer();
    EXPECT_EQ(Resolve<CCPAData>().State(), CCPAState::OptedIn);
    // Changed after the login has read the state, so the model goes on saying OptedIn until
    // something reads it again.
    Script().PrivacyVariant = "OptedOut";
    const auto visit = [&](const std::string& page) {
        WebViewUtils::Show(page, true);
        WebViewUtils::Hide();
        StepSeconds(0.5);
        return Resolve<CCPAData>().State();
    };
    // Visited first, while the server already answers OptedOut: the unchanged state shows that
    // closing an ordinary page does not read it again.
    EXPECT_EQ(visit("https://privacy.example/terms"), CCPAState::OptedIn);
    EXPECT_EQ(visit("https://privacy.example/ccpa"), CCPAState::OptedOut);
}

TEST_F(AccountTest, TheDataRequestPageOpensWithOrWithoutAPin) {
    StartAsReturningPlayer();
    const auto& webView = Resolve<Platform::DesktopWebView>();
    Script().HttpFailures = {{"/pin", 400}};
    // The first pass meets the scripted refusal and opens the page with an empty pin. By the
    // second the failure is used up and the pin has a value.
    for (const char* pin : {"&pin=&", "&pin=[^&]+&"}) {
        Fire<GdprRequestDataFlowSignal>();
        // The view is blank straight after the signal, on the second pass too, so the page from
        // the first is not left showing meanwhile.
        EXPECT_EQ(webView.Url(), "about:blank");
        WaitUntil([&] { return webView.Url() != "about:blank"; });
        EXPECT_THAT(webView.Url(), AllOf(StartsWith(ServerUrl() + "pages/dataRequest.html?kid="), ContainsRegex(pin)));
    }
    // The visible address leaves out the query, which carries the pin.
    EXPECT_THAT(VisibleTexts(), Contains(ServerUrl() + "pages/dataRequest.html"));
    Tap("WebViewPanel/Close");
    EXPECT_FALSE(webView.IsShown());
}

TEST_F(AccountTest, ChangedTermsAreAnnouncedWhenTheMainScreenComesUp) {
    LaunchAsReturningPlayer();
    const auto& prompts = Record<ShowTosPpUpdateViewSignal>();
    const auto& updates = Record<TosPpUpdateSignal>();
    WaitUntil([&] { return World().FindScene("Common"); });
    // Put in place between the Common scene and the main one, because the announcement is made
    // from this model as the main screen comes up.
    Resolve<TosPpModel>() = {.IsUpdatedPp = true, .ShouldAccept = true};
    WaitForScene(SceneType::MainMenu);

    EXPECT_THAT(prompts, ElementsAre(FieldsAre("Robin")));
    // Only IsUpdatedPp was set, so the first field stays False and the second is True.
    EXPECT_THAT(updates, ElementsAre(FieldsAre(UpdateStatus::False, UpdateStatus::True)));
}

}  // namespace
}  // namespace Skerrow::Game
