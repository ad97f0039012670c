#include "engine/window/Window.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <stdlib.h>

#include "base/Exception.h"
#include "engine/host/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/window/WindowEvents.h"

namespace Engine {
namespace {

constexpr int SmallestWidth = 240;
constexpr int SmallestHeight = 400;
constexpr int RoomForTitleBar = 48;

// Left to itself, SDL would quietly fall back on a driver that shows nothing.
const char* ChooseVideoDriver(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) return "offscreen";
    if (const char* asked = SDL_getenv("SDL_VIDEODRIVER")) return asked;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Graphics drivers hold memory in globals, which would be lost each time that closing a window unloaded them.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void ShrinkToFitDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || height <= usable.h) return;
    const int fitting = std::max(usable.h - RoomForTitleBar, SmallestHeight);
    width = width * fitting / height;
    height = fitting;
}

}  // namespace

// Without a session bus, the system's D-Bus library forks a helper to start one when SDL asks for the screen saver or
// the input method, and under a sanitizer the forked child can deadlock in its allocator. The game needs no bus of its
// own, so when there is none it is given an address that refuses at once.
void Window::PrepareEnvironment() {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 0);
}

Window::Window(Kind kind, const std::string& title, int width, int height) : _kind(kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ChooseVideoDriver(kind), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("There is no display: ") + SDL_GetError());
    if (kind == Kind::OnDisplay) ShrinkToFitDisplay(width, height);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());

    if (kind == Kind::Offscreen) return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window, SmallestWidth, SmallestHeight);
    Measure();
}

Window::~Window() {
    Close();
}

void Window::PumpEvents() {
    if (_kind == Kind::Offscreen) return;
    for (SDL_Event event; SDL_PollEvent(&event);) DeliverEvent(event, *_window);
    Measure();
    (Host::Current().Screen().MaySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

void Window::Present() {
    // With nothing to show, a swap would not wait for the frame, and work would pile up.
    if (_kind == Kind::Offscreen) return glFinish();
    SDL_GL_SwapWindow(_window);
}

void Window::SetIcon(Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Bytes.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Fail(const std::string& problem) {
    Close();
    throw Base::Exception(problem);
}

void Window::Close() {
    KeepLibrariesLoaded();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::Measure() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen& screen = Host::Current().Screen();
    screen.Width = std::max(width, 1);
    screen.Height = std::max(height, 1);
}

}  // namespace Engine
