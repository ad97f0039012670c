#pragma once

#include "engine/maths/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A panel of Dear ImGui widgets over everything else, for developers. It starts closed, and costs nothing while it is.
class GuiPanel : public Component {
public:
    /// The screen is this many units wide, whatever its pixels.
    static constexpr float ScreenWidth = 300;

    ~GuiPanel() override;

    bool IsOpen() const { return _open; }
    void SetOpen(bool open) { _open = open; }

protected:
    GuiPanel();

    /// Where the panel lies on a screen of that size, from the top left.
    virtual Rect Frame(Vector2 screenSize) const = 0;

    /// Calls ImGui for the widgets inside the panel, once a frame. What it throws is logged.
    virtual void DrawGui() = 0;

private:
    friend class DeveloperGui;

    bool _open = false;
};

}  // namespace Engine
