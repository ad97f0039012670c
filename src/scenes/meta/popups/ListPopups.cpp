/*
 * Builds the popups for revenge and for news, together with the rows that their lists show. Both
 * popups are a held frame around a list with a placeholder in its well, and revenge adds a meter
 * and a timer above. Both rows start from the same report of avatar, story and time, and differ in
 * what stands on the right: a button to take revenge, or an icon for the kind of news. The view
 * components are added last, with references to the finished parts.
 */
#include "scenes/meta/popups/ListPopups.h"

#include "scenes/meta/hud/Meters.h"
#include "scenes/meta/popups/PopupParts.h"
#include "scenes/shared/SharedViews.h"
#include "ui/meta/news/NewsEntryView.h"
#include "ui/meta/revenge/RevengeEntryView.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Views;

constexpr Engine::Vector2 PopupSize{980, 1400};
/// Neither list holds a whole number of rows, so the cut one shows that there are more.
constexpr float RowHeight = 186;

/// The picture, the story and the line under it, which leave `reserved` free on the right.
struct Report {
    // AddReport fills these by position, so their order here has to match the order there.
    FacebookTools::Avatar& Avatar;
    Engine::Text& Story;
    Engine::Text& Time;
};

// The story stops 58 above the bottom, which is where the line of the time begins: 18 of margin
// and 40 of height. In a row of 186 that leaves the story 186 - 14 - 58 = 114.
Report AddReport(Engine::GameObject& row, float reserved, const Engine::TextStyle& story,
                 const Engine::TextStyle& time) {
    // Clears the avatar, which ends at 18 + 126 = 144.
    constexpr float Left = 160;
    return {
        AddAvatar(row, "Avatar", Place::At(Anchor::Left, {18, 0}, {126, 126})),
        Ui::AddParagraph(row, "Text", "", 36, story, Place::Fill({Left, 14, reserved, 58})).SetAlignment(Anchor::Left),
        Ui::AddText(row, "Time", "", 30, time, Place::Bottom(40, {Left, 0, reserved, 18})).SetAlignment(Anchor::Left)};
}

}  // namespace

RevengeView& AddRevengeView(Parent parent) {
    const auto [holder, frame] =
        AddHeldPopup(parent, {.Name = "Revenge", .Title = "REVENGE", .Size = PopupSize, .Ribbon = Tone::Warn});

    // Ends 300 short of the right edge. The timer beside it takes up 10 to 240 from that edge, so
    // 60 stays free between the two.
    const IconPlate meter =
        AddIconPlate(frame.Content, "Meter", "icon/revenge", Place::Top(MeterHeight, {56, 16, 300, 0}));
    const IconPlate timer =
        AddIconPlate(frame.Content, "Timer", "icon/clock", Place::At(Anchor::TopRight, {-10, -16}, {230, MeterHeight}));
    // Starts 128 down, below the meter and the timer.
    Engine::ScrollView& list = AddList(frame.Content, Place::Fill({0, 128, 0, 0}));

    // The number of bars comes from the view's own limit, so a change of MaxRevenges carries over
    // to the meter.
    return holder.AddComponent<RevengeView>(RevengeView::Look{
        .Popup = frame.Popup,
        .Meter = FillWithBars(meter, "main/revenge", RevengeView::MaxRevenges),
        .RemainingTimeText = Kit::AddLabel(timer.Plate, "Text", "", FontSize::Body, Place::Fill({70, 0, 24, 0})),
        .List = list,
        .EmptyListPlaceholder = AddPlaceholder(*list.Transform().Parent(), "Empty", "icon/shield",
                                               "ALL QUIET! NOBODY HAS ATTACKED YOUR ISLAND."),
    });
}

void BuildRevengeEntry(Engine::GameObject& row) {
    RowBackground& background = MakeRow(row, "RevengeEntry", RowHeight);
    // The 250 reserved on the right hold the button, which takes 18 + 220 = 238.
    const Report report = AddReport(row, 250, TextStyles::Body, TextStyles::Error);
    Engine::Button& button =
        Kit::AddButton(row, "TakeRevenge", "REVENGE", Tone::Warn, Place::At(Anchor::Right, {-18, 0}, {220, 120}));
    // Replaces the caption's size and place, so that it fills the button up to 18 from the sides
    // and the bottom.
    Kit::CaptionOf(button).SetFontSize(40).RectTransform().Place(Place::Fill({18, 0, 18, 18}));

    row.AddComponent<RevengeEntryView>(
        RevengeEntryView::Look{background, report.Avatar, report.Story, report.Time, button});
}

NewsView& AddNewsView(Parent parent) {
    const auto [holder, frame] =
        AddHeldPopup(parent, {.Name = "News", .Title = "NEWS", .Size = PopupSize, .Ribbon = Tone::Blue});
    // Nothing stands above this list, so it takes the whole content.
    Engine::ScrollView& list = AddList(frame.Content, Place::Fill());
    return holder.AddComponent<NewsView>(NewsView::Look{
        .Popup = frame.Popup,
        .List = list,
        .ListPlaceholder =
            AddPlaceholder(*list.Transform().Parent(), "Empty", "icon/news", "NO NEWS YET.\nCOME BACK LATER!"),
    });
}

void BuildNewsEntry(Engine::GameObject& row) {
    // Dark, for the bright colours of names and amounts.
    RowBackground& background = MakeRow(row, "NewsEntry", RowHeight);
    background.SetColor(Palette::Night);
    // The 150 reserved on the right hold the icon, which takes 26 + 108 = 134.
    const Report report = AddReport(row, 150, {.Fill = Engine::Color::White}, {.Fill = Palette::Grey});
    // Starts without a picture; the view gets the sprites by type of news and picks the one to
    // show. The extra text is a child of this icon, centred near its bottom right corner.
    Engine::Image& icon = Ui::AddIcon(row, "Type", {}, Place::At(Anchor::Right, {-26, 0}, {108, 108}));
    const auto sprite = [](const char* key) { return Ui::Picture(key).Sprite; };

    row.AddComponent<NewsEntryView>(NewsEntryView::Look{
        .Background = background,
        .Avatar = report.Avatar,
        .Text = report.Story,
        .DateText = report.Time,
        .NewsTypeImage = icon,
        .NewsTypeSprites = {{{NewsType::Attack, sprite("icon/attack")},
                             {NewsType::Revenge, sprite("icon/revenge")},
                             {NewsType::Raid, sprite("icon/raid")},
                             {NewsType::InviteReward, sprite("icon/start")}}},
        .AdditionalInfo = Ui::AddText(icon, "Extra", "", 48, TextStyles::Gold,
                                      Place::Around(Anchor::BottomRight, {-22, 14}, {80, 56})),
    });
}

}  // namespace Skerrow::Game::Scenes
