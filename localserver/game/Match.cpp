#include "localserver/game/Match.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/game/Rewards.h"
#include "localserver/rules/Bot.h"

namespace LocalServer {
namespace {

constexpr Duration TurnTime = 15s;
// The client starts its timer only after these animations, so their time is allowed on top, unannounced.
constexpr Duration DealTime = 5s;
constexpr Duration RevealTime = 3s;
constexpr int QuickestThoughtMs = 1000;
constexpr int SlowestThoughtMs = 2000;

Deal NextDeal(World& world) {
    return CompleteDeal(std::exchange(world.Scripted.NextDeal, std::nullopt).value_or(Deal()), world.Luck);
}

/// One entry for each kind, since the client shows a row for each entry.
void AddPrize(std::vector<Prize>& prizes, Prize prize) {
    const auto same = std::ranges::find(prizes, prize.Kind, &Prize::Kind);
    if (same == prizes.end()) return prizes.push_back(prize);
    same->Amount += prize.Amount;
}

std::int64_t Timestamp() {
    return Now().time_since_epoch().count();
}

}  // namespace

Match::Match(World& world, std::int64_t id, std::array<PlayerId, 2> players) : _world(world), _table(NextDeal(world)) {
    for (const int seat : {0, 1}) {
        _seats[seat] = {.Occupant = players[seat], .IsBot = world.Players.Get(players[seat]).Kind != Role::Person};
        ResetMeter(_seats[seat]);
    }
    StartTurnClock(DealTime);
    for (const int seat : {0, 1}) {
        if (!_seats[seat].IsBot) Welcome(seat, id);
    }
}

void Match::Play(PlayerId id, int turnId, const Move& move) {
    const int seat = SeatOf(id);
    if (turnId != _table.TurnId() || seat != _table.SeatOnTurn()) return;
    // Only the mover's own clock is read first, since a tick may not have noticed yet that its time is up. Whoever
    // else is on turn is left to the tick, which lets a bot make its move before its time runs out.
    if (!PassIfTimeIsUp()) Apply(seat, move);
}

void Match::SendEmoji(PlayerId sender, int emojiId) {
    const Frame frame = Reply::Of(Wire::CreateSendEmojiResponse, emojiId, sender, Timestamp());
    for (const Seat& seat : _seats) _world.Online.Send(seat.Occupant, frame);
}

void Match::Tick() {
    const int seat = _table.SeatOnTurn();
    if (_seats[seat].IsBot && Uptime() >= _botMovesAt) {
        if (const std::optional<Move> move = NextBotMove()) {
            if (!Apply(seat, *move)) throw std::logic_error("The bot's move is against the rules");
            return;
        }
    }
    PassIfTimeIsUp();
}

void Match::End() {
    _isOver = true;
    for (const int seat : {0, 1}) {
        if (!_seats[seat].IsBot) Settle(seat);
    }
}

Reply::Offset<Wire::PlayerGameState> Match::WriteState(Reply& reply, PlayerId id) const {
    const int seat = SeatOf(id);
    // A client that resumes the first turn skips the deal and adds its time to the clock itself, so that time is
    // left out here, even where it makes the time left negative. What is left of a reveal is this server's alone to
    // count: a resumed client shows none and cannot tell a turn after a call from one after a pass.
    const Duration skipped = _table.TurnId() == 1 ? DealTime : 0s;
    const Duration timeLeft =
        std::clamp(std::chrono::floor<Duration>(_deadline - Uptime()), 0ms, TurnTime + _allowance) - skipped;
    return Wire::CreatePlayerGameStateDirect(reply, &_table.Hand(seat), WriteMeter(reply, _seats[seat]),
                                             OpponentName(seat), WriteTurn(reply, timeLeft));
}

void Match::Welcome(int seat, std::int64_t gameId) {
    Player& player = _world.Players.Edit(_seats[seat].Occupant);
    player.Starts.Spend(Economy::StartRefill, Now());
    player.IsSeated = true;

    Reply reply;
    const auto created = Wire::CreateGameCreatedResponseDirect(reply, 0, reply.UserInfo(player), &_table.Hand(seat),
                                                               WriteMeter(reply, _seats[seat]), OpponentName(seat),
                                                               WriteTurn(reply, TurnTime));
    _world.Online.Send(player.Id, reply.Seal(created));
    _world.Online.Send(player.Id, Reply::Of(Wire::CreateGameStartedResponse, gameId, Timestamp()));
}

void Match::StartTurnClock(Duration allowance) {
    _allowance = allowance;
    const SteadyTime start = Uptime() + allowance;
    _deadline = start + TurnTime;
    _botMovesAt = start + Duration(_world.Luck.Between(QuickestThoughtMs, SlowestThoughtMs));
}

std::optional<Move> Match::NextBotMove() {
    Script& script = _world.Scripted;
    if (!script.BotMoves.empty()) {
        Move move = std::move(script.BotMoves.front());
        script.BotMoves.pop_front();
        return move;
    }
    if (script.Bot == BotStyle::Hold) return std::nullopt;
    if (script.Bot == BotStyle::AlwaysPass) return Move::Pass();
    if (script.Bot == BotStyle::AlwaysCall && !_table.Pile().empty()) return Move::Call();
    return ChooseBotMove(_table.ViewFrom(_table.SeatOnTurn()), _world.Luck);
}

bool Match::PassIfTimeIsUp() {
    return _world.Scripted.TurnsTimeOut && Uptime() >= _deadline && Apply(_table.SeatOnTurn(), Move::Pass(), true);
}

bool Match::Apply(int seat, const Move& move, bool isAutomatic) {
    const std::optional<MoveResult> result = _table.Play(seat, move);
    if (!result) return false;

    StartTurnClock(move.Kind == Move::Type::Call ? RevealTime : 0s);
    for (const int listener : {0, 1}) {
        _world.Online.Send(_seats[listener].Occupant, Describe(move, *result, isAutomatic, seat, listener));
    }
    if (result->BluffStood) CountBluff(_seats[OtherSeat(seat)]);
    if (_table.IsOver()) End();
    return true;
}

Frame Match::Describe(const Move& move, const MoveResult& result, bool isAutomatic, int mover, int listener) const {
    const bool isOwn = listener == mover;
    Reply reply;
    const auto turn = WriteTurn(reply, TurnTime);
    if (move.Kind == Move::Type::Throw) {
        return reply.Seal(Wire::CreateThrowCardResponseDirect(reply, isOwn ? &move.Thrown : nullptr, turn));
    }
    if (move.Kind == Move::Type::Pass) {
        // The drawn card is as hidden from the other player as a thrown one.
        return reply.Seal(Wire::CreatePassResponse(reply, isOwn ? result.Drawn : 0, isAutomatic, turn));
    }
    // The call turns up only the last throw. The rest of the pile stays face down, and only its taker learns it.
    Cards pile = result.Taken;
    if (listener != result.Taker) {
        std::fill(pile.begin(), pile.end() - std::ssize(result.Disclosed), 0);
    }
    return reply.Seal(
        Wire::CreateClaimSkerrowResponseDirect(reply, &result.Disclosed, &pile, static_cast<int>(pile.size()), turn));
}

void Match::ResetMeter(Seat& seat) {
    const Economy::MeterStage stage = _world.Luck.Pick(Economy::MeterStages);
    seat.Bluffs = 0;
    seat.BluffsNeeded = stage.Bluffs;
    seat.NextPrize = Economy::ScaledFor(_world.Players.Get(seat.Occupant), stage.Pays);
}

void Match::CountBluff(Seat& seat) {
    Reply reply;
    Reply::Offset<Wire::Reward> won;
    if (++seat.Bluffs == seat.BluffsNeeded) {
        won = reply.Write(seat.NextPrize);
        AddPrize(seat.Winnings, seat.NextPrize);
        ResetMeter(seat);
    }
    _world.Online.Send(seat.Occupant,
                       reply.Seal(Wire::CreateSkerrowMeterUpdateResponse(reply, WriteMeter(reply, seat), won)));
}

void Match::Settle(int seat) {
    Player& player = _world.Players.Edit(_seats[seat].Occupant);
    player.IsSeated = false;

    Reply reply;
    Reply::Offset<Wire::ForceClaim> claim;
    if (const std::optional<int> winner = _table.Leader()) {
        Reward reward{*winner == seat ? Occasion::WonGame : Occasion::LostGame, _seats[seat].Winnings};
        if (*winner == seat) {
            reward.Prizes.push_back(Economy::ScaledFor(player, _world.Luck.Pick(Economy::WinnerBonuses)));
            Grant(player, reward);
        }
        claim = reply.Write(reward);
    }
    _world.Online.Send(player.Id, reply.Seal(Wire::CreateGameEndResponse(reply, claim)));
}

Reply::Offset<Wire::TurnInfo> Match::WriteTurn(Reply& reply, Duration timeLeft) const {
    const auto count = [](const Cards& cards) { return static_cast<int>(cards.size()); };
    std::vector<Reply::Offset<Wire::PlayerGameplayInfo>> hands;
    for (const int seat : {0, 1}) {
        hands.push_back(Wire::CreatePlayerGameplayInfo(reply, _seats[seat].Occupant, count(_table.Hand(seat))));
    }
    return Wire::CreateTurnInfoDirect(reply, count(_table.LastThrow()), _seats[_table.SeatOnTurn()].Occupant,
                                      count(_table.Pile()), count(_table.Stock()), _table.Rank(), _table.TurnId(),
                                      timeLeft.count(), TurnTime.count(), &hands);
}

Reply::Offset<Wire::SkerrowMeter> Match::WriteMeter(Reply& reply, const Seat& seat) {
    return Wire::CreateSkerrowMeter(reply, seat.Bluffs, seat.BluffsNeeded, reply.Write(seat.NextPrize));
}

const char* Match::OpponentName(int seat) const {
    return _world.Players.Get(_seats[OtherSeat(seat)].Occupant).Name.c_str();
}

}  // namespace LocalServer
