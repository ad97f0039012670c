/*
 * Plays the application by putting pointer and key events into `Input` and stepping a frame so
 * that the game sees them. `Start` and `RunFrame` are the hooks by which the base class restarts
 * and steps the application. Taps on objects and texts first look up an active object or visible
 * label, then turn it into a screen point.
 */
#include "support/driver/Driver.h"

#include <utility>

#include "base/Exception.h"
#include "engine/maths/Scalar.h"
#include "support/driver/Sight.h"

namespace Testing {

using namespace Engine;

// A virtual call from the base's constructor would not reach `Start` here, so the base is told not
// to start and `Restart` is called once `_settings` is ready.
Driver::Driver(ApplicationSettings settings) : HostFixture(NotStarted{}), _settings(std::move(settings)) {
    _settings.Headless = true;
    Restart();
}

void Driver::Start(const std::filesystem::path& dataFolder) {
    // The folder stays in the settings, so later restarts keep it and ignore the one they are
    // given.
    if (_settings.Host.DataPath.empty()) _settings.Host.DataPath = dataFolder;
    // Destroys the old application first; the assignment alone would build the new one while the
    // old still lived.
    _application.reset();
    _application = std::make_unique<Application>(_settings);
}

void Driver::RunFrame() {
    if (BeforeFrame) BeforeFrame();
    // Keeps a frame from depending on how fast pictures load.
    AssetStore::Current().WaitForPictures();
    _application->RunFrame();
}

void Driver::Press(Vector2 point) {
    Input::MovePointer(point);
    Input::PressPointer();
    StepFrame();
}

void Driver::MoveTo(Vector2 point) {
    Input::MovePointer(point);
    StepFrame();
}

void Driver::Release() {
    Input::ReleasePointer();
    StepFrame();
}

// Press and release each get a frame, so the game sees the pointer down before it goes up.
void Driver::TapAt(Vector2 point) {
    Press(point);
    Release();
}

void Driver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Twelve frames from x = 0 to 120 move to 10, 20 and so on up to exactly 120. With zero frames
    // the pointer is released where it was pressed.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    Release();
}

void Driver::Type(std::string text) {
    Input::Type(std::move(text));
    StepFrame();
}

void Driver::PressKey(Key key) {
    Input::PressKey(key);
    StepFrame();
    Input::ReleaseKey(key);
    StepFrame();
}

void Driver::TapText(std::string_view text) {
    if (const GameObject* label = FindText(text)) return Tap(*label);
    std::string problem = "No label shows '" + std::string(text) + "'. These are shown:";
    for (const std::string& shown : VisibleTexts()) problem += " '" + shown + "'";
    throw Base::ArgumentException(problem);
}

GameObject* Driver::Find(std::string_view path) const {
    return FindActiveObject(path);
}

GameObject& Driver::Get(std::string_view path) const {
    GameObject* object = Find(path);
    if (!object) throw Base::ArgumentException("No active object is named '" + std::string(path) + "'");
    return *object;
}

// If several labels show the text, the first in the order of `VisibleLabels` is taken.
GameObject* Driver::FindText(std::string_view text) const {
    for (const Text* label : VisibleLabels()) {
        if (label->PlainText() == text) return &label->Object();
    }
    return nullptr;
}

std::vector<std::string> Driver::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Text* label : VisibleLabels()) texts.push_back(label->PlainText());
    return texts;
}

Vector2 Driver::ScreenPointOf(const GameObject& object) const {
    const auto point = FindScreenPoint(object);
    if (!point) throw Base::ArgumentException("No camera sees '" + object.Name() + "'");
    return *point;
}

std::filesystem::path Driver::SaveScreenshot(const std::string& name) const {
    // The folder lies beside the default asset folder, and a second shot of the same name goes to
    // the same path.
    const auto file = AssetStore::DefaultFolder().parent_path() / "screenshots" / (name + ".png");
    Screenshot().SavePng(file);
    return file;
}

}  // namespace Testing
