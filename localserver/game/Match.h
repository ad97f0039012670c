#pragma once

#include <array>
#include <vector>

#include "localserver/game/Reply.h"
#include "localserver/rules/Table.h"
#include "localserver/store/Player.h"

namespace LocalServer {

struct World;

/// One running game: a table with its players, its clock, its meters and its messages. A host's seat is the bot's.
class Match {
public:
    /// Deals, spends each person's start and tells them.
    Match(World& world, std::int64_t id, std::array<PlayerId, 2> players);

    bool Seats(PlayerId id) const { return _seats[0].Occupant == id || _seats[1].Occupant == id; }
    PlayerId OpponentOf(PlayerId id) const { return _seats[OtherSeat(SeatOf(id))].Occupant; }
    const Table& Layout() const { return _table; }
    bool IsOver() const { return _isOver; }

    /// A move for another turn, or against the rules, is ignored, and so is one that comes once the turn's time is up:
    /// the server has passed for the player by then.
    void Play(PlayerId id, int turnId, const Move& move);
    void SendEmoji(PlayerId sender, int emojiId);
    /// Moves for the bot, or passes for a player whose time is up.
    void Tick();
    /// Settles the game by the cards held now.
    void End();

    Reply::Offset<Wire::PlayerGameState> WriteState(Reply& reply, PlayerId id) const;

private:
    struct Seat {
        PlayerId Occupant = 0;
        bool IsBot = false;
        int Bluffs = 0;  // The meter: so many of `BluffsNeeded` towards `NextPrize`.
        int BluffsNeeded = 0;
        Prize NextPrize;
        std::vector<Prize> Winnings;
    };

    int SeatOf(PlayerId id) const { return _seats[0].Occupant == id ? 0 : 1; }
    void Welcome(int seat, std::int64_t gameId);
    void StartTurnClock(Duration allowance);
    std::optional<Move> NextBotMove();
    /// The server's pass for the player on turn, once the turn's time is up.
    bool PassIfTimeIsUp();
    bool Apply(int seat, const Move& move, bool isAutomatic = false);
    /// What `listener` is told of the move that `mover` made.
    Frame Describe(const Move& move, const MoveResult& result, bool isAutomatic, int mover, int listener) const;
    void ResetMeter(Seat& seat);
    void CountBluff(Seat& seat);
    void Settle(int seat);

    Reply::Offset<Wire::TurnInfo> WriteTurn(Reply& reply, Duration timeLeft) const;
    static Reply::Offset<Wire::SkerrowMeter> WriteMeter(Reply& reply, const Seat& seat);
    const char* OpponentName(int seat) const;

    World& _world;
    Table _table;
    std::array<Seat, 2> _seats;
    SteadyTime _deadline{};
    Duration _allowance{};  // The silent time that the running turn began with, before its own.
    SteadyTime _botMovesAt{};
    bool _isOver = false;
};

}  // namespace LocalServer
