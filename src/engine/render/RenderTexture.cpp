/*
 * Makes its graphics objects lazily: Bind creates and clears the colour texture, and BindAsTarget
 * adds the framebuffer and depth buffer around it. ReadPixels reads back through that framebuffer.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace Engine {

Bitmap RenderTexture::ReadPixels() {
    Bitmap bitmap = Bitmap::Blank(Width(), Height());
    // Without a framebuffer nothing has been drawn here, so the blank bitmap is already the
    // answer.
    if (!_framebuffer) return bitmap;
    _framebuffer.Bind();
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes.data());
    bitmap.Unpremultiply();
    return bitmap;
}

std::shared_ptr<Texture> RenderTexture::Copy() {
    return std::make_shared<BitmapTexture>(ReadPixels());
}

void RenderTexture::Bind() {
    // Asked before binding, because the immutable storage may be reserved only once.
    const bool isNew = !_name;
    _name.Bind();
    if (!isNew) return;
    Reserve(GL_RGBA8);
    // New storage has undefined contents until it is written.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    Bitmap::Blank(Width(), Height()).Bytes.data());
}

void RenderTexture::BindAsTarget() {
    const bool isNew = !_framebuffer;
    _framebuffer.Bind();
    if (!isNew) return;
    // Gives the texture its name and storage before it is attached.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name.Value(), 0);
    _depth.Bind();
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Value());
}

}  // namespace Engine
