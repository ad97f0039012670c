/*
 * Runs the local server as a command-line program until SIGINT or SIGTERM. The options start from
 * defaults, the command line overwrites them, and Run then polls one Server on this thread. The
 * signal handler only sets a flag, which the loop reads between polls. A standard exception from
 * parsing or serving ends in main as a line on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/Random.h"
#include "localserver/Server.h"

namespace {

constexpr int DefaultHttpPort = 17480;
constexpr int DefaultGamePort = 17481;
/// How late a turn's end or a bot's move may be noticed.
constexpr std::chrono::milliseconds TickPeriod{50};

volatile std::sig_atomic_t isStopping = 0;

// With XDG_DATA_HOME=/data this is /data/skerrow-localserver; if it is unset or empty, the path
// starts from HOME.
std::filesystem::path DefaultDataDir() {
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = folder("XDG_DATA_HOME");
    return (dataHome.empty() ? folder("HOME") / ".local/share" : dataHome) / "skerrow-localserver";
}

void Run(const LocalServer::ServerOptions& options) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });

    LocalServer::Server server(options);
    // Printed once the ports are bound, so it shows the real numbers where 0 was asked for.
    std::cout << "listening http=" << server.HttpPort() << " game=" << server.GamePort() << '\n' << std::flush;
    while (!isStopping) {
        // What arrives while a poll is sending is served only by the next one, which must not wait first.
        if (!server.Poll()) server.Wait(TickPeriod);
    }
}

}  // namespace

int main(int argc, char** argv) {
    LocalServer::ServerOptions options{.DataDir = DefaultDataDir(),
                                       .HttpPort = DefaultHttpPort,
                                       .GamePort = DefaultGamePort,
                                       .Seed = static_cast<std::uint32_t>(Base::Random::Bits())};

    CLI::App app("Stands in for Skerrow's servers, on this machine only.", "skerrow-localserver");
    // Has to precede add_option, because a new option takes over the defaults set by then.
    app.option_defaults()->always_capture_default();
    const CLI::Range anyPort(0, 65535);
    app.add_option("--data-dir", options.DataDir, "Where the players are kept")->type_name("DIR");
    app.add_option("--http-port", options.HttpPort, "Port of the web API; 0 picks a free one")->check(anyPort);
    app.add_option("--game-port", options.GamePort, "Port of the game socket; 0 picks a free one")->check(anyPort);

    try {
        app.parse(argc, argv);
        // An empty folder would make the server keep the players in memory.
        if (options.DataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
        Run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too; exit prints the text and returns 0.
        return app.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "skerrow-localserver: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
