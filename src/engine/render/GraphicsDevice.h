#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/Color.h"
#include "engine/maths/Rect.h"
#include "engine/render/BatchList.h"
#include "engine/render/Shaders.h"

namespace Engine {

class RenderTexture;

/// Turns batches into pixels. It lives exactly as long as the current OpenGL ES 3 context is in use.
class GraphicsDevice {
public:
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Directs what follows to the texture or, without one, to the window of that size, into the viewport: pixels from
    /// the bottom left of what is seen.
    void SetTarget(RenderTexture* texture, Vector2 targetSize, const Rect& viewport);
    /// Both wipe the whole target, whatever the viewport.
    void ClearColor(Color colour);
    void ClearDepth();
    /// Nothing drawn by an earlier call hides these batches. Returns the number of draw calls.
    int Draw(const BatchList& batches);

private:
    void Upload(const BatchList& batches);
    void Draw(const Batch& batch, std::size_t firstCorner);
    void Clip(const Rect& pixels) const;

    Shaders _shaders;
    unsigned _vertexBuffer = 0;
    unsigned _levelBuffer = 0;
    std::vector<std::uint32_t> _corners;
    std::vector<float> _levels;
    Rect _viewport;
    float _targetHeight = 0;
    bool _upsideDown = false;
    bool _hasDepth = false;
};

}  // namespace Engine
