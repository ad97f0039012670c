/*
 * Builds the three panels that stand in on a desktop for an ad, a web page and the note about
 * copied text. The ad and the web page share one page layout: a canvas of its own, a backdrop, a
 * framed panel with a title, and a close button. The platform components all go on the root that
 * is passed in, while what they show lives in child objects, so a child can be switched off
 * without switching off its component. Which panel covers which is decided by the camera orders,
 * not by the order of the calls.
 */
#include "scenes/standins/StandInPanels.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SystemScreen.h"
#include "platform/ads/AdPanel.h"
#include "platform/share/CopiedNote.h"
#include "platform/webview/WebViewPanel.h"
#include "scenes/kit/Kit.h"

namespace Skerrow::Game::Scenes {

namespace {

/// The system's own screens lie over everything that the game draws.
constexpr int AdOrder = CameraOrder::ConnectionError + 10;
// Each order is one above the last: a web page opened from an ad covers the ad, and the note shows
// over both.
constexpr int WebViewOrder = AdOrder + 1;
constexpr int NoteOrder = AdOrder + 2;

/// A framed panel on a backdrop that hides the game.
struct Page {
    // References to objects that live in the scene under the parent; the struct owns nothing and
    // can be dropped once the panel's component has been given them.
    Engine::GameObject& Root;
    Engine::Image& Panel;
    Engine::Button& Close;
};

Page AddPage(Engine::GameObject& parent, std::string name, int cameraOrder, std::string_view title, Tone tone) {
    Engine::GameObject& root = parent.AddChild(std::move(name));
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, cameraOrder);
    Kit::AddBackdropSides(Kit::AddBackdrop(canvas, "Backdrop", "brand/loading-cover"), "brand/loading-cover-sides");
    Engine::Image& panel = Kit::AddPanel(canvas, "Panel", Kit::PanelKind::Framed, Place::Center({900, 1080}));
    Kit::AddTitle(panel, title, tone);
    Engine::Button& close = Kit::AddCloseButton(panel);
    // The system screen is tied to the same close button that the panel's component receives, so
    // both respond to one control.
    root.AddComponent<Engine::SystemScreen>(close);
    return {root, panel, close};
}

void AddAdPanel(Engine::GameObject& parent) {
    const Page page = AddPage(parent, "AdPanel", AdOrder, "ADVERTISEMENT", Tone::Gold);
    Ui::AddIcon(page.Panel, "Logo", "brand/logo", Place::At(Anchor::Top, {0, -130}, {520, 420}));
    Kit::AddBodyText(page.Panel, "Explanation", "ON A PHONE, AN AD PLAYS HERE.", Place::Top(80, {80, 570}));
    // Measured from the bottom of the 1080 high panel, the note takes 90 to 150, the bar 180 to
    // 240 and the countdown 250 to 420. The explanation above ends at 430, so there are only 10 to
    // spare if the countdown grows.
    auto& countdown = Ui::AddText(page.Panel, "Countdown", "", 150, TextStyles::Gold, Place::Bottom(170, {80, 250}));
    auto& progress = Kit::AddProgressBar(page.Panel, "Progress", Tone::Gold, Place::Bottom(60, {120, 180}));
    auto& rewardNote = Ui::AddText(page.Panel, "RewardNote", "STAY TO THE END FOR YOUR REWARD", FontSize::Small,
                                   TextStyles::Muted, Place::Bottom(60, {80, 90}));

    parent.AddComponent<Platform::AdPanel>(Platform::AdPanel::Look{
        .Root = page.Root, .Countdown = countdown, .Progress = progress, .RewardNote = rewardNote, .Skip = page.Close});
}

void AddWebViewPanel(Engine::GameObject& parent) {
    const Page page = AddPage(parent, "WebViewPanel", WebViewOrder, "WEB PAGE", Tone::Blue);
    Ui::AddIcon(page.Panel, "Icon", "icon/legal", Place::At(Anchor::Top, {0, -160}, {200, 200}));
    Kit::AddBodyText(page.Panel, "Explanation", "ON A PHONE, THIS PAGE\nWOULD OPEN HERE:", Place::Top(130, {80, 390}));
    auto& well = Kit::AddPanel(page.Panel, "Well", Kit::PanelKind::Inset, Place::Top(240, {80, 550}));
    // The address and the spinner share the well: the address fills it but for a margin of 30, and
    // the spinner is added later and so lies over it.
    auto& address = Kit::AddBodyText(well, "Address", "", Place::Fill(30), FontSize::Small);
    auto& spinner = Kit::AddSpinner(well, "Spinner", Palette::Accent, Place::Center({128, 128}));
    auto& back = Kit::AddButton(page.Panel, "Back", "BACK", Tone::Go, Place::At(Anchor::Bottom, {0, 90}, {420, 140}));

    // Two ways out, the cross in the corner and the large button below, are handed over as one
    // list so that they act alike.
    parent.AddComponent<Platform::WebViewPanel>(Platform::WebViewPanel::Look{
        .Root = page.Root, .Address = address, .Spinner = spinner, .CloseButtons = {page.Close, back}});
}

void AddCopiedNote(Engine::GameObject& parent) {
    Engine::GameObject& root = parent.AddChild("CopiedNote");
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, NoteOrder);
    auto& label = Kit::AddPlate(canvas, "Plate", "", FontSize::Body, Place::At(Anchor::Bottom, {0, 220}, {760, 120}));
    parent.AddComponent<Platform::CopiedNote>(root, label);
}

}  // namespace

// The root is renamed and keeps all three components, so it must stay active for as long as the
// panels are needed.
void BuildStandInPanels(Engine::GameObject& root) {
    root.SetName("StandInPanels");
    AddAdPanel(root);
    AddWebViewPanel(root);
    AddCopiedNote(root);
}

}  // namespace Skerrow::Game::Scenes
