#pragma once

#include "engine/maths/Rect.h"

namespace Engine {

/// The surface that is drawn on, in pixels from its bottom left. The window keeps the measures up to date.
struct Screen {
    int Width = 540;
    int Height = 960;
    float Dpi = 210;

    /// Pixels at the top and bottom that a notch or a system bar hides.
    int TopInset = 0;
    int BottomInset = 0;

    /// What the application asks of the window.
    int TargetFrameRate = 60;
    bool MaySleep = true;

    Vector2 Size() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
    Rect SafeArea() const {
        return Rect::Between({0, static_cast<float>(BottomInset)}, Size() - Vector2{0, static_cast<float>(TopInset)});
    }
};

}  // namespace Engine
