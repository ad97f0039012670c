#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace LocalServer {

class TestControl;

struct ServerOptions {
    std::filesystem::path DataDir;  // Empty keeps the players in memory.
    int HttpPort = 0;               // 0 picks a free port.
    int GamePort = 0;
    std::uint32_t Seed = 1;
    bool KeepsJournal = false;
};

/// The stand-in for the web API, the service platform, the log collector and the game server, on loopback.
///
/// It has no thread. Everything happens inside Poll, by the time that Base::Clock shows, so a test that polls once a
/// frame gets the same game from the same seed. A blocking request from the polling thread would wait for ever.
class Server {
public:
    /// Throws, with a line for the user, if a port or the database cannot be used.
    explicit Server(const ServerOptions& options = {});
    ~Server();

    int HttpPort() const;
    int GamePort() const;
    /// "http://127.0.0.1:PORT/". Under it are "api/", "services/", "logs" and the placeholder pages.
    std::string Url() const;

    /// Answers all that has arrived and does all that is due, without blocking. Tells whether any bytes or connections
    /// came or went. Throws if the database cannot be written.
    bool Poll();
    /// Blocks until there may be something to poll, or for `limit` of real time.
    void Wait(std::chrono::milliseconds limit);
    /// Whether an HTTP request has begun to arrive and is still to be answered.
    bool IsServingHttp() const;

    TestControl& Control();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace LocalServer
