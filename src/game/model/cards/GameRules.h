#pragma once

#include <array>
#include <string>

#include "game/model/cards/Rank.h"

/// The rules of the deck and the game-wide limits.
namespace Skerrow::Game::Models::GameRules {

inline constexpr int MaxStartAmount = 10;
inline constexpr int MaxRevengeAmount = 5;
inline constexpr int MaxThemeId = 7;
inline constexpr int IslandsPerTheme = 4;
inline constexpr int StarsPerTheme = 18;
inline constexpr int InitialHandCount = 10;
inline constexpr int TurnDuration = 15;  // Nominal seconds; a running turn takes its time from the server.
inline constexpr int MaxThrowableCardAmount = 4;

inline constexpr std::array IncludedSuits{Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
inline constexpr std::array IncludedRanks{Rank::Ace,  Rank::Two, Rank::Three, Rank::Four,
                                          Rank::Five, Rank::Six, Rank::Seven, Rank::Eight};
inline constexpr int DeckCount = static_cast<int>(IncludedSuits.size() * IncludedRanks.size());

/// New cards on every call, suit by suit.
CardList GetFullGameDeck();

/// The rank's number: an ace reads "1".
std::string RankToString(Rank rank);

}  // namespace Skerrow::Game::Models::GameRules
