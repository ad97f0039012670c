/*
 * Runs the quick chat: the toggle slides a panel open, a choice in it closes the panel and fires
 * its id on the signal bus, and EmojiResponse later draws a balloon on the side that the sender's
 * id picks. Nothing is drawn at the moment of the choice. Opening and closing share one tween
 * slot, so each replaces the other, while each side has its own slot and the two balloons run
 * independently. Initialize must come first, because requests and responses use the pointers it
 * stores.
 */
#include "ui/table/chat/ChatView.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Views::UI::Chat {
namespace {

using Engine::Vector3;
namespace Tweens = Engine::Tweens;

// Indexed by id minus PictureAmount: id 4 gives the first text and id 9 the last, so there must be
// as many texts as ids that IsStaticText accepts.
constexpr std::array StaticMessageText{"GOOD LUCK!", "THANKS!", "LIAR!", "WELL PLAYED!", "COMEBACK!", "GOOD GAME!"};

constexpr float ScaleDuration = 0.2f;
constexpr float OpenDuration = 0.4f;
constexpr float CloseDuration = 0.2f;
constexpr float FloodGuardDuration = 3;

constexpr float TextHeight = 100;
constexpr float TextStayDuration = 3;
constexpr float PictureHeight = 144;
constexpr float PictureStayDuration = 2.5f;

void Clear(const ChatView::Side& side) {
    side.Text->SetText("");
    for (const auto& emoji : side.Emojis) emoji->SetActive(false);
}

}  // namespace

void ChatView::Initialize(MyUserData& myData, TutorialData& tutorialData, Engine::SignalBus& signalBus,
                          LoadingData& loadingData) {
    _myData = &myData;
    _tutorialData = &tutorialData;
    _bus = &signalBus;
    Clear(_look.Mine);
    Clear(_look.Opponent);
    _look.ChatArea->Object().SetActive(false);

    Follow(loadingData.OnLoadingStateChange, [this](LoadingState state) { OnLoadingStateChange(state); });
    Follow(_look.Toggle->OnClick, [this] { ToggleChatArea(); });
    if (_look.OffClickDetector) Follow(_look.OffClickDetector->OnOffClick, [this] { Hide(); });
    for (int id = 0; id < std::ssize(_look.Choices); ++id) {
        Follow(_look.Choices[id]->OnClick, [this, id] { SendEmojiRequest(id); });
    }
}

void ChatView::ToggleChatArea() {
    // Switched on before the slide so that the movement is seen. Filling the slot below ends a
    // close that is still running, whose completion would switch the panel off again.
    _look.ChatArea->Object().SetActive(true);
    _panelTween = Engine::Sequence()
                      .Append(Tweens::MoveAnchored(*_look.ChatArea, Engine::Axis::Y, 0, OpenDuration))
                      .Join(Tweens::Scale(_look.Toggle->Transform(), Vector3::Zero, ScaleDuration))
                      .Start(*this);
}

void ChatView::Hide() {
    // A panel that is still sliding shut counts as active, so a second call then starts the close
    // anew.
    if (!_look.ChatArea->Object().IsActive()) return;
    _panelTween = Engine::Sequence()
                      .Append(Tweens::MoveAnchored(*_look.ChatArea, Engine::Axis::Y, ClosedY, CloseDuration))
                      .Join(Tweens::Scale(_look.Toggle->Transform(), Vector3::One, ScaleDuration))
                      .OnComplete([this] { _look.ChatArea->Object().SetActive(false); })
                      .Start(*this);
}

void ChatView::SendEmojiRequest(int emojiId) {
    Hide();
    _look.Toggle->SetInteractable(false);
    // The toggle stays locked for 3 seconds, whether or not an answer arrives, which limits how
    // fast choices can follow each other.
    Tweens::DelayedCall(FloodGuardDuration, [this] { EnableToggle(); }).Start(*this);
    _bus->Fire(EmojiRequestSignal{emojiId});
}

void ChatView::EnableToggle() {
    _look.Toggle->SetInteractable(true);
}

void ChatView::EmojiResponse(const EmojiResponseSignal& signal) {
    // Valid ids run from 0 to 9. Without this check -1 would index outside Emojis, and 10 would
    // make GetStaticText throw.
    if (signal.EmojiId < 0 || signal.EmojiId >= EmojiAmount) return;
    const bool isMine = signal.SenderUid == _myData->UserId;
    const Side& side = isMine ? _look.Mine : _look.Opponent;
    Engine::OwnedTween& popUp = isMine ? _myPopUp : _opponentPopUp;
    // The balloon holds both the text and the pictures, so what the last choice left must go
    // before the new one is shown.
    Clear(side);
    if (IsStaticText(signal.EmojiId)) {
        ShowTextBalloon(signal.EmojiId, side, popUp);
    } else {
        ShowEmojiBalloon(signal.EmojiId, side, popUp);
    }
}

std::string_view ChatView::GetStaticText(int id) {
    return StaticMessageText.at(id - PictureAmount);
}

void ChatView::OnLoadingStateChange(LoadingState state) {
    if (state == LoadingState::LoadingInitiating) return MakePassive();
    Object().SetActive(true);
    // Decided anew at each loading change other than LoadingInitiating; while a tutorial is on,
    // the chat is active but cannot be opened from its toggle.
    _look.Toggle->Object().SetActive(_tutorialData->State() == TutorialState::Inactive);
}

void ChatView::MakePassive() {
    Object().SetActive(false);
    Clear(_look.Mine);
    Clear(_look.Opponent);
}

void ChatView::ShowTextBalloon(int emojiId, const Side& side, Engine::OwnedTween& popUp) {
    side.Text->SetText(GetStaticText(emojiId));
    PopUp(side, popUp, TextHeight, TextStayDuration);
}

void ChatView::ShowEmojiBalloon(int emojiId, const Side& side, Engine::OwnedTween& popUp) {
    side.Emojis[emojiId]->SetActive(true).Transform().SetLocalScale({EmojiScale, EmojiScale, 1});
    PopUp(side, popUp, PictureHeight, PictureStayDuration);
}

// Assigning the slot ends the side's earlier pop-up, whose shrink and clear would otherwise cut this one short.
void ChatView::PopUp(const Side& side, Engine::OwnedTween& popUp, float height, float stayDuration) {
    side.Area->SetHeight(height);
    // A text takes 0.2 + 3 + 0.2 = 3.4 seconds in all, a picture 2.9. The completion keeps a
    // reference to the side, which must therefore be a member of _look and not a temporary.
    popUp = Engine::Sequence()
                .Append(Tweens::Scale(*side.Balloon, Vector3::One, ScaleDuration))
                .AppendInterval(stayDuration)
                .Append(Tweens::Scale(*side.Balloon, Vector3::Zero, ScaleDuration))
                .OnComplete([&side] { Clear(side); })
                .Start(*this);
}

}  // namespace Skerrow::Game::Views::UI::Chat
