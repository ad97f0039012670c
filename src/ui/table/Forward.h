#pragma once

#include "game/foundation/Namespaces.h"
#include "game/model/Forward.h"
#include "ui/toolkit/Namespaces.h"

// Declares the views of the card table. Include this header instead of declaring one of them by hand.

namespace Engine {
class Button;
class Camera;
class Image;
class ParticleEmitter;
class RectTransform;
class Text;
template <class Item>
class Pool;
}  // namespace Engine

namespace Skerrow::Helpers::Tooltip {
class TooltipBehaviour;
}

namespace Skerrow::Game::Views {

namespace Balloon {
class BoardBalloonView;
class CardRepresentationView;
}  // namespace Balloon

namespace Boards {
class BoardView;
class DeckInfoView;
class GameView;
class PassView;
class PileCardInfoView;
}  // namespace Boards

namespace Cards {
class CardView;
class WastePace;
}  // namespace Cards

namespace Data {
class CardViewData;
class CardViewsData;
}  // namespace Data

namespace Players {
class IPlayerView;
class MyPlayerView;
class OpponentView;
namespace Shadows {
class CardShadowsView;
}
}  // namespace Players

namespace Shadows {
class CardShadowView;
class MainLight;
}  // namespace Shadows

namespace SkerrowMeter {
class SkerrowMeterView;
}

namespace Tutorial {
class TutorialHandView;
}

namespace UI::Chat {
class ChatView;
}

namespace UI::Names {
class LowerDisplayView;
}

namespace UI::Players {
class OpponentCardInfoView;
}

namespace UI::PutDownCards {
class PutDownCardsView;
}

namespace UI::RankSelect {
class RankSelectView;
}

namespace UI::Timers {
class TimerView;
}

}  // namespace Skerrow::Game::Views

namespace Skerrow::Game {

// Inside Skerrow::Game the table's views need no qualification.
using namespace Views::Balloon;
using namespace Views::Boards;
using namespace Views::Cards;
using namespace Views::Data;
using namespace Views::Players;
using namespace Views::Players::Shadows;
using namespace Views::Shadows;
using namespace Views::SkerrowMeter;
using namespace Views::Tutorial;
using namespace Views::UI::Chat;
using namespace Views::UI::Names;
using namespace Views::UI::Players;
using namespace Views::UI::PutDownCards;
using namespace Views::UI::RankSelect;
using namespace Views::UI::Timers;

}  // namespace Skerrow::Game
