/*
 * Draws the developers' panel with ImGui: title bar, ids, the subclass's content, then the
 * environment row. ImGui carries the layout from call to call, so the order of the calls is the
 * order on the screen, and the widget helpers work only while the panel is being drawn. OnUpdate
 * opens and closes it, and services come from the container that Initialize stores.
 */
#include "ui/table/developer/TesterBase.h"

#include <imgui.h>

#include "base/Format.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiInput.h"
#include "game/model/app/BuildInfo.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/user/MyUserData.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Skerrow::Game::Views::Testers {

namespace {

using Engine::Input;

constexpr float CloseButtonWidth = 20;

}  // namespace

void TesterBase::Initialize(Engine::Container& services, BuildData& buildData) {
    _services = &services;
    if (buildData.IsProduction) Object().SetActive(false).Destroy();
}

bool TesterBase::Button(const std::string& caption, float width) {
    // A height of 0 lets ImGui fit the button to its text and padding.
    return ImGui::Button(caption.c_str(), {width > 0 ? width : Share(1), 0});
}

bool TesterBase::ClosingButton(const std::string& caption, float width) {
    const bool pressed = Button(caption, width);
    if (pressed) SetOpen(false);
    return pressed;
}

void TesterBase::RowLabel(const char* text, float width) {
    const float left = ImGui::GetCursorPosX();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text);
    // The spacing is added by hand, since SameLine adds none when it is given a position. A text
    // 40 wide with a width of 65, starting at 8, puts the next widget at 8 + 65 + 4 = 77; a text
    // wider than 65 pushes it further.
    ImGui::SameLine(left + std::max(width, ImGui::CalcTextSize(text).x) + ImGui::GetStyle().ItemSpacing.x);
}

void TesterBase::Beside() {
    ImGui::SameLine();
}

float TesterBase::Share(int count) {
    // Between count widgets lie count - 1 gaps: with 204 free and a gap of 4, two get 100 each.
    // The free room shrinks as the row fills, so the last widget asks for Share(1). The count must
    // be at least 1.
    return (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x * (count - 1)) / count;
}

void TesterBase::OnUpdate() {
    // A T typed into a text field must not toggle the panel. Touch index 2 is the third finger,
    // and only its first contact counts, so holding it does not toggle again.
    const bool byKey = Input::KeyDown(Engine::Key::T) && !Engine::UiInput::IsTyping();
    const bool byThirdFinger = Input::TouchCount() == 3 && Input::TouchBegan(2);
    if (byKey || byThirdFinger) SetOpen(!IsOpen());
}

Engine::Rect TesterBase::Frame(Engine::Vector2 screenSize) const {
    // Centred both ways: a 400 by 800 screen and a height of 300 give x 10, y 250 and width 380.
    return {Margin / 2, (screenSize.Y - Height()) / 2, screenSize.X - Margin, Height()};
}

void TesterBase::DrawGui() {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {4, 5});
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {2, 4});
    DrawTopBar();
    DrawIds();
    DrawContent();
    DrawEnvironment();
    // Must match the number of pushes above, or the style stack is left unbalanced.
    ImGui::PopStyleVar(2);
}

void TesterBase::DrawTopBar() {
    constexpr const char* Title = "Tester";
    const float right = ImGui::GetWindowContentRegionMax().x;
    ImGui::SetCursorPosX((ImGui::GetWindowWidth() - ImGui::CalcTextSize(Title).x) / 2);
    RowLabel(Title, 0);
    ImGui::SetCursorPosX(right - CloseButtonWidth);
    // Without a width it takes the rest of the row, which the cursor has just cut down to
    // CloseButtonWidth.
    ClosingButton("x");
}

void TesterBase::DrawIds() const {
    // Either service may not exist yet, so its id falls back to 0 or -1.
    const auto* user = _services->TryResolve<MyUserData>();
    const auto* sdk = _services->TryResolve<IKorvanePackageProvider>();
    ImGui::TextUnformatted(Base::Format("UID:{0} KID:{1}", user ? user->UserId : 0, sdk ? sdk->Kid() : -1).c_str());
}

void TesterBase::DrawEnvironment() const {
    GameServerData& servers = Service<GameServerData>();
    RowLabel(servers.IsServerwiseProduction() ? "Environment: PROD " : "Environment: TEST ", 0);
    if (Button("Switch", Share(2))) {
        // The setting is changed before the quit is requested, as with the prefs below.
        servers.IsProductionWebOverride.SetValue(!servers.IsProductionWebOverride.Value());
        Engine::Host::Current().RequestQuit();
    }
    Beside();
    if (Button("Clear Prefs")) {
        Service<IPrefsManager>().ClearData();
        Engine::Host::Current().RequestQuit();
    }
}

}  // namespace Skerrow::Game::Views::Testers
