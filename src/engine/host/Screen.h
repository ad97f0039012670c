#pragma once

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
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

    /// The narrowest and the widest shape, width over height, that the application's screens are laid out for.
    float NarrowestAspect = 0;
    float WidestAspect = std::numeric_limits<float>::infinity();

    /// What the application asks of the window.
    int TargetFrameRate = 60;
    bool MaySleep = true;

    Vector2 Size() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
    Rect SafeArea() const {
        return Rect::Between({0, static_cast<float>(BottomInset)}, Size() - Vector2{0, static_cast<float>(TopInset)});
    }

    /// Where the cameras that draw on the screen draw, in whole pixels: all of it, unless its shape lies outside those
    /// bounds; then the largest centred part that has the nearest shape within them, and the rest shows the backdrop.
    Rect GameArea() const {
        const float aspect = static_cast<float>(Width) / static_cast<float>(std::max(Height, 1));
        int width = Width;
        int height = Height;
        if (aspect > WidestAspect) width = std::clamp(Base::RoundToInt(Height * WidestAspect), 1, Width);
        if (aspect < NarrowestAspect) {
            height = std::clamp(Base::RoundToInt(Width / NarrowestAspect), 1, Height);
        }
        return {static_cast<float>((Width - width) / 2), static_cast<float>((Height - height) / 2),
                static_cast<float>(width), static_cast<float>(height)};
    }
};

}  // namespace Engine
