/*
 * Runs the game from the command line. The options are parsed first, then the settings file is
 * loaded and overridden by the addresses given, and the window size is checked, all before the
 * engine starts. Errors on the way are caught in main, which prints the message and returns a
 * failure status.
 */
#include <cstdlib>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/SettingsFile.h"
#include "app/StartGame.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "base/Regex.h"
#include "base/ThreadPool.h"
#include "engine/window/Application.h"

namespace {

using namespace Skerrow::Game;

/// What the command line asks for.
struct Options {
    std::string DataDir;
    // Stays empty unless the option is given, which is how DeploymentFor knows to keep the address
    // from the settings file.
    std::optional<std::string> WebUrl;
    std::optional<std::string> ServicesUrl;
    std::optional<std::string> LogUrl;
    std::string Size = "540x960";
    std::string Link;
};

// CLI11 holds references to the fields and fills them while parsing, so the options must outlive
// the parse.
void Declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "skerrow " + BuildInfo::Version());
    app.add_option("--data-dir", options.DataDir, "Where the player's data is kept")->type_name("DIR");
    app.add_option("--web-url", options.WebUrl, "Base address of the game's web API")->type_name("URL");
    app.add_option("--services-url", options.ServicesUrl, "Base address of the service platform")->type_name("URL");
    app.add_option("--log-url", options.LogUrl, "Address of the log collector")->type_name("URL");
    app.add_option("--size", options.Size, "Size of the window")->type_name("WxH")->capture_default_str();
    app.add_option("--open", options.Link, "Start as if this link had been followed")->type_name("LINK");
}

DeploymentSettings DeploymentFor(const Options& options) {
    // The file is read even when every address is overridden, so it must exist and be valid in any
    // case.
    DeploymentSettings settings = App::LoadSettings();
    if (options.WebUrl) {
        // One option replaces both addresses, so it takes effect whichever of the two the game
        // picks.
        settings.ProductionWebUrl = settings.DevelopmentWebUrl = App::CheckedBaseUrl("--web-url", *options.WebUrl);
    }
    if (options.ServicesUrl) settings.ServiceUrl = App::CheckedBaseUrl("--services-url", *options.ServicesUrl);
    if (options.LogUrl) settings.LogCollectorUrl = App::CheckedUrl("--log-url", *options.LogUrl);
    return settings;
}

std::pair<int, int> ParseSize(const std::string& text) {
    constexpr int Shortest = 180;
    constexpr int Longest = 4096;
    // At most four digits a side keep std::stoi from overflowing. 540x960 passes; 9999x9999 fits
    // the pattern but not the range, and falls through to the same error as text that does not
    // match.
    if (const auto sides = Base::Regex(R"(^(\d{1,4})x(\d{1,4})$)").Match(text)) {
        const int width = std::stoi(sides->at(1));
        const int height = std::stoi(sides->at(2));
        if (std::min(width, height) >= Shortest && std::max(width, height) <= Longest) return {width, height};
    }
    throw Base::ArgumentException(Base::Format("--size must be WxH, each from {0} to {1}", Shortest, Longest));
}

int Play(const Options& options) {
    const DeploymentSettings deployment = DeploymentFor(options);
    const auto [width, height] = ParseSize(options.Size);
    const Engine::ApplicationSettings application{.Host = {.ApplicationName = "skerrow",
                                                           .ApplicationVersion = BuildInfo::Version(),
                                                           .DataPath = options.DataDir,
                                                           .LaunchUrl = options.Link},
                                                  .Title = "Skerrow",
                                                  .IconKey = "app/icon",
                                                  .FirstSprites = {"ui/progress-track", "brand/logo", "brand/splash"},
                                                  .Width = width,
                                                  .Height = height};

    // The callback holds the deployment settings by reference, which works because they live until
    // Run has returned.
    const int status =
        Engine::Application::Run(application, [&](Engine::World& world) { App::StartGame(world, deployment); });
    Base::ThreadPool::Stop();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // While this is the only thread.
    Engine::Window::PrepareEnvironment();
    CLI::App app("A card game of claims and calls.", "skerrow");
    Options options;
    try {
        Declare(app, options);
        app.parse(argc, argv);
        return Play(options);
    } catch (const CLI::Success& request) {
        // CLI11 throws this for --help and --version. It is a std::exception too, so its handler
        // must come first, or such a request would end as a failure.
        return app.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "skerrow: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
