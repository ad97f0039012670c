/*
 * Reports the player's own moves and the start and end of a game as "in_game" counts, plus an
 * economy record for the start that a game costs. The handlers fill in the first levels of a
 * taxonomy, and CountInGame adds the game's id, the player's card count and the app version. Turn
 * and user data are read when a handler runs, so the figures are those of that moment.
 */
#include "analytics/game/table/KTrackGameAnalyticsController.h"

#include <algorithm>

#include "analytics/game/AnalyticUtils.h"
#include "base/Format.h"
#include "game/model/app/CachedData.h"
#include "game/model/cards/SkerrowCard.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Controllers::Analytics::Game {
namespace {

using Base::ToString;

const char* ClaimWord(bool isTrue) {
    return isTrue ? "truth" : "skerrow";
}

// None for a value outside the three results, for which OnGameOver then reports nothing.
std::optional<std::string> ResultWord(GameResult result) {
    switch (result) {
        case GameResult::Draw: return "draw";
        case GameResult::Win: return "win";
        case GameResult::Loss: return "lose";
    }
    return std::nullopt;
}

}  // namespace

KTrackGameAnalyticsController::KTrackGameAnalyticsController(const KTrackData& kTrackData, const TurnData& turnData,
                                                             const MyUserData& userData, const MyPlayer& player,
                                                             const CachedData& cachedData)
    : _kTrackData(kTrackData), _turnData(turnData), _userData(userData), _player(player), _cachedData(cachedData) {}

void KTrackGameAnalyticsController::OnPassMove(const GameMoveSignal<PassMove>& signal) {
    const PassMove& move = signal.Move;
    // The player is recognised by address, not by id: the move must refer to the very object given
    // to the constructor, and the moves of others are passed over.
    if (&move.Player != &_player) return;
    CountInGame({"pass", "", "1", ToString(move.ClearedPileAmount)});
}

void KTrackGameAnalyticsController::OnSkerrowMove(const GameMoveSignal<SkerrowMove>& signal) {
    const SkerrowMove& move = signal.Move;
    if (&move.Player != &_player) return;
    // Here the claim is the call: "truth" means that it uncovered a bluff.
    CountInGame({"calling_skerrow", ClaimWord(move.IsClaimCorrect), "", ToString(move.TotalPileAmountBeforeCall)});
}

void KTrackGameAnalyticsController::OnThrowCardMove(const GameMoveSignal<ThrowCardMove>& signal) {
    const ThrowCardMove& move = signal.Move;
    if (&move.Player != &_player) return;
    // One card of another rank makes the whole throw a "skerrow": claiming sevens with two sevens
    // and a four is one. An empty list would count as "truth".
    const bool isTrue =
        std::ranges::all_of(move.Cards, [&](const CardPtr& card) { return card->Rank == move.CardRank; });
    CountInGame({"discard", ClaimWord(isTrue), ToString(move.CardAmount), ToString(_turnData.DiscardPileSize)});
}

void KTrackGameAnalyticsController::OnGameStarted(const GameStartedSignal& signal) {
    CountInGame({"game_start", "start_button"});
    // With unlimited starts nothing is deducted, so only the count above is sent.
    if (_userData.HasUnlimitedStarts()) return;
    _kTrackData.LogEconomy(
        AnalyticUtils::Spend("start", 1, _userData.Start.Amount(),
                             {.Kingdom = "start", .Phylum = "system", .Family = ToString(signal.GameId)}));
}

void KTrackGameAnalyticsController::OnGameOver(const GameOverSignal& signal) {
    const std::optional<std::string> result = ResultWord(signal.Result);
    if (!result) return;
    // Reasons other than an empty deck are all reported as "hand_finished".
    const char* reason = signal.Reason == GameOverReason::DeckCardsDepleted ? "stock_pile" : "hand_finished";
    // Reports the turn before the current id: with TurnId at 12 the text is "11".
    CountInGame({"game_end", result, reason, ToString(_turnData.TurnId - std::int64_t{1})});
}

void KTrackGameAnalyticsController::Tick() {
    AnalyticUtils::TrackFrame(_kTrackData, Metrics::GamePhase::InGame);
}

void KTrackGameAnalyticsController::CountInGame(Track::Taxonomy taxonomy) const {
    Track::CountArgs count{
        .Counter = "in_game", .Taxonomy = std::move(taxonomy), .Attribute = AnalyticUtils::AppVersion()};
    // Overwrites whatever a handler put at this level, so handlers must keep the game's id out of
    // their taxonomy and use the other levels.
    count.Taxonomy.Genus = ToString(_cachedData.LastGameId.Value());

    const auto cards = _turnData.UserCardAmountDictionary.find(_userData.UserId);
    // If the player has no entry in the dictionary, the value keeps its default and the count is
    // sent all the same. Using find also avoids adding an entry.
    if (cards != _turnData.UserCardAmountDictionary.end()) count.Value = cards->second;
    _kTrackData.LogCount(count);
}

}  // namespace Skerrow::Game::Controllers::Analytics::Game
