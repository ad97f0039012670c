#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/window/Application.h"
#include "support/host/HostFixture.h"

namespace Testing {

/// Runs the real application without a display, on the stepped clock, and plays it as a finger would.
/// Screen points are pixels from the bottom left. Frames are not drawn unless `App().SetDrawing(true)` is called.
class Driver : public HostFixture {
public:
    /// The settings are made headless, and get a temporary data folder if they name none.
    explicit Driver(Engine::ApplicationSettings settings = {});

    Engine::Application& App() const { return *_application; }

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

    /// Runs before each frame. The stepped clock outruns real threads, so this is the place to let a peer catch up.
    std::function<void()> BeforeFrame;

protected:
    /// What the next `Restart` starts with.
    Engine::ApplicationSettings& Settings() { return _settings; }

private:
    void Start(const std::filesystem::path& dataFolder) override;
    void RunFrame() override;

    Engine::ApplicationSettings _settings;
    std::unique_ptr<Engine::Application> _application;
};

}  // namespace Testing
