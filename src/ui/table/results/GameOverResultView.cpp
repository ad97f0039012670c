/*
 * Dresses the banner for a result and plays its entrance as one tween sequence.
 */
#include "ui/table/results/GameOverResultView.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views::UI::MainScreen {

namespace Tweens = Engine::Tweens;

GameOverResultView::GameOverResultView(Look look) : _look(std::move(look)) {}

void GameOverResultView::Show(GameResult result) {
    constexpr Engine::Color Unseen = Engine::Color::White.WithAlpha(0);
    // A loss has its own look; a draw shares the win's sprite and text style and differs in its
    // words.
    const bool lost = result == GameResult::Loss;

    _look.Background->SetSprite(lost ? _look.LoseSprite : _look.WinSprite).SetColor(Unseen);
    _look.Text->SetStyle(lost ? _look.LoseTextStyle : _look.WinTextStyle).SetColor(Unseen);
    _look.Text->SetText(lost ? "YOU LOSE" : result == GameResult::Win ? "YOU WIN" : "DRAW");

    Engine::RectTransform& rect = Engine::RectTransform::Of(Object()).SetWidth(StartWidth);
    // The background fades in over 0.2 s, the width grows from 0.1 s to 1.1 s, and the text
    // appears from 0.5 s to 1 s.
    _tween = Engine::Sequence()
                 .Append(Tweens::Fade(*_look.Background, 1, 0.2f))
                 .Join(Tweens::Resize(rect, {FullWidth, rect.SizeDelta().Y}, 1).SetDelay(0.1f))
                 .Join(Tweens::Fade(*_look.Text, 1, 0.5f).SetDelay(0.5f))
                 .Start(*this);
    // Comes after the tween's start: if this activation is what runs OnCreate, that finds the
    // tween active and leaves the banner up.
    Object().SetActive(true);
}

void GameOverResultView::OnCreate() {
    Object().SetActive(_tween.IsActive());
}

}  // namespace Skerrow::Game::Views::UI::MainScreen
