#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// A texture with a depth buffer, into which a camera can draw. It is transparent until one has.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    Bitmap ReadPixels();
    /// The picture as it is now, unaffected by later drawing.
    std::shared_ptr<Texture> Copy();

    void Bind() override;
    /// For the graphics device: directs drawing here.
    void BindAsTarget();

private:
    GpuName _framebuffer{GpuName::Kind::Framebuffer};
    GpuName _depth{GpuName::Kind::Renderbuffer};
};

}  // namespace Engine
