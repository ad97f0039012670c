#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/input/Input.h"
#include "engine/window/Application.h"
#include "support/base/ManualClock.h"
#include "support/base/TempFolder.h"

namespace Testing {

/// Runs the real application without a display, a sixtieth of a second a frame, and plays it as a finger would.
/// Screen points are pixels from the bottom left. Frames are not drawn unless `App().SetDrawing(true)` is called.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    /// The settings are made headless, and get a temporary data folder if they name none.
    explicit Driver(Engine::ApplicationSettings settings = {});
    ~Driver();

    Engine::Application& App() const { return *_application; }
    Engine::World& World() const { return Engine::World::Current(); }
    ManualClock& Clock() { return _clock; }

    /// Quits, and starts an empty application on the same data folder.
    void Restart();

    /// A new object in the active scene.
    Engine::GameObject& AddObject(std::string name) const;

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until the condition holds; false if it still does not after that many seconds on the stepped clock.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    // Each of these steps until the game has seen it.
    void Press(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point);
    void Release();
    void TapAt(Engine::Vector2 point);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 12);
    void Type(std::string text);
    void PressKey(Engine::Key key);

    /// Taps the middle of the object, and so hits whatever lies on top there.
    void Tap(const Engine::GameObject& object) { TapAt(ScreenPointOf(object)); }
    void Tap(std::string_view path) { Tap(Get(path)); }
    /// Throws, listing the texts that are shown, if this is not one of them.
    void TapText(std::string_view text);

    /// An active object by name, or by names like "Settings/Close", each somewhere under the one before.
    /// `Find` gives null where `Get` throws.
    Engine::GameObject* Find(std::string_view path) const;
    Engine::GameObject& Get(std::string_view path) const;

    /// The object of the label that shows exactly this text, tags aside, somewhere on the screen; or null.
    Engine::GameObject* FindText(std::string_view text) const;
    std::vector<std::string> VisibleTexts() const;

    /// Where the middle of the object's rectangle or picture is, or else its origin. Throws if no camera sees it.
    Engine::Vector2 ScreenPointOf(const Engine::GameObject& object) const;

    Engine::Bitmap Screenshot() const { return _application->Capture(); }
    /// Writes screenshots/NAME.png in the build folder, and returns its path.
    std::filesystem::path SaveScreenshot(const std::string& name) const;

    /// The errors and exceptions that the engine's console has logged since this was last called.
    std::vector<std::string> TakeErrors();

    /// Runs before each frame. The stepped clock outruns real threads, so this is the place to let a peer catch up.
    std::function<void()> BeforeFrame;

private:
    struct ErrorLog;

    ManualClock _clock;
    TempFolder _folder;
    Engine::ApplicationSettings _settings;
    std::shared_ptr<ErrorLog> _errors;
    Base::Owner _ties;
    std::unique_ptr<Engine::Application> _application;
};

}  // namespace Testing
