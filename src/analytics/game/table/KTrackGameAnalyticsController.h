#pragma once

#include "analytics/game/KTrackData.h"
#include "analytics/game/table/GameAnalyticsController.h"
#include "game/model/Forward.h"
#include "tracking/model/Taxonomy.h"

namespace Skerrow::Game::Controllers::Analytics::Game {

/// Reports a game's start and end, the local player's own moves, and the table's frame times.
class KTrackGameAnalyticsController final : public GameAnalyticsController {
public:
    KTrackGameAnalyticsController(const KTrackData& kTrackData, const TurnData& turnData, const MyUserData& userData,
                                  const MyPlayer& player, const CachedData& cachedData);

    void OnPassMove(const GameMoveSignal<PassMove>& signal) override;
    void OnSkerrowMove(const GameMoveSignal<SkerrowMove>& signal) override;
    void OnThrowCardMove(const GameMoveSignal<ThrowCardMove>& signal) override;
    void OnGameStarted(const GameStartedSignal& signal) override;
    void OnGameOver(const GameOverSignal& signal) override;

    void Tick();

private:
    /// Adds the game's id as the genus, and the player's number of cards, if it is known, as the value.
    void CountInGame(Track::Taxonomy taxonomy) const;

    const KTrackData& _kTrackData;
    const TurnData& _turnData;
    const MyUserData& _userData;
    const IPlayer& _player;
    const CachedData& _cachedData;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Game
