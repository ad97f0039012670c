#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "localserver/store/Database.h"
#include "localserver/store/Player.h"

namespace LocalServer {

enum class TokenKind {
    Identify,  // Stands for the device and buys player tokens.
    Player,    // Opens the web API and the game socket.
    Service,   // Opens the service platform.
};

/// The players and their tokens. Changes show at once and last from the next Commit, which precedes every answer.
class Store {
public:
    /// An empty path keeps everything in memory.
    explicit Store(const std::filesystem::path& file);

    const std::map<PlayerId, Player>& All() const { return _players; }
    bool Has(PlayerId id) const { return _players.contains(id); }
    const Player& Get(PlayerId id) const { return _players.at(id); }
    /// The player is saved by the next Commit; ask again for changes after that.
    Player& Edit(PlayerId id);
    /// Gives the player the next free id.
    Player& Add(Player player);

    /// Only a hash of the token is kept.
    std::string IssueToken(TokenKind kind, PlayerId owner, Instant expiresAt);
    std::optional<PlayerId> OwnerOf(TokenKind kind, std::string_view token);
    void RevokeTokens(TokenKind kind, PlayerId owner);

    void Commit();

private:
    void BeginWriting();

    Database _database;
    std::map<PlayerId, Player> _players;
    std::set<PlayerId> _changed;
    bool _isWriting = false;
};

}  // namespace LocalServer
