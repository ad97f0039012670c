/*
 * Builds the chat: a button, a speech balloon for each player and a panel of choices. A choice and
 * a picture in a balloon are both found by the id of the message, so the order in which they are
 * stored is part of the contract with ChatView. AddChat collects the parts in a Look and adds the
 * view last, when the Look is complete.
 */
#include "scenes/table/ChatLook.h"

#include <utility>

#include "scenes/kit/Kit.h"
#include "scenes/table/ControlLooks.h"
#include "scenes/table/PlateLooks.h"
#include "ui/table/chat/ChatView.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::Vector2;

// The index is the id of the picture, for the balloons and for the panel alike. A larger
// PictureAmount needs more keys here, or the new entries would be null.
constexpr std::array<const char*, ChatView::PictureAmount> EmojiKeys{"table/emoji-annoyed", "table/emoji-happy",
                                                                     "table/emoji-sad", "table/emoji-thumbs-up"};

/// Pale forms of the colours that the table's balloon has for the two players.
constexpr Engine::Color MyColor = Engine::Color::FromHex(0xBFE2FF);
constexpr Engine::Color OpponentColor = Engine::Color::FromHex(0xFFE0BD);

enum class Speaker { Me, Opponent };

/// The placement is that of the tail's tip. The balloon hangs from there, where it covers none of the controls.
ChatView::Side AddSide(Parent parent, std::string name, const Placement& tip, Speaker speaker) {
    constexpr Vector2 TipToCorner{-38, -30};
    const bool isMine = speaker == Speaker::Me;
    // The opponent's balloon is the same layout with x reversed: its corner is the right one, at
    // (38, -30) from the tip instead of (-38, -30).
    const Vector2 mirror{isMine ? 1.0f : -1.0f, 1};
    const Anchor corner = isMine ? Anchor::TopLeft : Anchor::TopRight;

    Engine::RectTransform& balloon = Ui::AddRect(parent, std::move(name), tip);
    // At scale zero the balloon cannot be seen. Its origin is the tip of the tail, so it grows out
    // of that point.
    balloon.Transform().SetLocalScale(Engine::Vector3::Zero);
    Engine::RectTransform& area = Ui::AddRect(balloon, "Area", Place::At(corner, TipToCorner * mirror, {300, 100}));

    // The negative inset lets the shape reach 32 beyond the area, so that the tail takes no room
    // from the text.
    const Engine::Insets withTail{0, -32, 0, 0};
    Engine::Image& shape = Ui::AddImage(area, "Shape", "table/chat-balloon", Place::Fill(withTail));
    shape.SetColor(isMine ? MyColor : OpponentColor);
    // The art is flipped top to bottom for both speakers, and left to right for the opponent. Only
    // the shape is flipped, because a scale on the area would mirror the text too. Taps go through
    // it to what lies below.
    shape.SetBlocksPointer(false).Transform().SetLocalScale({mirror.X, -1, 1});

    ChatView::Side side{balloon.Transform(), area,
                        Ui::AddText(area, "Text", "", FontSize::Body, TextStyles::Body, Place::Fill({24, 0}))};
    // Divided by the scale, so that a picture measures 120 when it is shown at EmojiScale.
    const Placement picture = Place::Center(Vector2::One * 120 / ChatView::EmojiScale);
    for (int id = 0; id < ChatView::PictureAmount; ++id) {
        side.Emojis[id] = Ui::AddIcon(area, "Emoji" + std::to_string(id), EmojiKeys[id], picture).Object();
    }
    return side;
}

/// The pictures in one row, and the texts in two below it.
Engine::Button& AddChoice(Engine::Image& panel, int id) {
    const std::string name = "Choice" + std::to_string(id);
    if (!ChatView::IsStaticText(id)) {
        // Centres four pictures, at x -330, -110, 110 and 330.
        const Vector2 point{(id - 1.5f) * 220, -104};
        return Kit::AddPictureButton(panel, name, EmojiKeys[id], Place::Around(Anchor::Top, point, {144, 144}));
    }
    const int column = (id - ChatView::PictureAmount) % 3;
    const int row = (id - ChatView::PictureAmount) / 3;
    // Three columns, 326 apart. With four pictures, id 4 is the first text, at (-326, -252), and
    // id 8 is in column 1 of row 1, at (0, -384).
    const Vector2 point{(column - 1) * 326.0f, -252 - row * 132.0f};
    Engine::Button& button = Kit::AddButton(panel, name, ChatView::GetStaticText(id), Tone::Blue,
                                            Place::Around(Anchor::Top, point, {314, 122}));
    Kit::CaptionOf(button).SetFontSize(40);
    return button;
}

}  // namespace

ChatView& AddChat(Parent parent) {
    Engine::RectTransform& chat = Ui::AddRect(parent, "Chat");
    ChatView::Look look{
        .Toggle = Kit::AddIconButton(chat, "ChatButton", "icon/chat", Tone::Blue,
                                     AboveFan({ButtonRowSideX, ButtonRowY}, {136, 136})),
        .Mine = AddSide(chat, "MyChatBalloon", AboveFan({-50 - ButtonRowSideX, ButtonRowY - 44}, {}), Speaker::Me),
        .Opponent = AddSide(chat, "OpponentChatBalloon",
                            Place::Around(Anchor::Top, OpponentPortraitPoint - Vector2{60, 56}, {}), Speaker::Opponent),
    };

    // Its lower corners stay below the edge of the screen.
    const Placement closed{.AnchorMin = {0.5f, 0},
                           .AnchorMax = {0.5f, 0},
                           .Pivot = {0.5f, 0.12f},
                           .Position = {0, ChatView::ClosedY},
                           .SizeDelta = {1080, 550}};
    // The pivot is at 0.12 of the height of 550, so 66 units of the panel are below the point that
    // ClosedY places.
    Engine::Image& panel = Kit::AddPanel(chat, "ChatPanel", Kit::PanelKind::Paper, closed);
    look.ChatArea = panel.RectTransform();
    look.OffClickDetector = panel.Object().AddComponent<OffClickDetector>();
    // Added in the order of the ids, so the index of a button in `Choices` is the id that it
    // stands for.
    for (int id = 0; id < ChatView::EmojiAmount; ++id) look.Choices.push_back(AddChoice(panel, id));
    return chat.Object().AddComponent<ChatView>(std::move(look));
}

}  // namespace Skerrow::Game::Scenes
