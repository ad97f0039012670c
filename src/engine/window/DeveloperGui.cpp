/*
 * Runs Dear ImGui for the developer panels and draws the result with the engine's own draw list.
 * Panels enter a shared list when constructed and leave it when destroyed. `Update` feeds in the
 * frame's input, lets the showing panels build their windows and closes the ImGui frame; `Draw`
 * then converts the triangles that this left. ImGui measures in units from the top left and the
 * engine in pixels from the bottom left, so positions are flipped and scaled both ways. Context
 * and font are made when a panel first shows.
 */
#include "engine/window/DeveloperGui.h"

#include <algorithm>
#include <string>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/host/Console.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/window/GuiPanel.h"

namespace Engine {
namespace {

constexpr float FontPixels = 26;
constexpr float FontUnits = 11;
constexpr float PanelOpacity = 0.75f;

constexpr std::pair<Key, ImGuiKey> Keys[] = {
    {Key::Return, ImGuiKey_Enter},        {Key::KeypadEnter, ImGuiKey_KeyPadEnter},
    {Key::Backspace, ImGuiKey_Backspace}, {Key::Delete, ImGuiKey_Delete},
    {Key::Left, ImGuiKey_LeftArrow},      {Key::Right, ImGuiKey_RightArrow},
    {Key::Home, ImGuiKey_Home},           {Key::End, ImGuiKey_End},
};

std::vector<GuiPanel*> panels;

bool IsShowing(const GuiPanel* panel) {
    return panel->IsOpen() && panel->IsActiveAndEnabled();
}

// The panels lie over the game's area, as the screens that they are made for do.
Rect Area() {
    return Host::Current().Screen().GameArea();
}

// The area is always `ScreenWidth` units wide, so panels keep their proportions at any window
// size.
float PixelsPerUnit() {
    return Area().Width / GuiPanel::ScreenWidth;
}

void FeedInput(ImGuiIO& io) {
    const Vector2 size = Area().Size() / PixelsPerUnit();
    const Vector2 pointer = (Input::PointerPosition() - Area().Min()) / PixelsPerUnit();
    io.DisplaySize = {size.X, size.Y};
    // ImGui needs a step above zero, even if no time has passed.
    io.DeltaTime = std::max(Time().UnscaledDelta(), 0.001f);
    // Flipped: in an area 800 units high, a pointer 100 above the bottom is at 700 for ImGui.
    io.MousePos = {pointer.X, size.Y - pointer.Y};
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::Wheel();
    // A key is down only in a frame that brings a keystroke of it, so last frame's keys are
    // cleared first.
    std::ranges::fill(io.KeysDown, false);
    for (const Keystroke& stroke : Input::Keystrokes()) {
        io.KeysDown[static_cast<int>(stroke.Key)] = true;
        io.AddInputCharactersUTF8(stroke.Text.c_str());
    }
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 colour = ImGui::ColorConvertU32ToFloat4(vertex.col);
    // The texture's vertical axis is flipped too: 0.25 becomes 0.75.
    return {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, 1 - vertex.uv.y}, {colour.x, colour.y, colour.z, colour.w}};
}

}  // namespace

GuiPanel::GuiPanel() {
    panels.push_back(this);
}

GuiPanel::~GuiPanel() {
    std::erase(panels, this);
}

DeveloperGui::~DeveloperGui() {
    if (_context) ImGui::DestroyContext(_context);
}

bool DeveloperGui::Update() {
    // Kept for `Draw`, which must not draw an earlier frame's data once all panels are closed.
    _showing = std::ranges::any_of(panels, IsShowing);
    if (!_showing) return false;
    if (!_context) CreateContext();

    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    // Goes through a copy, since a panel's code may create another and so change the list. Whether
    // each shows is asked again, as one panel may close the next.
    for (GuiPanel* panel : std::vector(panels)) {
        if (IsShowing(panel)) RunPanel(*panel);
    }
    ImGui::Render();
    return ImGui::GetIO().WantCaptureMouse;
}

void DeveloperGui::Draw(DrawList& list) {
    if (!_showing) return;
    const float scale = PixelsPerUnit();
    // Puts ImGui's origin at the area's top left corner. At 2 pixels per unit, y = 10 lies 20
    // pixels below the top.
    list.SetTransform(Matrix::Compose({Area().X, Area().Max().Y, 0}, {}, {scale, -scale, 1}));
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
        _vertices.clear();
        for (const ImDrawVert& vertex : source->VtxBuffer) _vertices.push_back(ToVertex(vertex));
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            list.PushClip(Rect::Between({clip.x, clip.y}, {clip.z, clip.w}));
            // The commands of one list share its vertices and differ in their range of indices.
            list.AddTriangles({_font}, _vertices, {source->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
            list.PopClip();
        }
    }
}

void DeveloperGui::CreateContext() {
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    // ImGui looks up these keys in `KeysDown` by the engine's own key numbers, which `FeedInput`
    // uses as indices.
    for (const auto& [key, guiKey] : Keys) io.KeyMap[guiKey] = static_cast<int>(key);

    ImFontConfig font;
    font.SizePixels = FontPixels;
    io.Fonts->AddFontDefault(&font);
    // The font is rasterised at 26 pixels but measures 11 units, a scale of about 0.42, so it
    // stays sharp when a unit covers more than one pixel.
    io.FontGlobalScale = FontUnits / FontPixels;
    unsigned char* pixels = nullptr;
    Bitmap sheet;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &sheet.Width, &sheet.Height);
    // Copied, because the pixels belong to ImGui's font atlas.
    sheet.Bytes.assign(pixels, pixels + sheet.Width * sheet.Height * Bitmap::Channels);
    _font = Sprite::Of(std::make_shared<BitmapTexture>(std::move(sheet)));

    ImGuiStyle& style = ImGui::GetStyle();
    style.Colors[ImGuiCol_WindowBg] = {0, 0, 0, PanelOpacity};
    style.WindowBorderSize = 0;
    style.AntiAliasedLinesUseTex = false;
}

void DeveloperGui::RunPanel(GuiPanel& panel) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const Rect frame = panel.Frame({screen.x, screen.y});
    ImGui::SetNextWindowPos({frame.X, frame.Y});
    ImGui::SetNextWindowSize({frame.Width, frame.Height});
    // Made from the panel's address, as the window needs a name though it shows no title.
    const std::string id = std::to_string(ImGui::GetID(&panel));
    ImGui::Begin(id.c_str(), nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    // A panel that throws is logged, and the panels after it still run.
    LogFaults([&] { panel.DrawGui(); });
    // Ends the window, and with it whatever an exception left begun.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
}

}  // namespace Engine
