#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

struct ImGuiContext;

namespace Engine {

class DrawList;
class GuiPanel;

/// Runs Dear ImGui for the open panels, on the engine's own input and drawing.
class DeveloperGui {
public:
    DeveloperGui() = default;
    DeveloperGui(const DeveloperGui&) = delete;
    DeveloperGui& operator=(const DeveloperGui&) = delete;
    ~DeveloperGui();

    /// Lets the panels react to this frame's input. True if the pointer is theirs, and not the game's.
    bool Update();
    void Draw(DrawList& list);

private:
    void CreateContext();
    static void RunPanel(GuiPanel& panel);

    ImGuiContext* _context = nullptr;
    Sprite _font;
    bool _showing = false;
    std::vector<Vertex> _vertices;
};

}  // namespace Engine
