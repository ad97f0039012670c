#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "localserver/store/Player.h"

namespace LocalServer {

class Match;
struct World;

/// Brings players to a table, from the queue or by a challenge, and holds the games that are running.
class Lobby {
public:
    /// Gives back the starts spent on games that the last run did not finish.
    explicit Lobby(World& world);
    ~Lobby();

    void JoinQueue(PlayerId id);
    void LeaveQueue(PlayerId id);

    void Challenge(PlayerId from, PlayerId to);
    void AnswerChallenge(PlayerId from, PlayerId to, bool accepts);
    void CancelChallenge(PlayerId from);

    void StartBotGame(PlayerId id);
    /// The person's running game, if there is one.
    Match* MatchOf(PlayerId id) const;
    /// Takes a player out of the queue and out of every challenge. A running game goes on.
    void Withdraw(PlayerId id);
    void Tick();

private:
    struct Waiter {
        PlayerId Id;
        SteadyTime Since;
    };

    struct Invitation {
        PlayerId From;
        PlayerId To;
        SteadyTime SentAt;

        bool Involves(PlayerId id) const { return From == id || To == id; }
    };

    bool IsHost(PlayerId id) const;
    bool CanBeInvited(PlayerId id) const;
    template <typename Predicate>
    void CancelInvitations(Predicate isCancelled, PlayerId untold = 0);
    void TickInvitations();
    void StartGame(PlayerId first, PlayerId second);

    World& _world;
    std::optional<Waiter> _waiter;  // A second one is matched at once.
    std::vector<Invitation> _invitations;
    std::vector<std::unique_ptr<Match>> _matches;
    std::int64_t _lastGameId;
};

}  // namespace LocalServer
