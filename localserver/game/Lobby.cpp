/*
 * Pairs players through a queue with one waiting place or through challenges, and owns the matches
 * that result. Both ways end in StartGame, which withdraws the two players from the queue and from
 * challenges before it seats them. Tick has to be called regularly: it gives a lone waiter a host
 * to play against, lets hosts answer, expires invitations and drives the matches. Waiting times
 * are measured with Uptime rather than Now.
 */
#include "localserver/game/Lobby.h"

#include <algorithm>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/game/House.h"
#include "localserver/game/Match.h"

namespace LocalServer {
namespace {

using Answer = Skerrow::Network::Socket::ChallengeAnswerType;

constexpr Duration WaitForPeople = 3s;
constexpr Duration HostAnswerTime = 2s;
constexpr Duration InvitationLifetime = 30s;

Frame Cancellation() {
    return Reply::Of(Wire::CreateChallengeCancelResponse);
}

}  // namespace

// Game ids count on from the time of starting, so that they differ from those of earlier runs.
Lobby::Lobby(World& world) : _world(world), _lastGameId(Now().time_since_epoch().count()) {
    // Matches live in memory only, so a seat still marked here belongs to a game that is gone.
    // Unless it is cleared, the person could neither queue nor be invited.
    for (const PlayerId id : PlayersOf(world.Players, Role::Person)) {
        if (!world.Players.Get(id).IsSeated) continue;
        Player& player = world.Players.Edit(id);
        player.IsSeated = false;
        Economy::Credit(player, Prize{Item::Start, 1});
    }
}

// Defined here because destroying the matches needs the complete Match type, which the header only
// declares.
Lobby::~Lobby() = default;

template <typename Predicate>
void Lobby::CancelInvitations(Predicate isCancelled, PlayerId untold) {
    // Only the sender can be left untold; the recipient is told in any case. The default of 0
    // matches no player.
    std::erase_if(_invitations, [&](const Invitation& invitation) {
        if (!isCancelled(invitation)) return false;
        if (invitation.From != untold) _world.Online.Send(invitation.From, Cancellation());
        _world.Online.Send(invitation.To, Cancellation());
        return true;
    });
}

void Lobby::JoinQueue(PlayerId id) {
    const Player& player = _world.Players.Get(id);
    if (player.Starts.Amount <= 0 || player.IsSeated) {
        return _world.Online.Send(id, Reply::Failure(ResponseCode::JoinMatchMakingResponse, Error::None));
    }
    _world.Online.Send(id, Reply::Of(Wire::CreateJoinMatchMakingResponse, true));

    // Joining twice keeps the first waiting time. A different player is matched with the waiter at
    // once, so a queue of one place is enough.
    if (!_waiter) {
        _waiter = {id, Uptime()};
    } else if (_waiter->Id != id) {
        StartGame(_waiter->Id, id);
    }
}

void Lobby::LeaveQueue(PlayerId id) {
    // A request from someone who is not the waiter leaves the queue alone.
    if (_waiter && _waiter->Id == id) _waiter.reset();
    // It is too late once the game has been dealt.
    _world.Online.Send(id, Reply::Of(Wire::CreateLeaveMatchMakingResponse, !_world.Players.Get(id).IsSeated));
}

void Lobby::Challenge(PlayerId from, PlayerId to) {
    // A person is in one challenge at a time. The sender is not told that an older one of theirs is off: their client
    // would take that for the answer to the new one.
    if (!IsHost(from)) {
        // Done before the checks below, since the older invitation may be to the same person, who
        // would otherwise count as taken.
        CancelInvitations([from](const Invitation& older) { return older.Involves(from); }, from);
    }

    const Player& challenger = _world.Players.Get(from);
    if (to == from || challenger.IsSeated || !CanBeInvited(to)) {
        // The client does not act on this error; the cancellation is what ends its wait.
        return _world.Online.Send(
            from, Reply::Failure(ResponseCode::ChallengeResponse, Error::ItemNotFound) + Cancellation());
    }
    if (challenger.Starts.Amount <= 0 || _world.Players.Get(to).Starts.Amount <= 0) {
        return _world.Online.Send(from, Reply::Failure(ResponseCode::ChallengeResponse, Error::None));
    }

    _invitations.push_back({from, to, Uptime()});
    const std::int64_t expiry = WholeSeconds(InvitationLifetime);
    _world.Online.Send(from, Reply::Of(Wire::CreateChallengeResponse, expiry));
    _world.Online.Send(to, Reply::Of(Wire::CreateChallengeInvitationResponseDirect, from, challenger.Name.c_str(),
                                     challenger.FacebookId, expiry));
}

void Lobby::AnswerChallenge(PlayerId from, PlayerId to, bool accepts) {
    const auto isAnswered = [&](const Invitation& invitation) {
        return invitation.From == from && invitation.To == to;
    };
    // The invitation may have expired or been cancelled while the answer was on its way. It is
    // erased before the game starts, or Withdraw would send both sides a cancellation of the
    // challenge just accepted.
    if (std::erase_if(_invitations, isAnswered) == 0) return _world.Online.Send(to, Cancellation());

    const Answer answer = accepts ? Answer::accept : Answer::reject;
    _world.Online.Send(from, Reply::Of(Wire::CreateChallengeInvitationAnswerResponse, to, answer));
    _world.Online.Send(to, Reply::Of(Wire::CreateChallengeInvitationAnswerResponse, from, answer));
    if (!accepts) return;
    // The order is turned round so that a person takes the first seat and the host the second, as
    // in a game from the queue.
    if (IsHost(from)) return StartGame(to, from);
    StartGame(from, to);
}

void Lobby::CancelChallenge(PlayerId from) {
    const auto isOwn = [from](const Invitation& invitation) { return invitation.From == from; };
    // A client that has reconnected may still be waiting for a challenge that ended with its old connection.
    if (std::ranges::none_of(_invitations, isOwn)) return _world.Online.Send(from, Cancellation());
    CancelInvitations(isOwn);
}

void Lobby::StartBotGame(PlayerId id) {
    StartGame(id, _world.Luck.Pick(PlayersOf(_world.Players, Role::Host)));
}

Match* Lobby::MatchOf(PlayerId id) const {
    // A finished match stays in the list until the next tick, so it has to be skipped here.
    const auto found =
        std::ranges::find_if(_matches, [id](const auto& match) { return !match->IsOver() && match->Seats(id); });
    return found == _matches.end() ? nullptr : found->get();
}

void Lobby::Withdraw(PlayerId id) {
    if (IsHost(id)) return;  // A host can sit at any number of tables.
    if (_waiter && _waiter->Id == id) _waiter.reset();
    CancelInvitations([id](const Invitation& invitation) { return invitation.Involves(id); });
}

void Lobby::Tick() {
    // With BotsTakeSeats off, a waiter stays until another person joins.
    if (_waiter && _world.Scripted.BotsTakeSeats && Uptime() - _waiter->Since >= WaitForPeople) {
        StartBotGame(_waiter->Id);
    }
    TickInvitations();
    // Finished matches go before the others are ticked. One that ends during its own tick is
    // therefore not destroyed until the next round.
    std::erase_if(_matches, [](const auto& match) { return match->IsOver(); });
    for (const auto& match : _matches) match->Tick();
}

bool Lobby::IsHost(PlayerId id) const {
    return _world.Players.Get(id).Kind == Role::Host;
}

bool Lobby::CanBeInvited(PlayerId id) const {
    // Comes first because the id is taken from the client's request and may belong to nobody.
    if (!_world.Players.Has(id)) return false;
    if (IsHost(id)) return true;
    const auto involves = [id](const Invitation& invitation) { return invitation.Involves(id); };
    // Unlike a host, a person must be connected, not seated and in no other challenge.
    return _world.Online.Has(id) && !_world.Players.Get(id).IsSeated && std::ranges::none_of(_invitations, involves);
}

void Lobby::TickInvitations() {
    const HostAnswer answer = _world.Scripted.HostsAnswer;
    // A copy, since answering removes the invitation.
    for (const Invitation& invitation : std::vector(_invitations)) {
        // Under Ignore, an invitation to a host stays open until it expires below, like one that a
        // person leaves unanswered.
        if (answer != HostAnswer::Ignore && IsHost(invitation.To) && Uptime() - invitation.SentAt >= HostAnswerTime) {
            AnswerChallenge(invitation.From, invitation.To, answer == HostAnswer::Accept);
        }
    }
    CancelInvitations([](const Invitation& invitation) { return Uptime() - invitation.SentAt >= InvitationLifetime; });
}

void Lobby::StartGame(PlayerId first, PlayerId second) {
    // Others who had a challenge open with either player get their cancellation here. For a host
    // this does nothing, so its other games and invitations remain.
    Withdraw(first);
    Withdraw(second);
    _matches.push_back(std::make_unique<Match>(_world, ++_lastGameId, std::array{first, second}));
}

}  // namespace LocalServer
