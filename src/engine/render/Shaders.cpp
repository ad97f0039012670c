/*
 * Builds and selects the shader programs that batches are drawn with. Use picks a program by the
 * batch's shading, compiles it on first need and sets the uniforms that vary between batches.
 * Compile joins the shared vertex stage and functions to one short body and sets the uniforms that
 * stay fixed.
 */
#include "engine/render/Shaders.h"

#include <string>

#include <GLES3/gl3.h>

#include "base/Exception.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The style is flat, so a triangle takes all of it, the mipmap level included, from its last
// corner. The invariant position lets different programs give the same vertex the same depth.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in vec2 vertexStyle;
layout(location = 4) in float vertexLevel;
uniform float flip;
out vec2 uv;
out vec4 tint;
flat out vec3 style;
invariant gl_Position;

void main() {
    gl_Position = vec4(position.x, position.y * flip, position.zw);
    uv = vertexUv;
    tint = vertexTint;
    style = vec3(vertexStyle, vertexLevel);
}
)";

// GlyphCover turns a distance into cover across about one pixel: with an edge of 0.5 and a change
// of 0.05 a pixel, 0.475 gives 0, 0.5 gives 0.5 and 0.525 gives 1. The upper limit on softness
// keeps a distance of 0 practically uncovered however small the glyph is drawn. A negative edge
// means plain white in place of the picture.
constexpr const char* FragmentFunctions = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 tint;
flat in vec3 style;  // The edge, the greyscale and the mipmap level.
uniform sampler2D picture;
uniform sampler2D glyphs;
uniform vec2 distanceChange;  // Across the whole glyph texture.
out vec4 colour;

vec4 Picture() {
    return textureLod(picture, uv, style.z);
}

vec4 PictureOrPlain() {
    vec4 texel = Picture();
    return style.x < 0.0 ? vec4(1.0) : texel;
}

float GlyphCover() {
    vec2 alongX = dFdx(uv) * distanceChange;
    vec2 alongY = dFdy(uv) * distanceChange;
    float perPixel = sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY)));
    float softness = clamp(perPixel, 1e-5, 2.0 * abs(style.x) + 1e-5);
    return clamp((texture(glyphs, uv).r - style.x) / softness + 0.5, 0.0, 1.0);
}

vec4 Greyed(vec4 full) {
    return vec4(mix(full.rgb, vec3(dot(full.rgb, vec3(0.299, 0.587, 0.114))), style.y), full.a);
}
)";

// In the order of Shading.
constexpr const char* FragmentBodies[] = {
    "colour = Picture() * tint;",
    "colour = GlyphCover() * tint;",
    "colour = tint;",
    R"(vec4 glyph = vec4(GlyphCover()), other = PictureOrPlain();
       colour = Greyed((style.x > 0.0 ? glyph : other) * tint);)",
    "colour = Greyed(PictureOrPlain() * tint); if (colour.a < 0.995) discard; colour.a = 1.0;",
};

// A compile error is not checked here; it surfaces when the program fails to link. Deleting the
// shader only marks it, since the program holds it while attached.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

void Shaders::Use(const Batch& batch, bool upsideDown) {
    Program& program = _programs[static_cast<int>(batch.Shading)];
    // If Compile throws, the name stays 0 and the next use tries again.
    if (!program.Name) program = Compile(batch.Shading);
    glUseProgram(program.Name);
    glUniform1f(program.Flip, upsideDown ? -1 : 1);
    if (const DistanceTexture* glyphs = batch.Glyphs) {
        const float change = glyphs->ChangePerTexel();
        // The shader multiplies this by a step in texture coordinates: 1024 texels at 0.05 each
        // make 51.2, so a step of 1/1024 is a change of 0.05.
        glUniform2f(program.DistanceChange, glyphs->Width() * change, glyphs->Height() * change);
    }
}

Shaders::Program Shaders::Compile(Shading shading) {
    // The enum's value is the index here and in _programs, so both must keep its order.
    const std::string body = FragmentBodies[static_cast<int>(shading)];
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, VertexSource);
    Attach(name, GL_FRAGMENT_SHADER, (FragmentFunctions + ("void main() {" + body + "}")).c_str());
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = {};
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        glDeleteProgram(name);
        throw Base::Exception(std::string("The graphics driver refuses a shader: ") + reason);
    }
    // Sampler uniforms are written to the current program and stay with it, so once is enough. A
    // variant that does not use one gets location -1, which GL ignores.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "picture"), PictureUnit);
    glUniform1i(glGetUniformLocation(name, "glyphs"), GlyphUnit);
    return {name, glGetUniformLocation(name, "flip"), glGetUniformLocation(name, "distanceChange")};
}

}  // namespace Engine
