/*
 * Turns game signals into appearances of one balloon, placed at the pile for throws, calls and
 * results and at the deck for passes. Each handler sets the state and describes a speech; Show
 * queues it as a tween, and Appear fills in the balloon when the delay is over. The state changes
 * at once, before the balloon appears, and a tap counts as a call only while it is
 * LastPlayedCards. The spawned cards outlive the messages that cover them, until the next throw
 * replaces them or a caller extracts them.
 */
#include "ui/table/balloon/BoardBalloonView.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "base/Format.h"
#include "engine/di/Pool.h"
#include "engine/input/Input.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/utilities/UIUtils.h"
#include "game/model/app/TutorialData.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/flow/MoveRequests.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/board/BoardView.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Views::Balloon {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

// A quarter turn about the vertical axis, from which the balloon swings round to face the front.
constexpr Vector3 EdgeOnAngles{0, -90, 0};
constexpr float DepthPerCard = -0.1f;

constexpr float ShakeAngle = 13;
constexpr float ShakeSwingDuration = 0.75f;
constexpr int ShakeLoops = 100;

/// The tooltip points this many half heights of a card above the middle of the row.
constexpr float GuideHeight = 1.5f;
constexpr float GuideFontSize = 40;
// Long enough that the hint stays until the code takes it away.
constexpr float UntilHidden = 2147483648.0f;

// The first turn takes no time and only sets the starting side. The swing ends at the angle it
// began with, so the loops join without a jump; one loop lasts 2 * 0.75 = 1.5.
Engine::Sequence PrepareShakeAnimationOfGuide(Engine::Transform& card) {
    return Engine::Sequence()
        .Append(Tweens::RotateLocal(card, Quaternion::Euler(0, 0, ShakeAngle), 0))
        .Append(Tweens::RotateLocal(card, Quaternion::Euler(0, 0, -ShakeAngle), ShakeSwingDuration))
        .Append(Tweens::RotateLocal(card, Quaternion::Euler(0, 0, ShakeAngle), ShakeSwingDuration));
}

std::string ResultMessage(GameResult result) {
    switch (result) {
        case GameResult::Win: return "YOU WIN";
        case GameResult::Loss: return "YOU LOSE";
        default: return "DRAW";
    }
}

}  // namespace

void BoardBalloonView::Initialize(BoardView& boardView, MyPlayer& player, CardRepresentationView::Pool& pool,
                                  MyUserData& userData, ISkerrowGame& game, SkerrowBoard& board,
                                  TooltipBehaviour& tooltip, TutorialData& tutorialData) {
    _boardView = boardView;
    _player = &player;
    _cardRepresentationPool = &pool;
    _userData = &userData;
    _game = &game;
    _board = &board;
    _tooltip = tooltip;
    _tutorialData = &tutorialData;
    // A tap sends its request with this id, so the latest one is kept here.
    Follow(player.OnTurn, [this](GameState, int turnId) { _turnId = turnId; });
    Object().SetActive(false);
}

void BoardBalloonView::OnSkerrowMove(const GameMoveSignal<SkerrowMove>& signal) {
    ShowSkerrowCallInfo(IsMine(signal.Move.Player), signal.Move.IsClaimCorrect, true);
}

void BoardBalloonView::OnPassMove(const GameMoveSignal<PassMove>& signal) {
    ShowPassInfo(IsMine(signal.Move.Player), true);
}

void BoardBalloonView::OnThrowCardMove(const GameMoveSignal<ThrowCardMove>& signal) {
    const bool mine = IsMine(signal.Move.Player);
    // ShowThrownCardInfo leaves the state alone, so whoever calls it directly shows a throw
    // without making it open to a tap.
    _state = State::LastPlayedCards;
    ShowThrownCardInfo(mine, signal.Move.CardAmount, signal.Move.CardRank);
}

void BoardBalloonView::OnGameOver(const GameOverSignal& signal) {
    // The server can end a game in the middle of a round, with a throw still waiting to be called.
    _state = State::None;
    // Show does this too, but returns before it when the balloon is disabled.
    HideGuideItems();
    // A draw counts as the player's own here, so it appears without the opponent's delay and on
    // the player's sprite.
    Show({.Mine = signal.Result != GameResult::Loss,
          .Position = _boardView->PileSlot().Position(),
          .Message = ResultMessage(signal.Result)});
}

void BoardBalloonView::OnReconnect() {
    if (_board->Pile.IsEmpty()) return Hide(0);
    _state = State::LastPlayedCards;
    // The turn has already passed to the one who must answer the throw, so if that is the
    // opponent, the player threw last.
    const bool threwLast = _game->CurrentPlayer() != _player;
    ShowThrownCardInfo(threwLast, static_cast<int>(_board->LastPlayedCards.size()), _game->CurrentCardRank());
}

void BoardBalloonView::ShowSkerrowCallInfo(bool myTurn, bool claimCorrect, bool isTimed) {
    _state = State::Skerrow;
    Show({myTurn, _boardView->PileSlot().Position(), claimCorrect ? "SKERROW" : "TRUTH", isTimed});
}

void BoardBalloonView::ShowPassInfo(bool myTurn, bool isTimed) {
    _state = State::Pass;
    Show({myTurn, _boardView->DeckSlot().Position(), "PASS", isTimed});
}

void BoardBalloonView::ShowThrownCardInfo(bool myTurn, int cardCount, Rank rank) {
    // Decided now and not inside the callback: Appear activates the object before it calls
    // OnShown, so the test for a hidden balloon would fail there each time.
    const bool guide = !myTurn && !Object().IsActive() && _userData->GamesPlayed.Value() <= GuidedGames &&
                       _tutorialData->State() == TutorialState::Inactive;
    const auto fill = [this, cardCount, rank, guide] {
        SpawnCards(cardCount, rank);
        if (guide) ShowGuideItems(rank);
    };
    Show({.Mine = myTurn, .Position = _boardView->PileSlot().Position(), .OnShown = fill});
}

// The object is switched off only when the shrinking ends. The guide items do not wait for the
// delay but go at once.
void BoardBalloonView::Hide(float delay) {
    _tween = Tweens::Scale(*_look.PivotTransform, Vector3::Zero, AnimationOutDuration)
                 .SetDelay(delay)
                 .OnComplete([this] { Object().SetActive(false); })
                 .Start(*this);
    HideGuideItems();
}

void BoardBalloonView::HideGuideItems() {
    // Outside the inactive state the shaking and the tooltip are left as they are.
    if (_tutorialData->State() != TutorialState::Inactive) return;
    StopShaking();
    _tooltip->Hide();
}

BoardBalloonView::Representations BoardBalloonView::ExtractCurrentCards() {
    // The shaking must end while the list still holds the cards, because StopShaking finds them
    // there to straighten them. Otherwise the tween would go on turning cards that now belong to
    // the caller.
    StopShaking();
    return std::exchange(_spawnedRepresentationCards, {});
}

std::string BoardBalloonView::GetStringOfNumber(int number) {
    constexpr std::array Names{"ONE CARD", "TWO CARDS", "THREE CARDS", "FOUR CARDS"};
    return number >= 1 && number <= std::ssize(Names) ? Names[number - 1] : "";
}

void BoardBalloonView::OnUpdate() {
    // The order keeps the raycast for last, so it runs only on a press while a throw is showing.
    if (_state == State::LastPlayedCards && Engine::Input::PointerDown() && IsUnderPointer()) {
        _player->EndTurn(std::make_shared<SkerrowMoveRequest>(_turnId, *_player));
    }
}

bool BoardBalloonView::IsUnderPointer() const {
    if (UIUtils::IsTouchOverUiElement()) return false;
    const Engine::Ray ray = Engine::Camera::Main().ScreenRay(Engine::Input::PointerPosition());
    // The mask takes in the cards' layers besides the balloon's own, so the ray can also hit a
    // card. Only a hit on this very object counts as a tap on the balloon.
    const auto layers = InputConstants::CardsLayerMask().With(Object().Layer());
    const auto hit = Engine::Raycast(ray, layers, InputConstants::MaxTapDistance);
    return hit && &hit->Collider->Object() == &Object();
}

bool BoardBalloonView::IsMine(const IPlayer& player) const {
    return &player == _player;
}

void BoardBalloonView::Show(const Speech& speech) {
    if (Disabled) return;
    // Whatever comes next, the turn of the throw that the hint names is over; a new throw brings its own. The hint
    // goes without its fade, which would otherwise lie over what the balloon says next.
    _tooltip->Withdraw(this);
    HideGuideItems();
    Engine::Sequence show;
    // The speech is copied into the callback, because the caller's object may be gone by the time
    // it runs.
    show.Append(Tweens::DelayedCall(speech.Mine ? 0 : OpponentMoveDelay, [this, speech] { Appear(speech); }))
        .Append(Tweens::RotateLocal(*_look.PivotTransform, Quaternion::Identity, AnimationInDuration)
                    .SetEase(Engine::Ease::OutElastic));
    // Runs after the swing, and Hide then waits InfoStayDuration. An opponent's pass starts to
    // shrink at 0.25 + 2 + 1 = 3.25, the player's own at 3.
    if (speech.IsTimed) show.AppendCallback([this] { Hide(InfoStayDuration); });
    _tween = show.Start(*this);
}

void BoardBalloonView::Appear(const Speech& speech) {
    Transform().SetPosition(speech.Position);
    Object().SetActive(true);
    // Hide leaves the pivot at scale zero, so the size is restored along with the starting angle.
    _look.PivotTransform->SetLocalScale(Vector3::One).SetLocalEulerAngles(EdgeOnAngles);
    _look.BaseImage->SetSprite(speech.Mine ? _look.PlayerMoveSprite : _look.OpponentMoveSprite);
    _look.CardRepresentationParent->Object().SetActive(speech.Message.empty());
    _look.MessageText->SetText(speech.Message).Object().SetActive(!speech.Message.empty());
    // Comes last, since ShowGuideItems reads the position of the pivot, which must be in its new
    // place by then.
    if (speech.OnShown) speech.OnShown();
}

void BoardBalloonView::SpawnCards(int cardCount, Rank rank) {
    // The previous row goes back to the pool first. Extracting it also stops its shaking, so the
    // cards return upright in their slots.
    for (CardRepresentationView* card : ExtractCurrentCards()) _cardRepresentationPool->Despawn(*card);

    // The count comes from the server, and the pool would grow to any.
    const int count = std::min(cardCount, GameRules::DeckCount);
    for (int index = 0; index < count; ++index) {
        CardRepresentationView& card = *_spawnedRepresentationCards.emplace_back(&_cardRepresentationPool->Spawn());
        card.Transform().SetParent(*_look.CardRepresentationParent, Engine::Keeping::Local);
        card.Bind(rank, index);

        // The slot depends on the whole count as well as the index, so the clamped count is used
        // for both the loop and the arc.
        const PositionAnglePair slot = _look.Arc.GetSlotPosAndAngle(index, count);
        // Gives each card its own depth: the first lies at -0.1 along the forward axis, the third
        // at -0.3.
        card.Transform().SetLocalPosition(slot.Position + Vector3::Forward * ((index + 1) * DepthPerCard));
        card.Transform().SetLocalRotation(slot.Rotation);
    }
}

void BoardBalloonView::ShowGuideItems(Rank rank) {
    // A throw with a count of zero or less spawns nothing, and back() below needs at least one
    // card.
    if (_spawnedRepresentationCards.empty()) return;
    Engine::Sequence shake;
    for (const CardRepresentationView* card : _spawnedRepresentationCards) {
        // Joined rather than appended, so the cards swing together.
        shake.Join(PrepareShakeAnimationOfGuide(card->Transform()));
    }
    _shakeTween = std::move(shake).SetLoops(ShakeLoops).Start(*this);

    const std::string amount = GetStringOfNumber(static_cast<int>(_spawnedRepresentationCards.size()));
    // The height comes from local bounds, so the shaking does not affect it.
    const float height = _spawnedRepresentationCards.back()->GetHeight() * GuideHeight;
    _tooltip->Show(this, {.Text = "OPPONENT THREW " + amount + " AS " + GameRules::RankToString(rank),
                          .Position = _look.PivotTransform->Position() + Transform().Up() * height,
                          .OverrideDuration = UntilHidden,
                          .OverrideFontSize = GuideFontSize});
}

void BoardBalloonView::StopShaking() {
    // Killing the tween leaves the cards at whatever angle they had reached, so each is turned
    // back to its slot. This relies on the list still having the length it was spawned with, since
    // the arc is laid out by count.
    _shakeTween.Kill();
    const int count = static_cast<int>(_spawnedRepresentationCards.size());
    for (int index = 0; index < count; ++index) {
        const Quaternion rest = _look.Arc.GetSlotPosAndAngle(index, count).Rotation;
        _spawnedRepresentationCards[index]->Transform().SetLocalRotation(rest);
    }
}

}  // namespace Skerrow::Game::Views::Balloon
