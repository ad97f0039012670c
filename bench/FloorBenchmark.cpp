// What the game is compared with: a bare window of its size that draws four blended, textured quads over all of it,
// without vsync. SDL_VIDEODRIVER chooses between a display and none.

#include <cstdint>
#include <cstdlib>
#include <numeric>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "Figures.h"

namespace {

// The picture and the viewport share this size, so each of the four quads samples about one texel
// for each pixel.
constexpr int Width = 540;
constexpr int Height = 960;
constexpr int Quads = 4;
constexpr int Frames = 600;

// The corners come from gl_VertexID alone, so no vertex buffer is needed. Vertex 2 gives uv (0, 1)
// and position (-1, 1); vertices 0 to 3 together make a strip over the whole window.
constexpr const char* VertexSource = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D picture;
out vec4 colour;
void main() {
    colour = texture(picture, uv);
})";

void Require(bool met, const char* problem) {
    if (met) return;
    std::cerr << problem << ": " << SDL_GetError() << '\n';
    std::exit(EXIT_FAILURE);
}

SDL_Window* OpenWindow() {
    Require(SDL_Init(SDL_INIT_VIDEO) == 0, "There is no display");
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    Require(window && SDL_GL_CreateContext(window), "OpenGL ES 3 is not available");
    // This acts on the current context, so it has to follow SDL_GL_CreateContext, which makes the
    // new one current.
    SDL_GL_SetSwapInterval(0);
    return window;
}

void UseShaders() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VertexSource}, {GL_FRAGMENT_SHADER, FragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // No status is queried here. If linking fails, glUseProgram raises a GL error, which stays set
    // until main asks for it after the last frame.
    glLinkProgram(program);
    glUseProgram(program);
}

void BindPicture() {
    std::vector<std::uint8_t> bytes(Width * Height * 4);
    // The bytes wrap from 255 to 0, so the pattern repeats every 64 pixels. In each pixel alpha is
    // the largest byte, as in 4, 5, 6, 7, which suits the premultiplied blending that main sets.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // The default filter needs mipmaps; with only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

int main() {
    SDL_Window* window = OpenWindow();
    UseShaders();
    BindPicture();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> milliseconds;
    for (int frame = 0; frame < Frames; ++frame) {
        if (SDL_QuitRequested()) return EXIT_SUCCESS;
        const auto start = Bench::Clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        for (int quad = 0; quad < Quads; ++quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Drawing calls may only queue work. Waiting here puts the completed drawing into this
        // frame's time.
        glFinish();
        SDL_GL_SwapWindow(window);
        milliseconds.push_back(Bench::MillisecondsSince(start));
    }
    // GL keeps an error until it is asked for, so this one check also covers the set-up.
    Require(glGetError() == GL_NO_ERROR, "The drawing failed");

    Bench::Report("floor_frame_ms", Bench::Median(milliseconds));
    // Of 600 frames this takes the 594th fastest, at index ceil(0.99 * 600) - 1 = 593, so at most
    // six frames were slower.
    Bench::Report("floor_p99_ms", Bench::Percentile(milliseconds, 0.99));
    Bench::Report("floor_memory_mb", Bench::MemoryMegabytes("VmHWM:"));
    SDL_Quit();
}
