/*
 * Joins the engine's parts and drives its frames. The constructor hooks assets, input, layout and
 * drawing onto the world's events, so `RunFrame` need only pump the window and run the world.
 * `Run` wraps a whole program, from settings to exit status, and `RunUntilQuit` paces the frames.
 * The window is opened on first need, by `SetDrawing` or `Capture`, which lets a headless
 * application go without one.
 */
#include "engine/window/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "engine/assets/AtlasTexture.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/SystemScreen.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiInput.h"

namespace Engine {
namespace {

// A key that the manifest lacks is passed over.
void Prefetch(const Manifest& assets, const std::string& spriteKey) {
    const auto found = assets.Sprites.find(spriteKey);
    if (found != assets.Sprites.end()) assets.Atlases[found->second.Atlas]->Prefetch();
}

}  // namespace

Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)),
      _host(_settings.Host),
      _audio(!_settings.Headless),
      _assets(_settings.AssetsFolder),
      _world(_host) {
    // Must come before `SetDrawing` below, since `OpenWindow` takes the window's size from the
    // host's screen.
    _host.Screen().Width = _settings.Width;
    _host.Screen().Height = _settings.Height;
    Input::Reset();
    // `_ties` is declared after the objects that these handlers use, and so is destroyed before
    // them.
    _ties.Follow(_world.OnInput, [this] { _assets.Update(); });
    _ties.Follow(_world.OnInput, [this] { DispatchInput(); });
    _ties.Follow(_world.OnLayout, [] { Ui::UpdateLayout(); });
    _ties.Follow(_world.OnDraw, [this] { Draw(); });
    _ties.Follow(_graphics.OnOverlay, [this](DrawList& list) { _gui.Draw(list); });
    _ties.Follow(_host.OnPauseChange, [this](bool paused) { _audio.SetPaused(paused); });
    for (const std::string& key : _settings.FirstSprites) Prefetch(_assets.Contents(), key);
    SetDrawing(!_settings.Headless);
}

Application::~Application() = default;

int Application::Run(ApplicationSettings settings, const std::function<void(World&)>& start) {
    try {
        Host::QuitOnSignals();
        Application application(std::move(settings));
        // Asked for before `start`, so that if this throws, the program ends with a message before
        // its world is filled.
        application._assets.Contents();
        start(application._world);
        application.RunUntilQuit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

void Application::RunFrame() {
    if (_window) _window->PumpEvents();
    _world.RunFrame();
}

void Application::SetDrawing(bool drawing) {
    // Switching off leaves the window open; only the flags change.
    if (drawing) OpenWindow();
    _drawing = drawing;
    _assets.SetPrefetching(drawing);
}

Bitmap Application::Capture() {
    OpenWindow();
    // Takes in whatever has changed since the last frame's layout.
    Ui::UpdateLayout();
    RenderTexture screen(_host.Screen().Width, _host.Screen().Height);
    _graphics.DrawFrame(&screen);
    return screen.ReadPixels();
}

void Application::RunUntilQuit() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point due = Clock::now();
    RunFrame();
    // After the first frame, so that reading the icon does not hold up the first picture.
    ShowIcon();
    while (!_host.HasQuit()) {
        // At a target of 50 a period is 20 ms. If a frame is due at 100 ms and ends at 110, the
        // next is due at 120; if it ends at 150, the next runs at once and the count goes on from
        // there. A target of 0 is taken as 1, which avoids dividing by zero.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(_host.Screen().TargetFrameRate, 1);
        // A late frame is not made up for by a rush of early ones.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
        RunFrame();
    }
}

void Application::OpenWindow() {
    if (_window) return;
    const auto kind = _settings.Headless ? Window::Kind::Offscreen : Window::Kind::OnDisplay;
    _window = std::make_unique<Window>(kind, _settings.Title, _host.Screen().Width, _host.Screen().Height);
    _graphics.OpenDevice();
}

void Application::ShowIcon() {
    const Manifest& assets = _assets.Contents();
    const auto found = assets.Sprites.find(_settings.IconKey);
    if (!_window || found == assets.Sprites.end()) return;
    const Manifest::Entry& entry = found->second;
    if (auto icon = assets.Atlases[entry.Atlas]->ReadPart(entry.Shape.Uv)) _window->SetIcon(std::move(*icon));
}

void Application::DispatchInput() {
    Input::BeginFrame();
    // Nothing is drawn beside the game's area, so a press there reaches nobody, and nor does its release.
    if (Input::PointerDown()) {
        const Screen& screen = _host.Screen();
        const Vector2 point = Input::PointerPosition();
        // With a game area from x = 230 to 770 on a screen 1000 wide, a press at 100 is beside it
        // and one at 500 is not. The answer stands until the next press, so dragging into the area
        // does not bring the press to life.
        _pressedBeside = Rect::Between({}, screen.Size()).Contains(point) && !screen.GameArea().Contains(point);
    }
    if (_pressedBeside && (Input::PointerHeld() || Input::PointerUp())) Input::WithholdPresses();

    // Asked first: the click that closes such a screen is still its own.
    const bool isGameCovered = SystemScreen::Topmost() != nullptr;
    // When the developer panels want the pointer, the game's widgets get no events at all this
    // frame.
    if (_gui.Update()) {
        UiInput::Intercept();
    } else {
        Ui::DispatchEvents();
    }
    // Comes after the dispatch, so the system screen has had its press but the code that runs
    // later in the frame does not see it.
    if (isGameCovered) Input::WithholdPresses();

    if (!Input::KeyDown(Key::Escape)) return;
    // Looked up again, since the dispatch above may have opened or closed a screen.
    if (SystemScreen* screen = SystemScreen::Topmost()) {
        screen->Back();
    } else {
        _host.PressBack();
    }
}

void Application::Draw() {
    // While `_drawing` is set there is a window, because `SetDrawing` opens it before setting the
    // flag.
    if (!_drawing || _host.IsPaused()) return;
    _graphics.DrawFrame();
    _window->Present();
}

}  // namespace Engine
