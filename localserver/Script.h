#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "localserver/rules/Deal.h"
#include "localserver/store/Player.h"

namespace LocalServer {

/// Fails the next HTTP requests whose path contains `PathPart`.
struct HttpFailure {
    static constexpr int NoAnswer = 0;

    std::string PathPart;
    int Status = 503;
    int Code = 0;  // The body's "code"; with 403, one of 100, 103 and 104.
    int Times = 1;
    std::optional<std::string> Body;  // Sent in place of the usual one.
};

/// Fails the next socket requests of one type code.
struct SocketFailure {
    static constexpr int NoAnswer = 0;

    int RequestCode = 0;
    int ResponseCode = NoAnswer;  // Sent without its table.
    int Error = 0;
    int Times = 1;
};

enum class BotStyle {
    Normal,
    Hold,  // Makes no move of its own accord.
    AlwaysPass,
    AlwaysCall,  // Opens a round when it has to, as it normally would.
};

enum class Link {
    Normal,
    Silent,   // Stays open, but both directions wait until the link is normal again.
    Trickle,  // Sends one byte a poll.
};

enum class HostAnswer { Accept, Reject, Ignore };

/// The choices that a test can take away from the server. Left alone, it changes nothing.
struct Script {
    std::vector<HttpFailure> HttpFailures;
    std::vector<SocketFailure> SocketFailures;
    std::optional<std::vector<int>> GamePorts;  // Listed in place of the real one.
    std::string PrivacyVariant = "OptedIn";
    int RestrictedPrivacyStatus = 2;  // Sent with code 103: 2 is suspended, 1 and 3 are deleted.

    /// For the next game only; what it leaves open is left to chance. Seat 0 is the person who faces a bot, else the
    /// one who waited longer or sent the challenge.
    std::optional<Deal> NextDeal;
    /// Made one a turn, at the bot's usual pace and whatever its style. An illegal one makes Poll throw.
    std::deque<Move> BotMoves;
    BotStyle Bot = BotStyle::Normal;
    bool BotsTakeSeats = true;
    bool TurnsTimeOut = true;

    HostAnswer HostsAnswer = HostAnswer::Accept;
    std::optional<PlayerId> Target;  // The only player whom attacks and raids consider.
    bool NeighboursAttack = true;
};

}  // namespace LocalServer
