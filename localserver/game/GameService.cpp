/*
 * Runs the server in rounds: a call to Serve reads the waiting requests of the sessions, lets time
 * pass in the lobby, announces presences, saves the store and then sends the answers. A frame goes
 * from Receive, which decodes it and applies scripted failures, either to Authenticate or, once
 * the session has a player, to Dispatch. Dispatch hands it to the lobby, the running match or the
 * rules for building, attacks and rewards. The parts share the World, and a session whose Player
 * is 0 is not signed in.
 */
#include "localserver/game/GameService.h"

#include <algorithm>
#include <utility>

#include <wire/Request_generated.h>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/game/Attacks.h"
#include "localserver/game/Building.h"
#include "localserver/game/House.h"
#include "localserver/game/Match.h"
#include "localserver/game/Rewards.h"

namespace LocalServer {
namespace {

namespace Socket = Skerrow::Network::Socket;
using Socket::Request::Request;
using RequestCode = Socket::Request::RequestDataType;

/// How stale a connected player's `LastSeen` may get, and so how far off it is after the server was killed.
constexpr Duration SightingPeriod = 1min;

/// The request in the frame, if the frame is sound and carries a table.
const Request* Decode(const Frame& frame) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.data());
    // The verifier checks that the offsets stay within the frame before a field is read.
    flatbuffers::Verifier verifier(bytes, frame.size());
    if (!Socket::Request::VerifySizePrefixedRequestBuffer(verifier)) return nullptr;
    // Points into the frame and copies nothing, so the frame must outlive the request.
    const Request* request = Socket::Request::GetSizePrefixedRequest(bytes);
    return request->request_data() ? request : nullptr;
}

// Each cast yields null unless the request is of that type. The turn id goes along because the
// match ignores a move meant for a turn that has already passed.
void PlayAtTable(Match& match, PlayerId id, const Request& request) {
    if (const auto* thrown = request.request_data_as_ThrowCardRequest()) {
        const Cards cards(thrown->cards()->begin(), thrown->cards()->end());
        match.Play(id, thrown->turn_id(), Move::Throw(cards, thrown->declared_rank()));
    } else if (const auto* pass = request.request_data_as_PassRequest()) {
        match.Play(id, pass->turn_id(), Move::Pass());
    } else if (const auto* call = request.request_data_as_ClaimSkerrowRequest()) {
        match.Play(id, call->turn_id(), Move::Call());
    } else if (const auto* emoji = request.request_data_as_SendEmojiRequest()) {
        match.SendEmoji(id, emoji->emoji_id());
    } else if (request.request_data_as_ForceEndGameRequest()) {
        match.End();
    }
}

void RewardAd(World& world, PlayerId id, Socket::AdRewardType offer) {
    if (offer == Socket::AdRewardType::energyOffer) return PayForEnergyAd(world, id);
    world.Online.Send(id, Reply::Failure(ResponseCode::RewardedAdResponse, Error::ItemNotFound));
}

void ChangeSocialLink(World& world, PlayerId id, Socket::Request::FacebookAccountAction action) {
    // A login has reached the web API already, with the id.
    if (action == Socket::Request::FacebookAccountAction::logout) world.Players.Edit(id).FacebookId = 0;
    world.Online.Send(id, Reply::Of(Wire::CreateFacebookAccountStatusChangeResponse));
}

}  // namespace

GameService::GameService(World& world) : _world(world), _friends(world), _lobby(world) {
    MoveHouseIn(world.Players);
    // Saves the new house players and also the starts that the lobby's constructor has given back.
    world.Players.Commit();
}

void GameService::Serve() {
    std::list<Session>& sessions = _world.Online.All();
    for (Session& session : sessions) {
        // Counters are refilled before the requests are read, so that these are judged by what the
        // player has by now.
        KeepUpToDate(session);
        while (const std::optional<Frame> frame = session.TakeFrame()) {
            Receive(session, *frame);
            KeepUpToDate(session);
        }
        // Signing out takes the player out of the queue and out of challenges before the session
        // is gone.
        if (!session.Socket->IsOpen()) SignOut(session);
    }
    // Closed sessions are removed only here, because erasing one inside the loop would invalidate
    // its iterator.
    sessions.remove_if([](const Session& session) { return !session.Socket->IsOpen(); });

    _lobby.Tick();
    // A second pass, since the tick may have changed counters: a game against a bot that starts
    // there spends a start.
    for (Session& session : sessions) KeepUpToDate(session);
    // After the tick, so that a game begun in this round already shows as a change of presence.
    _friends.AnnounceChanges();

    // Saving comes before sending, so that a client is not told of something that a crash could
    // still undo.
    _world.Players.Commit();
    _world.Online.Flush();
}

void GameService::Receive(Session& session, const Frame& frame) {
    const Request* request = Decode(frame);
    if (!request) return session.Close();

    const int code = static_cast<int>(request->request_data_type());
    // Recorded ahead of the scripted failures and the login, so the journal also holds requests
    // that are made to fail. Before a login the player is noted as 0.
    if (_world.KeepsJournal) _world.Received.Socket.push_back({session.Player, code, frame});
    if (FailAsScripted(session, code)) return;

    if (const auto* login = request->request_data_as_AuthenticateRequest()) {
        return Authenticate(session, flatbuffers::GetStringView(login->token()));
    }
    // Until a session is signed in, a login is the one request it may make.
    if (session.Player == 0) return session.Close();
    Dispatch(session, *request);
}

bool GameService::FailAsScripted(Session& session, int requestCode) {
    std::vector<SocketFailure>& failures = _world.Scripted.SocketFailures;
    const auto failure = std::ranges::find(failures, requestCode, &SocketFailure::RequestCode);
    if (failure == failures.end()) return false;

    // With NoAnswer the request is swallowed silently. Otherwise the failure goes straight to the
    // session's outbox, because the session may not have a player to address yet.
    if (failure->ResponseCode != SocketFailure::NoAnswer) {
        session.Outbox +=
            Reply::Failure(static_cast<ResponseCode>(failure->ResponseCode), static_cast<Error>(failure->Error));
    }
    // With Times at 2, two requests fail and the third goes through. The entry is erased last, as
    // the iterator is invalid afterwards.
    if (--failure->Times <= 0) failures.erase(failure);
    return true;
}

void GameService::Dispatch(Session& session, const Request& request) {
    const PlayerId id = session.Player;
    switch (request.request_data_type()) {
        case RequestCode::PingRequest: return _world.Online.Send(id, Reply::Of(Wire::CreatePingResponseDirect, ""));

        case RequestCode::JoinMatchMakingRequest: return _lobby.JoinQueue(id);
        case RequestCode::LeaveMatchMakingRequest: return _lobby.LeaveQueue(id);
        case RequestCode::ChallengeRequest:
            return _lobby.Challenge(id, request.request_data_as_ChallengeRequest()->uid());
        case RequestCode::ChallengeCancelRequest: return _lobby.CancelChallenge(id);
        case RequestCode::ChallengeInvitationAnswerRequest: {
            const auto& answer = *request.request_data_as_ChallengeInvitationAnswerRequest();
            // The request names the challenger, so its uid comes first and the answering player
            // second.
            return _lobby.AnswerChallenge(answer.uid(), id, answer.answer() == Socket::ChallengeAnswerType::accept);
        }

        case RequestCode::BuyDecorRequest: {
            const auto& build = *request.request_data_as_BuyDecorRequest();
            return BuildDecor(_world, id, build.island_id(), build.index(), build.variation());
        }
        case RequestCode::RepairDecorRequest: {
            const auto& repair = *request.request_data_as_RepairDecorRequest();
            return RepairDecor(_world, id, repair.island_id(), repair.index());
        }
        case RequestCode::AttackRequest: return Attack(_world, id);
        case RequestCode::RaidRequest: return Raid(_world, id);
        case RequestCode::RevengeRequest:
            return TakeRevenge(_world, id, request.request_data_as_RevengeRequest()->id());
        case RequestCode::ActiveRevengeRequest: return SendGrudges(_world, id);
        case RequestCode::NewsRequest: return SendNews(_world, id);

        case RequestCode::ClaimRewardRequest: return ClaimReward(_world, id);
        case RequestCode::ClaimMerrinsGiftRequest: return ClaimGift(_world, id);
        case RequestCode::RewardedAdRequest:
            return RewardAd(_world, id, request.request_data_as_RewardedAdRequest()->ad_reward_type());

        case RequestCode::LeaderboardRequest: return _friends.SendLeaderboard(id);
        case RequestCode::FacebookAccountStatusChangeRequest:
            return ChangeSocialLink(_world, id, request.request_data_as_FacebookAccountStatusChangeRequest()->action());

        case RequestCode::ThrowCardRequest:
        case RequestCode::PassRequest:
        case RequestCode::ClaimSkerrowRequest:
        case RequestCode::SendEmojiRequest:
        case RequestCode::ForceEndGameRequest:
            // The game may have ended while the request was on its way.
            if (Match* match = _lobby.MatchOf(id)) PlayAtTable(*match, id, request);
            return;

        default: return session.Close();  // Nothing that the client sends.
    }
}

void GameService::Authenticate(Session& session, std::string_view token) {
    const std::optional<PlayerId> id = _world.Players.OwnerOf(TokenKind::Player, token);
    if (!id) {
        // The session stays open and keeps the player it had, if any, so the client can try again.
        session.Outbox += Reply::Failure(ResponseCode::AuthenticateResponse, Error::ItemNotFound);
        return;
    }

    // This session may already be signed in, perhaps as the same player. Without signing out
    // first, the search below would find this very session and close it.
    SignOut(session);
    if (Session* older = _world.Online.Find(*id)) {
        // A player has one session at a time, and the newest login wins. Signing out sets LastSeen
        // to now, so taking over a live connection does not count as an absence.
        SignOut(*older);
        older->Close();
    }
    session.Player = *id;
    session.ToldStarts.reset();
    session.ToldRevenges.reset();

    // Has to run before LastSeen is overwritten below, since the length of the absence decides the
    // number of attacks. The grudges it leaves are then included in the login answer.
    CatchUpOnAttacks(_world, *id);
    RefillCounters(_world, *id);
    Player& player = _world.Players.Edit(*id);
    player.LastSeen = Now();
    ForgetExpiredGrudges(player);
    KeepOnlyOldestReward(player);
    session.ToldGift = Economy::NextGift(player);
    session.Outbox += DescribeLogin(player, *session.ToldGift);
}

Frame GameService::DescribeLogin(const Player& player, Prize gift) const {
    Reply reply;
    std::vector<Reply::Offset<Wire::UserIsland>> completed;
    // Runs from the island before the current one down to the first: at index 3 it writes 2, 1 and
    // 0.
    for (int index = player.IslandIndex() - 1; index >= 0; --index) completed.push_back(reply.Island(player, index));

    // An offset that stays unset leaves its field out of the response, which is how the client
    // learns that there is no game to resume or reward to claim.
    Reply::Offset<Wire::PlayerGameState> game;
    if (const Match* match = _lobby.MatchOf(player.Id)) game = match->WriteState(reply, player.Id);
    Reply::Offset<Wire::ForceClaim> reward;
    if (!player.Rewards.empty()) reward = reply.Write(player.Rewards.front());

    return reply.Seal(Wire::CreateAuthenticateResponseDirect(
        reply, player.Name.c_str(), player.Id, reply.UserInfo(player), reply.Prices(player), &completed, game, reward,
        static_cast<int>(player.Grudges.size()), reply.Gift(player, gift), _friends.OnlineFriendCount(player.Id)));
}

void GameService::SignOut(Session& session) {
    // Clearing the player first makes a second call do nothing. That happens when a newer login
    // has signed out a session and Serve then finds it closed.
    const PlayerId id = std::exchange(session.Player, 0);
    if (id == 0) return;
    _lobby.Withdraw(id);
    // The absence that CatchUpOnAttacks measures starts here. A running game is left to go on.
    _world.Players.Edit(id).LastSeen = Now();
}

void GameService::KeepUpToDate(Session& session) {
    if (session.Player == 0) return;
    RefillCounters(_world, session.Player);
    ReportCounters(_world, session);
    // Writes only once the time is stale enough, which spares the store an edit in each round.
    if (Now() - _world.Players.Get(session.Player).LastSeen >= SightingPeriod) {
        _world.Players.Edit(session.Player).LastSeen = Now();
    }
}

}  // namespace LocalServer
