#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

/// A scene is named after its value.
NAMED_ENUM(SceneType, None, Loader, Common, MainMenu, Game, InitialScreen, Tutorial);

NAMED_ENUM(LoadingState, NotLoading, Unloading, LoadingInitiating, Loading);

/// The application's view of the connection; the socket has a state of its own.
NAMED_ENUM(ConnectionState, NotConnected, Connecting, Connected);

NAMED_ENUM(CCPAState, None, DontShow, OptedOut, OptedIn);

NAMED_ENUM(TutorialState, Inactive, FirstTime, Gameplay, FirstTimeMainMenuOnly);

NAMED_ENUM(TutorialStep, None, Deck, SelectDiscard, CallSkerrow, Skerrow, Pass, CardGameEnd, Nickname, Building, Attack,
           PlayButton, End);

}  // namespace Skerrow::Game::Models::Data
