/*
 * Adds the developers' widgets to three scenes, each under an object named "Tester" that carries
 * the scene's tester component. The game and the main screen also get a child named "Widgets" with
 * an overlay canvas of its own. In the game its button listens for the end of the game through the
 * scene's signal bus; on the main screen a companion component shows the widgets only while the
 * tester's panel is open.
 */
#include "scenes/developer/DeveloperOverlays.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/Scene.h"
#include "game/model/signals/GameSignals.h"
#include "scenes/kit/Kit.h"
#include "ui/meta/developer/MainScreenTester.h"
#include "ui/table/developer/GameTester.h"
#include "ui/table/developer/PreLoadTester.h"
#include "ui/table/developer/PrototypeWidgets.h"

namespace Skerrow::Game::Scenes {

namespace {

using namespace Views::Testers;
using Engine::GameObject;

// Comes to 101, one above the highest of the shared camera orders, so that the server setters stay
// on top even of the connection error.
constexpr int OverlayOrder = CameraOrder::ConnectionError + 1;

/// Shows an object while the panel on its own object is open.
class PanelCompanion : public Engine::Component {
public:
    // Hides the companion at once, so it does not wait for the first late update to match a closed
    // panel.
    explicit PanelCompanion(GameObject& companion) : _companion(companion.SetActive(false)) {}

private:
    // The panel's state is polled each frame, so whatever opens or closes it need not know about
    // the companion.
    void OnLateUpdate() override { _companion.SetActive(_panel.IsOpen()); }

    // Looked up during construction, so the panel must already be on the object.
    const Engine::GuiPanel& _panel = Object().GetComponent<Engine::GuiPanel>();
    GameObject& _companion;
};

Engine::Toggle& AddCheckBox(Parent parent, std::string name, std::string_view caption) {
    Engine::Toggle& box = Ui::AddToggle(parent, std::move(name), "ui/input", "icon/tick",
                                        Place::At(Anchor::TopLeft, {30, -24}, {90, 90}));
    // The caption is a child of the box and starts 110 from its left edge, 20 clear of its width
    // of 90.
    Kit::AddLabel(box, "Caption", caption, FontSize::Body, Place::At(Anchor::Left, {110, 0}, {700, 90}))
        .SetAlignment(Anchor::Left);
    return box;
}

void AddServerSetter(Parent parent) {
    Engine::Image& panel = Kit::AddPanel(parent, "ServerSetter", Kit::PanelKind::Dark, Place::Top(270, {36, 6}));
    Engine::Toggle& toggle = AddCheckBox(panel, "Override", "OVERRIDE GAME SERVER");
    Engine::RectTransform& fields = Ui::AddRect(panel, "Fields", Place::Bottom(112, {30, 32}));
    // The address stops 270 short of the right edge, where the port takes 250, which leaves 20
    // between them.
    Engine::InputField& address = Kit::AddInputField(fields, "Address", "ADDRESS", Place::Fill({0, 0, 270, 0}));
    Engine::InputField& port = Kit::AddInputField(fields, "Port", "PORT", Place::Right(250));
    panel.Object().AddComponent<PrototypeServerSetterView>(toggle, address, port);
}

void AddProductionSetter(Parent parent) {
    Engine::Image& panel =
        Kit::AddPanel(parent, "ProductionSetter", Kit::PanelKind::Dark, Place::Bottom(146, {36, 120}));
    // This setter sits on the toggle's own object and is handed nothing, unlike the server setter,
    // which sits on the panel and is given its three controls.
    AddCheckBox(panel, "Production", "PRODUCTION WEB SERVER").Object().AddComponent<PrototypeProductionServerSetter>();
}

}  // namespace

void AddPreLoadOverlay(Engine::Scene& scene) {
    scene.AddObject("Tester").AddComponent<PreLoadTester>();
}

void AddGameOverlay(Engine::Scene& scene) {
    GameObject& root = scene.AddObject("Tester");
    root.AddComponent<GameTester>();

    // At 20 the button draws over the interface at 10, but stays below the splash and loading
    // screens at 80 and 90.
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root.AddChild("Widgets"), CameraOrder::Tutorial);
    Engine::Button& button = Kit::AddButton(canvas, "BackToMainMenu", "MAIN MENU", Tone::Blue,
                                            Place::At(Anchor::Bottom, {0, 60}, {440, 130}));
    auto& back = button.Object().AddComponent<PrototypeBackToMainMenuButton>();
    // The handler refers to `back`, so the subscription must not outlive it; `back` is therefore
    // the one that keeps it.
    back.Keep(scene.Container().Resolve<Engine::SignalBus>().Subscribe<GameOverSignal>(
        [&back](const GameOverSignal&) { back.OnGameOver(); }));
}

void AddMainScreenOverlay(Engine::Scene& scene) {
    GameObject& root = scene.AddObject("Tester");
    root.AddComponent<MainScreenTester>();

    GameObject& widgets = root.AddChild("Widgets");
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(widgets, OverlayOrder);
    AddServerSetter(canvas);
    AddProductionSetter(canvas);
    // Comes after the tester, because the companion looks for a panel on `root` as it is built. It
    // sits on `root` and not on `widgets`, so hiding the widgets does not switch off the component
    // that has to show them again.
    root.AddComponent<PanelCompanion>(widgets);
}

}  // namespace Skerrow::Game::Scenes
