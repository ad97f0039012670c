#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/window/DeveloperGui.h"
#include "engine/window/Window.h"

namespace Engine {

/// What an application is started with.
struct ApplicationSettings {
    HostSettings Host;
    /// Empty for ../assets from the program.
    std::filesystem::path AssetsFolder;
    std::string Title;
    /// The sprite that stands for the window, if any.
    std::string IconKey;
    /// Sprites of the first screen, whose atlases are decoded while the window opens.
    std::vector<std::string> FirstSprites;
    int Width = 540;
    int Height = 960;
    /// No window, no sound and, until it is switched on, no drawing.
    bool Headless = false;
};

/// The whole engine, put together: host, assets, sound, drawing and world. One exists at a time.
class Application {
public:
    /// Throws when the data folder, the display or OpenGL ES 3 cannot be had.
    explicit Application(ApplicationSettings settings);
    ~Application();

    /// Makes an application, lets `start` fill its world, and runs frames until it quits. The result is the program's
    /// exit status: when it cannot start, one line on standard error says why.
    static int Run(ApplicationSettings settings, const std::function<void(World&)>& start);

    /// One frame, without waiting for the next.
    void RunFrame();

    /// Whether frames are drawn. All else goes on either way.
    void SetDrawing(bool drawing);

    /// Draws the world as it stands into a picture of the screen's size, whether frames are drawn or not.
    Bitmap Capture();

private:
    void RunUntilQuit();
    void OpenWindow();
    void ShowIcon();
    void DispatchInput();
    void Draw();

    // In the order of their need for each other: the world goes first, and the host last.
    const ApplicationSettings _settings;
    Host _host;
    std::unique_ptr<Window> _window;
    AudioDevice _audio;
    Graphics _graphics;
    AssetStore _assets;
    DeveloperGui _gui;
    World _world;
    Base::Owner _ties;
    bool _drawing = false;
    bool _pressedBeside = false;
};

}  // namespace Engine
