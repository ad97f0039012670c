#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/Journal.h"
#include "localserver/Script.h"
#include "localserver/rules/Table.h"
#include "localserver/store/Player.h"

namespace LocalServer {

class GameService;
struct World;

/// How a test arranges the server and looks into it. What it sends leaves with the next Poll.
class TestControl {
public:
    TestControl(World& world, GameService& game);

    LocalServer::Script& Script();
    /// Filled only with `ServerOptions::KeepsJournal`.
    LocalServer::Journal& Journal();

    /// In the order of their creation.
    std::vector<PlayerId> Players(Role role) const;
    /// The person who signed up last to this server, which need not be the last person created.
    std::optional<PlayerId> LatestSignUp() const { return _latestSignUp; }
    const Player& Get(PlayerId id) const;
    /// A connected client learns of starts and revenges at once, and of the rest with its next answer or login.
    void Edit(PlayerId id, const std::function<void(Player&)>& change);
    /// Players who have never connected, named after their number: the first is "{prefix}0".
    std::vector<PlayerId> AddPeople(int count, std::string_view prefix);
    /// Edits each person who signs up from now on, before the first answer.
    void OnSignUp(std::function<void(Player&)> change);
    /// As a real attack: damages a decor or uses up a shield, and leaves news and a revenge.
    void Attack(PlayerId attacker, PlayerId victim);
    void RevokePlayerTokens(PlayerId id);

    /// The person's running game, if there is one.
    const Table* TableOf(PlayerId id) const;
    /// Starts a game against a bot, as the end of a wait in the queue does.
    void StartBotGame(PlayerId id);
    void SendOpponentEmoji(PlayerId id, int emojiId);
    void SendChallenge(PlayerId host, PlayerId to);

    bool IsConnected(PlayerId id) const;
    /// Lasts as long as the player's present connection.
    void SetLink(PlayerId id, Link link);
    void Drop(PlayerId id);
    /// Sends the bytes as they are: a frame needs its length in front.
    void SendBytes(PlayerId id, std::string_view bytes);

private:
    World& _world;
    GameService& _game;
    std::function<void(Player&)> _onSignUp;
    std::optional<PlayerId> _latestSignUp;
};

}  // namespace LocalServer
