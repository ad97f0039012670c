/*
 * Lets a test act on the world directly, beside the requests of clients. Edit, AddPeople, Attack
 * and RevokePlayerTokens commit to the Store before they return, while a change made on sign-up
 * runs inside the World's callback and does not commit by itself. SetLink, Drop and SendBytes work
 * on the live session and throw std::logic_error if the player has none.
 */
#include "localserver/TestControl.h"

#include <stdexcept>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/game/Attacks.h"
#include "localserver/game/GameService.h"
#include "localserver/game/House.h"
#include "localserver/game/Match.h"

namespace LocalServer {
namespace {

Session& SessionOf(World& world, PlayerId id) {
    Session* session = world.Online.Find(id);
    if (!session) throw std::logic_error("The player is not connected");
    return *session;
}

/// Without this, a counter that a test has lowered would find its time long past and fill up again at once.
void RestartIfOnlyAmountChanged(Counter& counter, const Counter& before, RefillRule rule) {
    // Lowering Starts from 10 to 3 moves NextAt to five minutes from now; a change that sets
    // NextAt itself keeps its value.
    if (counter.Amount != before.Amount && counter.NextAt == before.NextAt) counter.NextAt = Now() + rule.Period;
}

void Arrange(Player& player, const std::function<void(Player&)>& change) {
    const Counter starts = player.Starts;
    const Counter revenges = player.Revenges;
    change(player);
    RestartIfOnlyAmountChanged(player.Starts, starts, Economy::StartRefill);
    RestartIfOnlyAmountChanged(player.Revenges, revenges, Economy::RevengeRefill);
}

}  // namespace

TestControl::TestControl(World& world, GameService& game) : _world(world), _game(game) {
    // The callback keeps this object's address, so the object must stay in place while people can
    // sign up.
    _world.OnSignUp = [this](Player& player) {
        _latestSignUp = player.Id;
        if (_onSignUp) Arrange(player, _onSignUp);
    };
}

Script& TestControl::Script() {
    return _world.Scripted;
}

Journal& TestControl::Journal() {
    return _world.Received;
}

std::vector<PlayerId> TestControl::Players(Role role) const {
    return PlayersOf(_world.Players, role);
}

const Player& TestControl::Get(PlayerId id) const {
    return _world.Players.Get(id);
}

void TestControl::Edit(PlayerId id, const std::function<void(Player&)>& change) {
    // If the change throws, Commit is not reached.
    Arrange(_world.Players.Edit(id), change);
    _world.Players.Commit();
}

std::vector<PlayerId> TestControl::AddPeople(int count, std::string_view prefix) {
    std::vector<PlayerId> added;
    for (int number = 0; number < count; ++number) {
        // Built without Economy::NewPlayer, so its starting amounts are not applied. Numbers begin
        // at 0 in each call, so a prefix used twice repeats names.
        Player player{.Name = std::string(prefix) + std::to_string(number)};
        player.MoveToIsland(0);
        added.push_back(_world.Players.Add(std::move(player)).Id);
    }
    _world.Players.Commit();
    return added;
}

void TestControl::OnSignUp(std::function<void(Player&)> change) {
    _onSignUp = std::move(change);
}

void TestControl::Attack(PlayerId attacker, PlayerId victim) {
    // Strike alone neither costs the attacker an attack nor pays a prize, and the victim may be
    // connected, unlike a target that PickTarget finds.
    if (!Strike(_world, attacker, victim, NewsKind::Attack, Now())) {
        throw std::logic_error("The victim has no decor standing");
    }
    _world.Players.Commit();
}

void TestControl::RevokePlayerTokens(PlayerId id) {
    _world.Players.RevokeTokens(TokenKind::Player, id);
    _world.Players.Commit();
}

const Table* TestControl::TableOf(PlayerId id) const {
    const Match* match = _game.Tables().MatchOf(id);
    // This is the match's own table, not a copy, so the pointer must not be used after the match
    // is gone.
    return match ? &match->Layout() : nullptr;
}

void TestControl::StartBotGame(PlayerId id) {
    if (TableOf(id)) throw std::logic_error("The player is in a game already");
    _game.Tables().StartBotGame(id);
}

void TestControl::SendOpponentEmoji(PlayerId id, int emojiId) {
    Match* match = _game.Tables().MatchOf(id);
    if (!match) throw std::logic_error("The player is not in a game");
    // The opponent is passed as the sender, so id names the player at the other side of the table.
    match->SendEmoji(match->OpponentOf(id), emojiId);
}

void TestControl::SendChallenge(PlayerId host, PlayerId to) {
    _game.Tables().Challenge(host, to);
}

bool TestControl::IsConnected(PlayerId id) const {
    return _world.Online.Has(id);
}

void TestControl::SetLink(PlayerId id, Link link) {
    SessionOf(_world, id).State = link;
}

void TestControl::Drop(PlayerId id) {
    SessionOf(_world, id).Close();
}

void TestControl::SendBytes(PlayerId id, std::string_view bytes) {
    // Queues behind whatever the session has still to send.
    SessionOf(_world, id).Outbox += bytes;
}

}  // namespace LocalServer
