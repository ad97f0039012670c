#pragma once

#include <array>

#include "engine/render/BatchList.h"

namespace Engine {

/// The variants of the one shader, each compiled when it is first needed. They go with the graphics context.
class Shaders {
public:
    static constexpr int PictureUnit = 0;
    static constexpr int GlyphUnit = 1;

    /// Makes the variant that the batch needs the current one. `upsideDown` is for drawing into a texture.
    void Use(const Batch& batch, bool upsideDown);

private:
    struct Program {
        unsigned Name = 0;
        int Flip = 0;
        int DistanceChange = 0;
    };

    static Program Compile(Shading shading);

    std::array<Program, static_cast<int>(Shading::Solid) + 1> _programs;
};

}  // namespace Engine
