#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "scenes/shared/GainViews.h"
#include "scenes/shared/LoadingViews.h"
#include "scenes/shared/SharedViews.h"
#include "ui/table/Forward.h"
#include "ui/table/plates/PlayerPlatesView.h"

namespace Skerrow::Game::Scenes {

/// The main camera draws the table. A second one in the same place draws the canvas, which leaves room between them
/// for the tutorial's dimmer; a point of the canvas is still a point that the main camera sees there.
struct TableStage {
    Engine::Camera& Camera;
    MainLight& Light;
    Engine::Canvas& Canvas;
    /// The root of all that lies on the table.
    Engine::GameObject& Table;
};

/// The views in the world.
struct TableViews {
    BoardView& Board;
    DeckInfoView& DeckInfo;
    PileCardInfoView& PileInfo;
    PassView& Pass;
    BoardBalloonView& Balloon;
    SkerrowMeterView& Meter;
    MyPlayerView& PlayerHand;
    OpponentView& OpponentHand;
    OpponentCardInfoView& OpponentCardInfo;
    GameCoinView& Coins;
};

/// The views on the canvas, from the back to the front.
struct TableInterface {
    PlayerPlatesView& Plates;
    TimerView& Timer;
    LowerDisplayView& LowerDisplay;
    Engine::RectTransform& PlayerName;
    RankSelectView& RankSelector;
    PutDownCardsView& PutDownButton;
    TooltipBehaviour& Tooltip;
    TutorialHandView& PointingHand;
    ChatView& Chat;
    ItemViewsManager& Items;
    FancyMidScreenMessageView& FancyMessage;
    MidScreenMessageView& Message;
    GameOverResultView& Result;
    LoadingTexture& Loading;
    ReconnectPopupView& ReconnectPopup;
    ReconnectText& Reconnecting;
};

/// The card table.
struct GameScene {
    TableStage Stage;
    TableViews Table;
    TableInterface Interface;
};

/// `opponentPortrait` is the key of a sprite.
GameScene BuildGameScene(Engine::Scene& scene, std::string_view opponentPortrait);

}  // namespace Skerrow::Game::Scenes
