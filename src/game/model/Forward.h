#pragma once

#include <memory>
#include <vector>

#include "game/foundation/Namespaces.h"

// Declares the model's types. Include this header instead of declaring one of them by hand.

namespace Skerrow::Game::Models {

class IPlayer;
class ISkerrowGame;
class MyPlayer;
class Opponent;
class ReactivePlayer;
class SkerrowCard;
struct IMoveRequest;
struct SkerrowBoard;

/// Cards move between lists and compare by identity, never by value.
using CardPtr = std::shared_ptr<SkerrowCard>;
using CardList = std::vector<CardPtr>;
using MoveRequestPtr = std::shared_ptr<const IMoveRequest>;

namespace Adapters {}
namespace Signals {}

namespace Ads {
class IAdUnitsData;
class ISkerrowAdManager;
class SkerrowAdData;
}  // namespace Ads

namespace Build {
struct BuildData;
}

namespace Challenges {
class ChallengeManager;
struct Challenge;
using ChallengePtr = std::shared_ptr<Challenge>;
}  // namespace Challenges

namespace Construction {
class ConstructionFlow;
class ConstructionManager;
using ConstructionFlowPtr = std::shared_ptr<ConstructionFlow>;
}  // namespace Construction

namespace Data {
class AudioClipsData;
class CCPAData;
class ConnectionData;
class GameServerData;
class IslandDefinitionData;
class LoadingData;
class RewardsData;
class SceneData;
class SettingsData;
class TimerData;
class TutorialData;
struct CachedData;
struct CardData;
struct DeploymentSettings;
struct GDPRModel;
struct PendingReward;
struct ReconnectData;
struct SkerrowMeterData;
struct StartupData;
struct TosPpModel;
struct TurnData;
using PendingRewardPtr = std::shared_ptr<PendingReward>;

namespace User {
class MyUserData;
class OpponentData;
class RevengeUserData;
class TimerProperty;
class UserData;
struct CredentialData;
}  // namespace User
}  // namespace Data

namespace Forms {}

namespace Islands {
struct Island;
using IslandPtr = std::shared_ptr<Island>;
}  // namespace Islands

namespace Leaderboard {
class LeaderboardData;
class LeaderboardEntry;
}  // namespace Leaderboard

namespace News {
struct NewsData;
}

namespace Prefs {
class IPrefsManager;
}

namespace Revenge {
class RevengeEntry;
}

using namespace Adapters;
using namespace Ads;
using namespace Build;
using namespace Challenges;
using namespace Construction;
using namespace Data;
using namespace Data::User;
using namespace Forms;
using namespace Islands;
using namespace Leaderboard;
using namespace News;
using namespace Prefs;
using namespace Revenge;
using namespace Signals;

}  // namespace Skerrow::Game::Models

namespace Skerrow::Game {

namespace Controllers::Signals {}
namespace Views::Signals {}

// Models and signals are the vocabulary of the whole game: inside Skerrow::Game they need no qualification.
using namespace Models;
using namespace Controllers::Signals;
using namespace Views::Signals;

}  // namespace Skerrow::Game
