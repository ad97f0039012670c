/*
 * Holds all players in memory and brings changes to SQLite in one transaction per Commit. Edit
 * only marks a player, whose record is written at Commit, while token changes run at once inside
 * the open transaction. BeginWriting opens that transaction at the first write, and Commit closes
 * it.
 */
#include "localserver/store/Store.h"

#include <utility>

#include "localserver/store/PlayerJson.h"
#include "localserver/store/Secrets.h"

namespace LocalServer {
namespace {

constexpr PlayerId FirstPlayerId = 1001;

std::int64_t Column(Instant instant) {
    return instant.time_since_epoch().count();
}
std::int64_t Column(TokenKind kind) {
    return static_cast<std::int64_t>(kind);
}

}  // namespace

Store::Store(const std::filesystem::path& file) : _database(file) {
    _database.Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
    _database.Run(
        "CREATE TABLE IF NOT EXISTS tokens "
        "(hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, owner INTEGER NOT NULL, expires_at INTEGER NOT NULL)");

    for (const Database::Row& row : _database.Run("SELECT id, record FROM players")) {
        const std::optional<Player> player = PlayerFromJson(row[1]);
        // One unreadable record stops the start, so the server does not run with a player missing.
        if (!player) _database.Fail("the record of player " + row[0] + " is damaged");
        _players[player->Id] = *player;
    }
}

Player& Store::Edit(PlayerId id) {
    // An unknown id throws here, before it is marked as changed.
    Player& player = _players.at(id);
    _changed.insert(id);
    return player;
}

Player& Store::Add(Player player) {
    // The map is sorted by id, so its last key is the highest: after 1001 and 1005 comes 1006.
    const PlayerId id = _players.empty() ? FirstPlayerId : _players.rbegin()->first + 1;
    player.Id = id;
    _players[id] = std::move(player);
    return Edit(id);
}

std::string Store::IssueToken(TokenKind kind, PlayerId owner, Instant expiresAt) {
    std::string token = NewToken();
    // Must come before the first statement, which SQLite would otherwise commit on its own.
    BeginWriting();
    _database.Run("DELETE FROM tokens WHERE expires_at <= ?", {Column(Now())});
    _database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", {HashToken(token), Column(kind), owner, Column(expiresAt)});
    return token;
}

std::optional<PlayerId> Store::OwnerOf(TokenKind kind, std::string_view token) {
    // Uses the same connection, so it also finds a token that is issued but not yet committed. A
    // token counts as expired at the very instant of expires_at, in step with the clean-up in
    // IssueToken.
    const auto rows = _database.Run("SELECT owner FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?",
                                    {HashToken(token), Column(kind), Column(Now())});
    if (rows.empty()) return std::nullopt;
    return std::stoll(rows[0][0]);
}

void Store::RevokeTokens(TokenKind kind, PlayerId owner) {
    BeginWriting();
    _database.Run("DELETE FROM tokens WHERE kind = ? AND owner = ?", {Column(kind), owner});
}

void Store::Commit() {
    for (const PlayerId id : std::exchange(_changed, {})) {
        // Repeated calls open only one transaction, and with nothing changed none is opened here.
        BeginWriting();
        _database.Run("INSERT OR REPLACE INTO players VALUES (?, ?)", {id, PlayerToJson(Get(id))});
    }
    if (std::exchange(_isWriting, false)) _database.Run("COMMIT");
}

void Store::BeginWriting() {
    if (!std::exchange(_isWriting, true)) _database.Run("BEGIN");
}

}  // namespace LocalServer
