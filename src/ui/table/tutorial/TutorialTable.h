/*
 * Bundles references to the table's camera, canvas and views, so that they travel as one argument.
 * It owns none of them: each must outlive the struct, and since references cannot be empty, all
 * must exist before it is built.
 */
#pragma once

#include "ui/table/Forward.h"
#include "ui/table/plates/PlayerPlatesView.h"

namespace Engine {
class Canvas;
}

namespace Skerrow::Game::Controllers::Tutorial {

/// The ordinary views of the card table, which the tutorial drives.
struct TutorialTable {
    Engine::Camera& Camera;
    Engine::Canvas& Canvas;
    CardViewsData& Cards;
    MyPlayerView& Fan;
    RankSelectView& RankSelect;
    PutDownCardsView& PutDown;
    BoardView& Board;
    BoardBalloonView& Balloon;
    DeckInfoView& DeckLabel;
    PileCardInfoView& PileLabel;
    PassView& Pass;
    SkerrowMeterView& Meter;
    PlayerPlatesView& Plates;
    TimerView& Timer;
    Helpers::Tooltip::TooltipBehaviour& Tooltip;
};

}  // namespace Skerrow::Game::Controllers::Tutorial
