#include "engine/render/GraphicsDevice.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "base/Numbers.h"
#include "engine/render/MipmapChoice.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

GLuint AddBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

void Describe(GLuint attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(ProjectedVertex),
                          reinterpret_cast<const void*>(offset));
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void BindTo(int unit, Texture* texture) {
    if (!texture) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    texture->Bind();
}

// Hands the rectangle to a function of OpenGL in whole pixels. A texture is drawn into upside down, so that it reads
// the right way up.
void InTarget(const Rect& pixels, float targetHeight, bool upsideDown, void (*apply)(GLint, GLint, GLsizei, GLsizei)) {
    const GLint left = Base::RoundToInt(pixels.X);
    const GLint bottom = Base::RoundToInt(pixels.Y);
    const GLint top = Base::RoundToInt(pixels.Max().Y);
    apply(left, upsideDown ? Base::RoundToInt(targetHeight) - top : bottom, Base::RoundToInt(pixels.Max().X) - left,
          top - bottom);
}

}  // namespace

GraphicsDevice::GraphicsDevice() {
    AddBuffer(GL_ELEMENT_ARRAY_BUFFER);
    _vertexBuffer = AddBuffer(GL_ARRAY_BUFFER);
    Describe(0, 4, GL_FLOAT, offsetof(ProjectedVertex, X));
    Describe(1, 2, GL_FLOAT, offsetof(ProjectedVertex, Uv));
    Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(ProjectedVertex, Tint));
    Describe(3, 2, GL_FLOAT, offsetof(ProjectedVertex, Edge));
    _levelBuffer = AddBuffer(GL_ARRAY_BUFFER);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, 0, nullptr);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GraphicsDevice::~GraphicsDevice() {
    GpuName::ForgetAll();
}

void GraphicsDevice::SetTarget(RenderTexture* texture, Vector2 targetSize, const Rect& viewport) {
    if (texture) {
        texture->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // A texture left bound while it is drawn into would count as being read and written at once.
    glActiveTexture(GL_TEXTURE0 + Shaders::PictureUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    _viewport = viewport;
    _targetHeight = targetSize.Y;
    _upsideDown = texture != nullptr;
    InTarget(viewport, _targetHeight, _upsideDown, glViewport);
}

void GraphicsDevice::ClearColor(Color colour) {
    glClearColor(colour.R * colour.A, colour.G * colour.A, colour.B * colour.A, colour.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

int GraphicsDevice::Draw(const BatchList& batches) {
    if (batches.Blended().empty()) return 0;
    Upload(batches);
    // The depth buffer costs a clear and a test for every pixel, so it is left alone when nothing is solid.
    _hasDepth = !batches.Solid().empty();
    if (_hasDepth) ClearDepth();

    std::size_t firstCorner = 0;
    for (const bool solid : {true, false}) {
        Switch(GL_BLEND, !solid);
        glDepthMask(solid);
        for (const Batch& batch : solid ? batches.Solid() : batches.Blended()) {
            Draw(batch, firstCorner);
            firstCorner += batch.Corners.size();
        }
    }
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(batches.Solid().size() + batches.Blended().size());
}

void GraphicsDevice::Upload(const BatchList& batches) {
    _corners.clear();
    // Solid shapes go front to back, so that hidden pixels are never shaded. Each triangle keeps the order of its
    // corners: another would round its depths differently, and the pass for its rim would show all over it.
    for (const Batch& batch : batches.Solid()) {
        for (auto end = batch.Corners.end(); end != batch.Corners.begin(); end -= 3)
            _corners.insert(_corners.end(), end - 3, end);
    }
    for (const Batch& batch : batches.Blended())
        _corners.insert(_corners.end(), batch.Corners.begin(), batch.Corners.end());
    ChooseMipmaps(batches, _viewport.Size(), _levels);

    glBindBuffer(GL_ARRAY_BUFFER, _levelBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(_levels).size_bytes(), _levels.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, batches.Vertices().size_bytes(), batches.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_corners).size_bytes(), _corners.data(), GL_STREAM_DRAW);
}

void GraphicsDevice::Draw(const Batch& batch, std::size_t firstCorner) {
    _shaders.Use(batch, _upsideDown);
    BindTo(Shaders::PictureUnit, batch.Picture);
    BindTo(Shaders::GlyphUnit, batch.Glyphs);
    Switch(GL_DEPTH_TEST, batch.DepthTested && _hasDepth);
    Clip(batch.Clip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Corners.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstCorner * sizeof(std::uint32_t)));
}

void GraphicsDevice::Clip(const Rect& pixels) const {
    // A clip as large as the viewport needs no scissor.
    const bool clips = pixels.Size() != _viewport.Size();
    Switch(GL_SCISSOR_TEST, clips);
    const Rect inViewport{_viewport.X + pixels.X, _viewport.Y + pixels.Y, pixels.Width, pixels.Height};
    if (clips) InTarget(inViewport, _targetHeight, _upsideDown, glScissor);
}

}  // namespace Engine
