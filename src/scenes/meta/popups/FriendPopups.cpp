/*
 * Builds the leaderboard popup, the row its list is made of, and the notification that a challenge
 * has come in. The builders put objects into the tree and note them in a view's Look; the view
 * component is added last and takes the Look over, so it starts out with its parts in place. The
 * leaderboard gathers its Look in steps, first the board and then the footer, which also sets
 * their order in the column. Its badge sits on the button that opens the popup, outside the popup
 * itself.
 */
#include "scenes/meta/popups/FriendPopups.h"

#include "scenes/meta/popups/PopupParts.h"
#include "scenes/shared/SharedViews.h"
#include "ui/meta/friends/LeaderboardEntryView.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Views;

// Serves both as the height of the tabs and as the top inset of the list, so that the list begins
// where the tabs end.
constexpr float TabHeight = 104;

// Gives back the text and not the line it stands in. Callers who want the whole line, with its
// icon, climb one step to the text's parent, so the text has to stay a direct child of the
// heading.
Engine::Text& AddHeading(const Engine::ScrollView& list, std::string name, Ui::Picture icon, std::string_view text) {
    Engine::RectTransform& heading = Ui::AddRect(list.Content(), std::move(name), Place::Sized({0, 80}));
    Ui::AddIcon(heading, "Icon", std::move(icon), Place::At(Anchor::Left, {20, -2}, {50, 50}));
    // The icon ends at 20 + 50 = 70, and the text starts at 82, which leaves 12 between them.
    return Ui::AddText(heading, "Text", text, 40, TextStyles::Heading, Place::Fill({82, 4, 0, 0}))
        .SetAlignment(Anchor::Left);
}

// The headings go into the content of the list and scroll with the rows, while the tabs stay where
// they are above it.
void AddBoard(Parent column, LeaderboardView::Look& look) {
    Engine::RectTransform& board = Ui::AddRect(column, "Board");
    look.Tabs = Kit::AddTabs(board, "Tabs", {"FRIENDS", "COUNTRY", "GLOBAL"}, Place::Top(TabHeight, {30, 0}));
    look.List = AddList(board, Place::Fill({0, TabHeight, 0, 0}));

    // Climbs from the text to its heading, so that the field stands for the icon and the text
    // together.
    look.ComingSoonText =
        AddHeading(*look.List, "ComingSoon", "icon/hammer", "FULL RANKING COMING SOON").Transform().Parent()->Object();
    look.OnlineFriendCountText = AddHeading(*look.List, "OnlineCount", "main/online", "");
    // The text and its line are both kept: the one to write the count into, the other to show or
    // hide as a whole.
    look.OnlineCountArea = look.OnlineFriendCountText->Transform().Parent()->Object();
    look.SeparatorArea = AddHeading(*look.List, "Separator", "icon/trophy", "RANKING").Transform().Parent()->Object();

    // The parent of the list is its well. A placeholder put there neither takes a place among the
    // rows nor scrolls away with them; 160 below the middle, it stays clear of the headings at the
    // top.
    const Engine::Transform& well = *look.List->Transform().Parent();
    look.NoFriendArea =
        AddPlaceholder(well, "NoFriends", "icon/friends", "NO FRIENDS HERE YET.\nINVITE SOME!", {0, -160});
}

// Builds the parts for different states side by side and leaves it to the view to choose among
// them. The loading text starts empty and is kept as a text, whereas the invitation to connect has
// fixed words and is kept as an object.
void AddFooter(Parent column, LeaderboardView::Look& look) {
    look.LoadingText = Ui::AddText(column, "Loading", "", 38, TextStyles::Heading, Line(46));
    look.ConnectInviteText =
        Ui::AddText(column, "ConnectInvite", "CONNECT TO FIND YOUR FRIENDS!", 38, TextStyles::Body, Line(46)).Object();

    Engine::LayoutGroup& buttons = Ui::AddRow(column, "Buttons", Line(ButtonHeight), {.Spacing = 20});
    // The return type is deduced, which drops references, so the button's address is returned to
    // reach the button itself and not a copy.
    const auto addButton = [&buttons](std::string name, const char* icon, const char* caption, Tone tone, float width) {
        return &Kit::AddButton(buttons, std::move(name), icon, caption, tone, Place::Sized({width, ButtonHeight}));
    };
    // The row has room for the login and the small invite button, 440 + 20 + 380 = 840, or for the
    // large one alone at 640. The three together would need 1500 in a popup 980 wide.
    look.FacebookLoginButton = addButton("Login", "icon/friends", "CONNECT", Tone::Blue, 440);
    look.InviteButton = addButton("InviteSmall", "icon/plus", "INVITE", Tone::Go, 380);
    look.InviteButtonLarge = addButton("InviteLarge", "icon/plus", "INVITE FRIENDS", Tone::Go, 640);
}

// The medal and the number share one square, with the number added later and so drawn on top. The
// negative inset lets the medal reach 6 past each side: 76 + 12 = 88.
void AddPlace(Parent line, LeaderboardEntryView::Look& look) {
    const auto medal = [](const char* key) { return Ui::Picture(key).Sprite; };
    Engine::RectTransform& place = Ui::AddRect(line, "Place", Place::Sized({76, 76}));
    look.Place = place.Object();
    look.Medal = Ui::AddIcon(place, "Medal", {}, Place::Fill(-6));
    // The keys are places counted from 1. Fourth place and below have no entry, and the medal icon
    // itself starts without a picture.
    look.Medals = {{{1, medal("icon/medal-1")}, {2, medal("icon/medal-2")}, {3, medal("icon/medal-3")}}};
    look.PlaceText = Ui::AddText(place, "Number", "", 48, TextStyles::Muted);
}

// The lines overlap by 10 so that they fit the row: the name and one status take 78 + 38 - 10 =
// 106, and even with both statuses it is 134 of the 144 available.
void AddNameAndStatus(Parent line, LeaderboardEntryView::Look& look) {
    Engine::RectTransform& area = Ui::AddRect(line, "Names");
    Engine::LayoutGroup& column = Ui::AddColumn(area, "Lines", Place::Fill(), {.Spacing = -10});
    const auto addStatus = [&column](std::string name, std::string_view text, const Engine::TextStyle& style) {
        return &Ui::AddText(column, std::move(name), text, 30, style, Line(38)).SetAlignment(Anchor::Left).Object();
    };
    look.NameText = Kit::AddBodyText(column, "Name", "", Line(78)).SetAlignment(Anchor::Left);
    look.PlayingStatus = addStatus("Playing", "IN A GAME", TextStyles::Heading);
    look.WaitingFriendText = addStatus("Waiting", "WAITING...", TextStyles::Body);
}

}  // namespace

LeaderboardView& AddLeaderboardView(Parent parent, Engine::Button& openButton) {
    const auto [holder, frame] = AddHeldPopup(
        parent, {.Name = "Leaderboard", .Title = "LEADERBOARD", .Size = {980, 1600}, .Rules = {.Closable = false}});
    // Turns the content into a column, which the board, the footer's texts and the row of buttons
    // then join in the order they are added.
    frame.Content.Object().AddComponent<Engine::LayoutGroup>(Engine::Axis::Y, Engine::LayoutOptions{.Spacing = 16});

    // The badge belongs to the opening button, so the count can be seen while the popup is closed.
    // Its usual picture is swapped for the one that means online.
    const Kit::Badge badge = Kit::AddBadge(openButton);
    badge.Root.GetComponent<Engine::Image>().SetSprite(Ui::Picture("main/badge-online").Sprite);

    // Sets what is known so far; AddBoard and AddFooter fill in the rest, and must both run before
    // the Look is moved into the view.
    LeaderboardView::Look look{.Popup = frame.Popup,
                               .CloseButton = Kit::AddCloseButton(frame.Root),
                               .LeaderboardButton = openButton,
                               .OnlineFriendCountTextMenuBadge = badge.Count};
    AddBoard(frame.Content, look);
    AddFooter(frame.Content, look);
    return holder.AddComponent<LeaderboardView>(std::move(look));
}

// Turns a bare object into one row. The parts stand from left to right in the order they are added
// here, so moving a call moves its part.
void BuildLeaderboardEntry(Engine::GameObject& row) {
    LeaderboardEntryView::Look look{.Background = MakeRow(row, "LeaderboardEntry", 144)};
    Engine::LayoutGroup& line = Ui::AddRow(row, "Line", Place::Fill(), {.Spacing = 14, .Padding = {18, 0}});

    AddPlace(line, look);
    look.Avatar = AddAvatar(line, "Avatar", Place::Sized({116, 116}));
    // A child of the avatar, so it goes where the avatar goes. It hangs 4 past the right edge and
    // 2 below the bottom one.
    look.OnlineIndicator =
        Ui::AddIcon(*look.Avatar, "Online", "main/online", Place::At(Anchor::BottomRight, {4, -2}, {44, 44})).Object();
    AddNameAndStatus(line, look);

    Engine::RectTransform& stars = Ui::AddRect(line, "Stars", Place::Sized({146, 64}));
    Ui::AddIcon(stars, "Icon", "icon/star", Place::Left(64));
    look.StarAmountText = Ui::AddText(stars, "Amount", "", FontSize::Body, TextStyles::Body, Place::Fill({70, 0, 0, 0}))
                              .SetAlignment(Anchor::Left);

    // The three challenge buttons share one size, so that changing one for another does not shift
    // the rest of the line.
    constexpr Engine::Vector2 ButtonSize{176, 120};
    look.SendChallenge = Kit::AddButton(line, "SendChallenge", "PLAY", Tone::Go, Place::Sized(ButtonSize));
    look.CancelChallenge =
        Kit::AddButton(line, "CancelChallenge", "icon/close", "", Tone::Warn, Place::Sized(ButtonSize));
    // Wears the same caption as the button that sends a challenge, but is grey and takes no
    // presses.
    look.PassiveChallenge = Kit::AddButton(line, "PassiveChallenge", "PLAY", Tone::Grey, Place::Sized(ButtonSize));
    look.PassiveChallenge->SetInteractable(false);
    row.AddComponent<LeaderboardEntryView>(std::move(look));
}

// Makes its holder by hand, since AddHeldPopup would build a popup and this is a notification that
// drops in and does not dim the game behind it.
ChallengeInvitationView& AddChallengeInvitationView(Parent parent) {
    Engine::GameObject& holder = Ui::AddRect(parent, "ChallengeView").Object();
    const Kit::PopupFrame frame =
        Kit::AddDropNotification(holder, "Challenge", {1040, 456}, {.Closable = false, .Dims = false});
    Engine::RectTransform& content = frame.Content;

    Ui::AddIcon(content, "Swords", "icon/challenge", Place::At(Anchor::TopRight, {-16, -34}, {140, 140}));
    // The insets keep clear of the neighbours: the avatar ends at 8 + 184 = 192 on the left, the
    // swords take 16 + 140 = 156 on the right, and the name above ends at 36 + 80 = 116, where
    // this line starts.
    Ui::AddText(content, "Message", "CHALLENGES YOU TO A GAME!", 40, TextStyles::Body,
                Place::Top(56, {220, 116, 170, 0}))
        .SetAlignment(Anchor::Left);
    // Two of these take 940 of the 1040, and the rest is left for the gap between them and the
    // frame.
    const Engine::Vector2 buttonSize{470, 148};

    return holder.AddComponent<ChallengeInvitationView>(ChallengeInvitationView::Look{
        .Popup = frame.Popup,
        .NicknameText =
            Ui::AddText(content, "Name", "", FontSize::Title, TextStyles::Heading, Place::Top(80, {220, 36, 170, 0}))
                .SetAlignment(Anchor::Left),
        .Avatar = AddAvatar(content, "Avatar", Place::At(Anchor::TopLeft, {8, -12}, {184, 184})),
        .AcceptButton =
            Kit::AddButton(content, "Accept", "ACCEPT", Tone::Go, Place::At(Anchor::BottomRight, {}, buttonSize)),
        .CancelButton =
            Kit::AddButton(content, "Decline", "DECLINE", Tone::Warn, Place::At(Anchor::BottomLeft, {}, buttonSize)),
    });
}

}  // namespace Skerrow::Game::Scenes
