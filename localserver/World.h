/*
 * Gathers the stored players, sessions, chance, script and journal in one place; the ports stay 0
 * until the listeners open, so Url is right only after that.
 */
#pragma once

#include <functional>
#include <string>

#include "localserver/Dice.h"
#include "localserver/Journal.h"
#include "localserver/Script.h"
#include "localserver/Server.h"
#include "localserver/game/Sessions.h"
#include "localserver/store/Store.h"

namespace LocalServer {

/// What the web side and the game side both work on.
struct World {
    // An empty folder is passed on as it is, since joining the file name to it would give a
    // relative path.
    explicit World(const ServerOptions& options)
        : Players(options.DataDir.empty() ? options.DataDir : options.DataDir / "players.sqlite"),
          Luck(options.Seed),
          KeepsJournal(options.KeepsJournal) {}

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(HttpPort) + "/"; }

    Store Players;
    Sessions Online;
    Dice Luck;
    Script Scripted;
    std::function<void(Player&)> OnSignUp;  // May be empty.
    Journal Received;
    bool KeepsJournal;
    int HttpPort = 0;
    int GamePort = 0;
};

}  // namespace LocalServer
