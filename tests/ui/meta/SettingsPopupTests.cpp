/*
 * Works through the settings popup and the forms behind it: name, switches, login, feedback, legal
 * pages and the side menu. The tests type and tap as a player would, then look at the recorded
 * request signals, the stored settings and the web addresses that were opened. Where a server
 * answer matters, a failure is queued in the script before the tap, and it meets the next request
 * whose path fits. Badges are checked along the way, as they have to vanish together with the task
 * that they stand for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/LegalModels.h"
#include "game/model/app/SettingsData.h"
#include "game/model/user/MyUserData.h"
#include "platform/webview/DesktopWebView.h"
#include "shell/sdk/IKorvanePackageProvider.h"
#include "support/game/MenuFixture.h"
#include "ui/meta/settings/HamburgerMenuView.h"
#include "ui/meta/settings/SettingsView.h"

namespace Skerrow::Game::Views {
namespace {

using testing::ElementsAre;

struct SettingsPopupTest : testing::Test, Testing::MenuFixture {
    void OpenSettings() {
        StartMenu();
        TapAndSettle("MenuButton");
    }

    // Tells whether the typed name would be accepted, without sending it.
    bool CanConfirm() { return Get("Nickname/Confirm").GetComponent<Engine::Button>().IsInteractable(); }
};

TEST_F(SettingsPopupTest, TheLongestNameInTheWidestLettersShowsWholeWhileItIsTyped) {
    OpenSettings();
    TapAndSettle("Settings/ChangeName");
    // Twelve letters is the longest name allowed, and W stands in for the widest of them.
    Type("WWWWWWWWWWWW");
    StepFrames(1);
    EXPECT_TRUE(CanConfirm());

    // The field scrolls what is longer than its window, which would hide the first letters.
    auto& typed = Get("Nickname/Field/Window/Text").GetComponent<Engine::Text>();
    // The text has to fit its window and stay unscrolled at position 0, so that the first letter
    // can be seen.
    EXPECT_LE(typed.PreferredWidth(), typed.RectTransform().Width());
    EXPECT_EQ(typed.RectTransform().AnchoredPosition().X, 0);
}

TEST_F(SettingsPopupTest, SwitchesAreStoredAndTheLoginButtonsFollowTheAccount) {
    OpenSettings();
    EXPECT_TRUE(Shows("PLAYER ID: " + std::to_string(Resolve<IKorvanePackageProvider>().Kid())));

    Tap("Settings/Music");
    Tap("Settings/Notifications");
    const SettingsData& settings = Resolve<SettingsData>();
    // The sound was not touched and must stay on, which shows that the switches are independent of
    // each other.
    EXPECT_TRUE(settings.SfxActive() && !settings.MusicActive() && !settings.NotificationsActive());

    TapAndSettle("Settings/Login");
    EXPECT_FALSE(Find("Settings/Login"));
    TapAndSettle("Settings/Logout");
    EXPECT_TRUE(Find("Settings/Login"));

    // The switches have to come from storage after a new launch, not from the objects of the first
    // run.
    Relaunch();
    WaitForScene(SceneType::MainMenu);
    TapAndSettle("MenuButton");
    EXPECT_EQ(TextOf("Settings/Music"), "OFF");
    EXPECT_EQ(TextOf("Settings/Sound"), "ON");
}

TEST_F(SettingsPopupTest, TheNameIsChosenOnceAndReturnDoesNoMoreThanTheButton) {
    OpenSettings();
    const auto& requests = Record<NicknameChangeRequestSignal>();
    EXPECT_EQ(TextOf("MenuButton/Badge"), "1");

    TapAndSettle("Settings/ChangeName");
    // The length is counted in letters, not bytes: "zo" is too short, and "ë" makes it three
    // although UTF-8 needs two bytes for it. Ten digits more give 13, one too many, and Backspace
    // brings it to 12.
    Type("zo");
    EXPECT_FALSE(CanConfirm());
    Type("ë");
    EXPECT_TRUE(CanConfirm());
    Type("0123456789");
    EXPECT_FALSE(CanConfirm());
    PressKey(Engine::Key::Backspace);

    TapAndSettle("Nickname/Close");
    // Return must not send the name from a form that has been closed, although the name in it is
    // valid.
    PressKey(Engine::Key::Return);
    EXPECT_TRUE(requests.empty());

    TapAndSettle("MenuButton");
    TapAndSettle("Settings/ChangeName");
    // Without an answer the first request stays open, so the second Return has to be ignored like
    // a second press of the button.
    Script().HttpFailures.push_back({.PathPart = "name", .Status = LocalServer::HttpFailure::NoAnswer});
    PressKey(Engine::Key::Return);
    PressKey(Engine::Key::Return);
    EXPECT_EQ(requests.size(), 1u);

    // The failed answer frees the form for another try. The name typed before the form was closed
    // is still in it, and is stored in capitals.
    Fire(NicknameChangeResponseSignal{.Success = false});
    TapAndSettle("Nickname/Confirm");
    EXPECT_EQ(Player().Name, "ZOË012345678");
    EXPECT_FALSE(Find("Nickname") || Find("MenuButton/Badge"));
    TapAndSettle("MenuButton");
    // Once a name has been chosen, the way to change it is gone.
    EXPECT_FALSE(Find("Settings/ChangeName"));
}

TEST_F(SettingsPopupTest, FeedbackNeedsAnAddressAndNeverResendsAnOldText) {
    OpenSettings();
    const auto& sent = Record<FeedbackSignal>();

    TapAndSettle("Settings/Feedback");
    Tap("FeedbackForm/Description");
    Type("More puffins");
    Tap("FeedbackForm/Email");
    // An address without a dot after the @ is not enough. Send is refused, and the field keeps its
    // text and the focus, so the next typing completes it.
    Type("robin@nest");
    Tap("FeedbackForm/Send");
    EXPECT_TRUE(sent.empty());

    Type(".example");
    TapAndSettle("FeedbackForm/Send");
    WaitUntil([&] { return Find("Settings") && !Find("FeedbackForm"); }, 5);
    Settle();

    // Set after the first form was sent, so the second has to pick it up. Its description must be
    // empty rather than hold the puffins; an empty one may still be sent.
    Resolve<MyUserData>().SetEmail("stored@nest.example");
    TapAndSettle("Settings/Feedback");
    TapAndSettle("FeedbackForm/Send");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].FeedbackForm.ValueOf(FeedbackParameter::Description), "More puffins");
    EXPECT_EQ(sent[1].FeedbackForm.ValueOf(FeedbackParameter::Description), "");
    EXPECT_EQ(sent[1].FeedbackForm.ValueOf(FeedbackParameter::Email), "stored@nest.example");
}

TEST_F(SettingsPopupTest, ChangedTermsAreAcceptedAndTheirBadgesGoAsTheyAreRead) {
    // The name looks like markup, and the greeting must print it as it is.
    Options.Nickname = "<size=9>Jo";
    LaunchAsReturningPlayer();
    WaitUntil([&] { return Project().TryResolve<TosPpModel>() != nullptr; });
    // Has to happen before the main menu appears, which then opens the update popup.
    Resolve<TosPpModel>().Initialize(true, true, true);
    WaitForScene(SceneType::MainMenu);
    Settle();
    const DeploymentSettings& deployment = Resolve<DeploymentSettings>();
    EXPECT_EQ(TextOf("TermsUpdate/Greeting"), "WELCOME BACK <size=9>Jo");

    TapAndSettle("TermsUpdate/Privacy");
    TapAndSettle("TermsUpdate/Accept");
    EXPECT_FALSE(Resolve<TosPpModel>().ShouldAccept);
    // Opening the privacy policy from the update popup does not count as reading it: its badge is
    // still there later, when the terms' badge has gone and the total falls from 3 to 2.
    EXPECT_EQ(TextOf("MenuButton/Badge"), "3");

    TapAndSettle("MenuButton");
    EXPECT_TRUE(Find("Settings/Legal/Badge"));
    TapAndSettle("Settings/Legal");
    Tap("LegalPanel/Terms");
    EXPECT_TRUE(!Find("LegalPanel/Terms/Badge") && Find("LegalPanel/Privacy/Badge"));
    EXPECT_EQ(TextOf("MenuButton/Badge"), "2");
    EXPECT_THAT(OpenedUrls, ElementsAre(deployment.PrivacyPolicyUrl, deployment.TermsOfServiceUrl));
}

TEST_F(SettingsPopupTest, TheOptOutPageOpensOnlyWithAPin) {
    OpenSettings();
    TapAndSettle("Settings/Legal");
    const auto& webView = Resolve<Platform::DesktopWebView>();
    // Taps the button and waits until the web view has closed again, whether or not a page was
    // opened.
    const auto optOut = [&] {
        Tap("LegalPanel/OptOut");
        WaitUntil([&] { return !webView.IsShown(); });
        Settle();
    };

    // This failure is used up by the first attempt, so the second gets its pin.
    Script().HttpFailures.push_back({.PathPart = "/pin", .Status = 400});
    optOut();
    EXPECT_TRUE(OpenedUrls.empty());

    optOut();
    auto& provider = Resolve<IKorvanePackageProvider>();
    const std::string page = Base::Format("{0}app/{1}/player/{2}/ccpa?playerPin=", Resolve<CCPAData>().Url,
                                          provider.AppId(), provider.Kid());
    // The pin differs from run to run, so the test asks for the fixed part followed by at least
    // one more character.
    EXPECT_THAT(OpenedUrls, ElementsAre(testing::AllOf(testing::StartsWith(page), testing::Ne(page))));

    // The label and the presence of the button follow the state at once, while the panel is open.
    Resolve<CCPAData>().SetState(CCPAState::OptedOut);
    EXPECT_EQ(TextOf("LegalPanel/OptOut"), "ENABLE LIMITED DATA SHARING");
    Resolve<CCPAData>().SetState(CCPAState::DontShow);
    EXPECT_FALSE(Find("LegalPanel/OptOut"));
}

TEST_F(SettingsPopupTest, NeitherAppIdNorPinCanChangeWhereTheOptOutLinkLeads) {
    OpenSettings();
    TapAndSettle("Settings/Legal");
    const std::string kid = Base::ToString(Resolve<IKorvanePackageProvider>().Kid());
    // Both ids are set, so the result does not depend on which of them is in use.
    Resolve<DeploymentSettings>().ServiceAppIds = {.Production = "7/x?y", .Development = "7/x?y"};
    Script().HttpFailures.push_back(
        {.PathPart = "/pin",
         .Status = 200,
         .Body = R"({"status_code": 0, "data": {"app_id": 7, "pin": "1 2&to=3#4", "player_id": )" + kid + "}}"});

    Tap("LegalPanel/OptOut");
    WaitUntil([&] { return !OpenedUrls.empty(); }, 5);
    // Each value stays inside its own part of the address. The slash and question mark of the id
    // become %2F and %3F, so they open no new path or query; in the pin, & = and # become %26, %3D
    // and %23, so they add no parameter and cut nothing off.
    EXPECT_THAT(OpenedUrls, ElementsAre(Resolve<CCPAData>().Url + "app/7%2Fx%3Fy/player/" + kid +
                                        "/ccpa?playerPin=1%202%26to%3D3%234"));
}

TEST_F(SettingsPopupTest, TheSideMenuCanBeHiddenWhileItSlidesIn) {
    StartMenu();
    auto& menu = Get("Popups").GetInChildren<HamburgerMenuView>();

    menu.Show();
    // Long enough for the slide to begin, too short for it to end. Hiding then has to take the
    // dimmer away too, or it would go on covering the screen.
    StepSeconds(0.1);
    menu.Hide();
    Settle();
    EXPECT_FALSE(Find("SideMenu") || Find("Dimmer"));

    // The interrupted slide must not keep the menu from being shown again.
    menu.Show();
    Settle();
    EXPECT_TRUE(Find("Dimmer"));
    TapAndSettle("SideMenu/Close");
    EXPECT_FALSE(Find("SideMenu"));
}

}  // namespace

}  // namespace Skerrow::Game::Views
