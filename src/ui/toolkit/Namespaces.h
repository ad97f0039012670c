/*
 * Declares the toolkit's and the shared views' namespaces, then opens them to the code around them
 * with using-directives. The empty blocks come first because a directive may only name a namespace
 * that is already declared; a new one needs both its block and its directive. A name that two of
 * the opened namespaces both declare becomes ambiguous where it is used unqualified, though not
 * where it is merely declared.
 */
#pragma once

#include "game/foundation/Namespaces.h"
#include "game/model/Forward.h"

namespace Engine {
// A declaration is enough for code that only passes the bus by reference or pointer, and spares it
// the full header.
class SignalBus;
}

namespace Tarnwick::Popups {}

namespace Skerrow::Helpers {

namespace Animations {}
namespace CanvasUtilities {}
namespace Clickables {}
namespace Particles {}
namespace RadialPlacement {}
namespace Rendering {}
namespace ShaderUtils {}
namespace Texts {}
namespace Tooltip {}
namespace Transforms {}

namespace UI {
namespace Badges {}
namespace Layouts {}
namespace LoadingBars {}
}  // namespace UI

// Every screen is made of the toolkit: inside Skerrow its names need no qualification.
using namespace Animations;
using namespace CanvasUtilities;
using namespace Clickables;
using namespace Particles;
using namespace RadialPlacement;
using namespace Rendering;
using namespace ShaderUtils;
using namespace Texts;
using namespace Tooltip;
using namespace Transforms;
using namespace UI;
using namespace UI::Badges;
using namespace UI::Layouts;
using namespace UI::LoadingBars;
using namespace Tarnwick::Popups;

}  // namespace Skerrow::Helpers

namespace Skerrow::Game {

namespace Views {
namespace Coins {}
namespace Constants {}
namespace FacebookTools {}
namespace Items {}
namespace Screens {}
namespace UI::General::Tooltips {}
namespace UI::MainScreen {}
namespace UI::MatchMaking {}
namespace Utilities {}
}  // namespace Views

// Nor, inside Skerrow::Game, do the views that the scenes share.
using namespace Views::Coins;
using namespace Views::Constants;
using namespace Views::FacebookTools;
using namespace Views::Items;
using namespace Views::Screens;
using namespace Views::UI::General;
using namespace Views::UI::General::Tooltips;
using namespace Views::UI::MainScreen;
using namespace Views::UI::MatchMaking;
using namespace Views::Utilities;

}  // namespace Skerrow::Game
