#pragma once

#include <string>

struct SDL_Window;

namespace Engine {

struct Bitmap;

/// The system's window with its OpenGL ES 3 context, which is current while the window lives.
class Window {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Sets what the system's libraries read from the environment once a window opens. A program calls it first in
    /// its main, before any thread exists, since changing the environment races with every reader of it. A window
    /// opens without it too.
    static void PrepareEnvironment();

    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    Window(Kind kind, const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes what has happened on to the host, the screen's measures and the input queue.
    void PumpEvents();
    /// Shows what was drawn.
    void Present();
    void SetIcon(Bitmap icon);

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();
    void Measure();

    Kind _kind;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
