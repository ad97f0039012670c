/*
 * Builds the settings and what belongs with them: the name, feedback and legal popups, the notice
 * of new terms, and the side menu. Except for the side menu, each is a column popup, whose parts
 * are added straight to the frame's root and stack in the order they are created. Small helpers
 * make the lines and buttons, so that these look alike in each popup. The view component comes
 * last and receives the parts by name.
 */
#include "scenes/meta/popups/SettingsPopups.h"

#include "scenes/meta/popups/PopupParts.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Views;

constexpr float WideCaptionSize = 48;

// The name is used twice, first copied with a suffix for the line and then moved into the toggle,
// so the move has to stay last.
GenericToggle& AddSwitchLine(Parent column, std::string name, Ui::Picture icon, std::string_view caption) {
    Engine::Image& line = Kit::AddPanel(column, name + "Line", Kit::PanelKind::Inset, Line(128));
    Ui::AddIcon(line, "Icon", std::move(icon), Place::At(Anchor::Left, {26, 0}, {88, 88}));
    // The icon ends at 26 + 88 = 114, and the caption starts at 136. The 260 on the right is for
    // the toggle.
    Ui::AddText(line, "Caption", caption, 46, TextStyles::Body, Place::Fill({136, 0, 260, 0}))
        .SetAlignment(Anchor::Left);
    return Kit::AddToggle(line, std::move(name), Place::At(Anchor::Right, {-22, 0}, Kit::ToggleSize));
}

/// A line of buttons that share its width.
Engine::LayoutGroup& AddButtonLine(Parent column) {
    return Ui::AddRow(column, "Buttons", Line(ButtonHeight), {.Spacing = 20});
}

// Two of these fill a line: 380 + 20 + 380 = 780. The caption is set smaller to suit the narrow
// button.
Engine::Button& AddHalfButton(Parent line, std::string name, Ui::Picture icon, std::string_view caption, Tone tone) {
    Engine::Button& button =
        Kit::AddButton(line, std::move(name), std::move(icon), caption, tone, Place::Sized({380, ButtonHeight}));
    Kit::CaptionOf(button).SetFontSize(FontSize::Body);
    return button;
}

// Line sets a height but no width, so the button is as wide as the column lets it be, unlike the
// half and confirm buttons with their fixed widths.
Engine::Button& AddWideButton(Parent column, std::string name, Ui::Picture icon, std::string_view caption, Tone tone) {
    Engine::Button& button =
        Kit::AddButton(column, std::move(name), std::move(icon), caption, tone, Line(ButtonHeight));
    Kit::CaptionOf(button).SetFontSize(WideCaptionSize);
    return button;
}

Engine::Button& AddConfirmButton(Parent column, std::string name, std::string_view caption) {
    return Kit::AddButton(column, std::move(name), caption, Tone::Go, Place::Sized({480, 144}));
}

// Returns the badge's root, so that a caller can hide the whole badge and not just its mark.
Engine::GameObject& AddAlert(Parent button) {
    return Kit::AddBadge(button, "!").Root;
}

}  // namespace

SettingsView& AddSettingsView(Parent parent) {
    const auto [holder, frame] = AddColumnPopup(parent, {.Name = "Settings", .Title = "SETTINGS"});
    // The layout of a column popup is on the root and not on the content, so the parts have to be
    // added here to be stacked.
    Engine::GameObject& column = frame.Root;

    SettingsView::Look look{.Popup = frame.Popup};
    look.SoundToggle = AddSwitchLine(column, "Sound", "icon/sound", "SOUND");
    look.MusicToggle = AddSwitchLine(column, "Music", "icon/music", "MUSIC");
    look.NotificationsToggle = AddSwitchLine(column, "Notifications", "icon/news", "NOTIFICATIONS");

    look.ChangeNameButton = AddWideButton(column, "ChangeName", "icon/edit", "CHANGE NAME", Tone::Gold);
    // Not handed to the view: this alert shows whenever its button does.
    AddAlert(*look.ChangeNameButton);

    Engine::LayoutGroup& upper = AddButtonLine(column);
    look.TutorialButton = AddHalfButton(upper, "Tutorial", "icon/help", "TUTORIAL", Tone::Go);
    look.FeedbackButton = AddHalfButton(upper, "Feedback", "icon/mail", "FEEDBACK", Tone::Accent);

    Engine::LayoutGroup& lower = AddButtonLine(column);
    look.FacebookLoginButton = AddHalfButton(lower, "Login", "icon/friends", "CONNECT", Tone::Blue);
    look.FacebookLogoutButton = AddHalfButton(lower, "Logout", "icon/friends", "LOG OUT", Tone::Warn);
    // Login and logout share one place beside the legal button, and just one of them should show.
    // With both active the line would need 3 * 380 + 2 * 20 = 1180 and not 780, so the popup
    // starts as if logged out.
    look.FacebookLogoutButton->Object().SetActive(false);
    look.LegalButton = AddHalfButton(lower, "Legal", "icon/legal", "LEGAL", Tone::Accent);
    // Kept in the Look, unlike the alert on the name button, so that the view can switch it.
    look.TosPpUpdateBadge = AddAlert(*look.LegalButton);

    look.KidText = Ui::AddText(column, "PlayerId", "", FontSize::Small, TextStyles::Muted, Line(40));
    return holder.AddComponent<SettingsView>(std::move(look));
}

MainScreenNicknameSetterView& AddNicknameSetterView(Parent parent) {
    const auto [holder, frame] = AddColumnPopup(parent, {.Name = "Nickname", .Title = "YOUR NAME"});
    Engine::GameObject& column = frame.Root;
    // Comes after the column is made; AddHost keeps her out of the layout itself.
    AddHost(frame, "merrin/thoughtful");

    Kit::AddBodyText(column, "Prompt", "WHAT SHALL WE CALL YOU?", Line(70), 52);
    Engine::RectTransform& entry = Ui::AddRect(column, "Entry", Line(128));
    // Small enough for the longest name in the widest letters to show whole beside the button.
    Engine::InputField& field =
        Kit::AddInputField(entry, "Field", "", Place::Fill({0, 0, 148, 0}), Kit::Lines::One, FontSize::Body);
    // A square of 128 at the right end. The field stops 148 short of that end, which leaves 20
    // between them.
    Engine::Button& focus = Kit::AddIconButton(entry, "Focus", "icon/edit", Tone::Blue, Place::Right(128));
    Ui::AddParagraph(column, "Rules", "3 TO 12 CHARACTERS.\nYOU CAN CHOOSE ONLY ONCE.", FontSize::Small,
                     TextStyles::Muted, Line(90));

    // The confirm button is created within the initialiser, after the rules were added, and so
    // ends up at the bottom of the column.
    return holder.AddComponent<MainScreenNicknameSetterView>(MainScreenNicknameSetterView::Look{
        .Popup = frame.Popup,
        .NicknameField = field,
        .ConfirmButton = AddConfirmButton(column, "Confirm", "CONFIRM"),
        .FocusButton = focus,
    });
}

FeedbackView& AddFeedbackView(Parent parent) {
    const auto [holder, frame] = AddColumnPopup(parent, {.Name = "FeedbackForm", .Title = "FEEDBACK"});
    Engine::GameObject& column = frame.Root;

    Kit::AddBodyText(column, "Prompt", "FOUND A BUG, OR HAD AN IDEA?\nWE WOULD LOVE TO HEAR IT.", Line(120));
    // The fields and the button are created here in the order of the initialisers, which is also
    // their order on screen. Reordering the members of the Look would therefore rearrange the
    // popup.
    return holder.AddComponent<FeedbackView>(FeedbackView::Look{
        .Popup = frame.Popup,
        .EmailField = Kit::AddInputField(column, "Email", "Your e-mail address", Line(120)),
        .DescField = Kit::AddInputField(column, "Description", "Your message", Line(420), Kit::Lines::Many),
        .SendButton = AddConfirmButton(column, "Send", "SEND"),
    });
}

LegalView& AddLegalView(Parent parent) {
    const auto [holder, frame] = AddColumnPopup(parent, {.Name = "LegalPanel", .Title = "LEGAL"});
    Engine::GameObject& column = frame.Root;

    // These are made ahead of the Look because some are needed twice there: two carry a badge, and
    // the last also gives its caption.
    Engine::Button& terms = AddWideButton(column, "Terms", "icon/legal", "TERMS OF SERVICE", Tone::Accent);
    Engine::Button& privacy = AddWideButton(column, "Privacy", "icon/lock", "PRIVACY POLICY", Tone::Accent);
    Engine::Button& dataRequest = AddWideButton(column, "DataRequest", "icon/mail", "REQUEST MY DATA", Tone::Blue);
    Engine::Button& optOut = AddWideButton(column, "OptOut", "icon/shield", "DO NOT SELL MY INFO", Tone::Blue);

    // The caption of the last button is passed on its own so that the view can reword it. Both
    // badges start hidden, and SetActive hands the object back for the field.
    return holder.AddComponent<LegalView>(LegalView::Look{
        .Popup = frame.Popup,
        .TermsOfServiceButton = terms,
        .PrivacyPolicyButton = privacy,
        .DataRequestButton = dataRequest,
        .DoNotSellMyInfoButton = optOut,
        .DoNotSellMyInfoText = Kit::CaptionOf(optOut),
        .TosBadge = AddAlert(terms).SetActive(false),
        .PpBadge = AddAlert(privacy).SetActive(false),
    });
}

// Cannot be closed and gets no close button, so accepting is the way on that it offers.
TosPpUpdateView& AddTosPpUpdateView(Parent parent) {
    const auto [holder, frame] =
        AddColumnPopup(parent, {.Name = "TermsUpdate", .Title = "NEW TERMS", .Rules = {.Closable = false}});
    Engine::GameObject& column = frame.Root;
    AddHost(frame, "merrin/explaining");

    // Starts empty and goes to the view as its title text, apart from the fixed title on the
    // ribbon.
    Engine::Text& greeting = Ui::AddParagraph(column, "Greeting", "", FontSize::Large, TextStyles::Heading, Line(80));
    Kit::AddBodyText(column, "Notice",
                     "WE HAVE UPDATED OUR TERMS OF SERVICE AND PRIVACY POLICY. PLEASE READ AND ACCEPT THEM TO PLAY ON.",
                     Line(170), 40);

    // The line is created before the Look so that it stands above the accept button, although its
    // own two buttons are added after that one.
    Engine::LayoutGroup& documents = AddButtonLine(column);
    return holder.AddComponent<TosPpUpdateView>(TosPpUpdateView::Look{
        .Popup = frame.Popup,
        .TitleText = greeting,
        .AcceptButton = AddConfirmButton(column, "Accept", "ACCEPT"),
        .TosButton = AddHalfButton(documents, "Terms", "icon/legal", "TERMS", Tone::Accent),
        .PpButton = AddHalfButton(documents, "Privacy", "icon/lock", "PRIVACY", Tone::Accent),
    });
}

// Not a popup with a frame and a holder, but a strip 680 wide along the right edge, with the view
// on the strip itself.
HamburgerMenuView& AddHamburgerMenuView(Parent parent) {
    Engine::RectTransform& root = Ui::AddRect(parent, "SideMenu", Place::Right(680));

    // The panel goes on past the screen's edges, so that no gap opens when it overshoots.
    Kit::AddPanel(root, "Panel", Kit::PanelKind::Dark, Place::Fill({0, -60, -400, -60}));
    // Added after the panel, and so drawn over it; it is centred on the strip and not on the wider
    // panel.
    Ui::AddIcon(root, "Logo", "brand/logo", Place::Center({560, 454}));
    Engine::Button& close = Kit::AddCloseButton(root);
    // Replaces the position that came with the button, and moves it inwards from the edges of the
    // strip.
    close.RectTransform().SetAnchoredPosition({-86, -88});
    return root.Object().AddComponent<HamburgerMenuView>(close);
}

}  // namespace Skerrow::Game::Scenes
