/*
 * Builds the popup that invites friends and the one that offers a start for watching a video. Both
 * open a column popup, fill its root from top to bottom, so that the order of the calls is the
 * order on screen, and then put the view on the holder, which comes back to the caller. The view
 * is added last because it is given references to parts that must exist by then.
 */
#include "scenes/meta/popups/StartPopups.h"

#include "base/Format.h"
#include "scenes/meta/popups/PopupParts.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Views;

struct Channel {
    ShareTarget Target;
    const char* Icon;
    const char* Caption;
};

// The order here is the order of the buttons in the row. Five cells of 156 with four gaps of 4
// take 796 of the popup's 960; a sixth would bring that to 956, before the margins.
constexpr Channel Channels[] = {
    {ShareTarget::WhatsApp, "icon/share-whatsapp", "WhatsApp"},
    {ShareTarget::Messenger, "icon/share-messenger", "Messenger"},
    {ShareTarget::Sms, "icon/share-sms", "Message"},
    {ShareTarget::Twitter, "icon/share-twitter", "Twitter"},
    {ShareTarget::Other, "icon/share-other", "More"},
};

Engine::Button& AddShareButton(Parent row, const Channel& channel) {
    // The cell is 180 high: the picture takes 136 at the top and the caption 40 at the bottom,
    // which leaves 4 between them.
    Engine::RectTransform& cell = Ui::AddRect(row, "Channel", Place::Sized({156, 180}));
    Ui::AddText(cell, "Caption", channel.Caption, 30, TextStyles::Body, Place::Bottom(40));
    return Kit::AddPictureButton(cell, Base::ToString(channel.Target), channel.Icon,
                                 Place::At(Anchor::Top, {}, {136, 136}));
}

/// A shining start with its amount.
Engine::GameObject& AddStartPrize(Parent column, std::string_view amount) {
    Engine::RectTransform& prize = Ui::AddRect(column, "Prize", Line(300));
    AddShiningIcon(prize, "icon/start", 220);
    Ui::AddText(prize, "Amount", amount, FontSize::Huge, TextStyles::Gold, Place::Center({180, 110}, {120, -70}));
    return prize.Object();
}

}  // namespace

InviteView& AddInviteView(Parent parent) {
    const auto [holder, frame] =
        AddColumnPopup(parent, {.Name = "Invite", .Title = "INVITE FRIENDS", .Size = {960, 0}});
    Engine::GameObject& column = frame.Root;

    InviteView::Look look{.Popup = frame.Popup, .TitleText = frame.Title};
    Engine::RectTransform& together = Ui::AddRect(column, "Together", Line(440));
    AddShiningIcon(together, "icon/friends", 220, {0, 70});
    Kit::AddBodyText(together, "Text", "PLAY WITH YOUR FRIENDS, AND GET STARTS FOR EACH ONE WHO JOINS!",
                     Place::Bottom(120));
    // The view gets the whole block, icon and words together, so that both can be shown or hidden
    // as one.
    look.StartText = together.Object();

    look.StartIconDescription = AddStartPrize(column, "+5");
    look.RewardText =
        Kit::AddBodyText(column, "Reward", "GET 5 STARTS FOR EVERY FRIEND WHO JOINS THROUGH YOUR LINK!", Line(120))
            .Object();

    Engine::Image& well = Kit::AddPanel(column, "Well", Kit::PanelKind::Inset, Line(224));
    Engine::LayoutGroup& row = Ui::AddRow(well, "Channels", Place::Fill(), {.Spacing = 4});
    // The buttons are filed under their targets, so a target listed twice would leave its first
    // button in the row but unknown to the view.
    for (const Channel& channel : Channels) look.ShareButtons[channel.Target] = AddShareButton(row, channel);
    return holder.AddComponent<InviteView>(std::move(look));
}

AdRewardEnergyView& AddAdRewardEnergyView(Parent parent) {
    const auto [holder, frame] =
        AddColumnPopup(parent, {.Name = "EnergyAd", .Title = "FREE START", .Size = {860, 0}, .Ribbon = Tone::Gold});
    Engine::GameObject& column = frame.Root;

    AddStartPrize(column, "+1");
    Ui::AddText(column, "Banner", "RUNNING LOW?", FontSize::Large, TextStyles::Heading, Line(64));
    Kit::AddBodyText(column, "Offer", "WATCH A SHORT VIDEO AND GET ONE MORE START.", Line(120));
    Engine::Button& watch = Kit::AddButton(column, "Watch", "icon/video", "WATCH", Tone::Go, Place::Sized({480, 144}));
    return holder.AddComponent<AdRewardEnergyView>(frame.Popup, watch);
}

}  // namespace Skerrow::Game::Scenes
