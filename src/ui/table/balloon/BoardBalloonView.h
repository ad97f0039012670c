#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/model/signals/GameSignals.h"
#include "ui/table/balloon/CardRepresentationView.h"
#include "ui/toolkit/radial/RadialPlacer.h"

namespace Skerrow::Game::Views::Balloon {

/// The table's speech bubble: it shows each throw, call and pass, and the result. Tapping a throw in it calls it.
class BoardBalloonView : public Engine::Component {
public:
    static constexpr float OpponentMoveDelay = 0.25f;
    static constexpr float AnimationInDuration = 2;
    static constexpr float AnimationOutDuration = 0.25f;
    static constexpr float InfoStayDuration = 1;

    /// None of them is null.
    using Representations = std::vector<CardRepresentationView*>;

    struct Look {
        /// What swings and shrinks; the view's own object, which has the collider, only moves.
        Engine::Handle<Engine::Transform> PivotTransform;
        Engine::Handle<Engine::SpriteRenderer> BaseImage;
        Engine::Sprite PlayerMoveSprite;
        Engine::Sprite OpponentMoveSprite;
        /// The row of cards and the message take turns.
        Engine::Handle<Engine::Transform> CardRepresentationParent;
        Engine::Handle<Engine::Text> MessageText;
        /// In the space of the row.
        RadialPlacer Arc;
    };

    explicit BoardBalloonView(Look look) : _look(std::move(look)) {}
    void Initialize(BoardView& boardView, MyPlayer& player, CardRepresentationView::Pool& pool, MyUserData& userData,
                    ISkerrowGame& game, SkerrowBoard& board, TooltipBehaviour& tooltip, TutorialData& tutorialData);

    void OnSkerrowMove(const GameMoveSignal<SkerrowMove>& signal);
    void OnPassMove(const GameMoveSignal<PassMove>& signal);
    void OnThrowCardMove(const GameMoveSignal<ThrowCardMove>& signal);
    void OnGameOver(const GameOverSignal& signal);
    void OnReconnect();

    // `myTurn` says whose move is shown. A timed message goes by itself.
    void ShowSkerrowCallInfo(bool myTurn, bool claimCorrect, bool isTimed);
    void ShowPassInfo(bool myTurn, bool isTimed);
    void ShowThrownCardInfo(bool myTurn, int cardCount, Rank rank);
    void Hide(float delay);
    /// Ends the shaking and the tooltip with which a new player is shown the opponent's throw.
    void HideGuideItems();

    /// The cards of the last throw, which stay while a message shows.
    const Representations& SpawnedRepresentationCards() const { return _spawnedRepresentationCards; }
    /// The caller must see them back to the pool.
    Representations ExtractCurrentCards();

    /// "ONE CARD" to "FOUR CARDS", else nothing.
    static std::string GetStringOfNumber(int number);

    /// The tutorial's switch: nothing new is shown.
    bool Disabled = false;

private:
    enum class State { None, LastPlayedCards, Skerrow, Pass };

    /// One appearance of the balloon.
    struct Speech {
        bool Mine = false;
        Engine::Vector3 Position;
        /// Without one it shows the row of cards.
        std::string Message;
        bool IsTimed = false;
        std::function<void()> OnShown;
    };

    void OnUpdate() override;
    bool IsUnderPointer() const;
    bool IsMine(const IPlayer& player) const;

    void Show(const Speech& speech);
    void Appear(const Speech& speech);
    void SpawnCards(int cardCount, Rank rank);
    void ShowGuideItems(Rank rank);
    void StopShaking();

    Look _look;
    Engine::Handle<BoardView> _boardView;
    MyPlayer* _player = nullptr;
    CardRepresentationView::Pool* _cardRepresentationPool = nullptr;
    MyUserData* _userData = nullptr;
    ISkerrowGame* _game = nullptr;
    SkerrowBoard* _board = nullptr;
    Engine::Handle<TooltipBehaviour> _tooltip;
    TutorialData* _tutorialData = nullptr;

    Representations _spawnedRepresentationCards;
    State _state = State::None;
    /// Of the player's latest turn.
    int _turnId = 0;
    Engine::OwnedTween _tween;
    Engine::OwnedTween _shakeTween;
};

}  // namespace Skerrow::Game::Views::Balloon
