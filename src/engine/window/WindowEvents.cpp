/*
 * SDL events come in one at a time through DeliverEvent, which sorts them by type and turns them
 * into calls on Input or on the current Host; types it has no case for are dropped. Mouse
 * positions are rescaled from window units to the screen's measures on the way. Nothing is kept
 * here between events.
 */
#include "engine/window/WindowEvents.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/host/Host.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

// DeliverKey ignores a key that is missing here. Two codes may share one Key: the back key counts
// as Escape.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_t, Key::T},
};

void MovePointer(SDL_Window& window, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // The half aims at the middle of the pixel, and y is flipped because SDL counts from the top:
    // in a 200 by 100 window, (0, 0) becomes (0.0025, 0.995). A window of no size divides by 1.
    const Vector2 viewport{(x + 0.5f) / std::max(width, 1), 1 - (y + 0.5f) / std::max(height, 1)};
    Input::MovePointer(viewport * Host::Current().Screen().Size());
}

void DeliverButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // The pointer moves first, so the press or release happens where the button did.
    MovePointer(window, event.x, event.y);
    (event.state == SDL_PRESSED ? Input::PressPointer : Input::ReleasePointer)();
}

void DeliverKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    // Ctrl+V types the clipboard's text instead of pressing a key. SDL hands that text over to be
    // freed with SDL_free.
    if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        if (text) Input::Type(text.get());
        return;
    }
    const auto known = std::ranges::find(Keys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    if (known == std::end(Keys)) return;
    if (!pressed) return Input::ReleaseKey(known->second);
    Input::PressKey(known->second, event.repeat != 0);
}

void DeliverWindowChange(const SDL_WindowEvent& event) {
    Host& host = Host::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return host.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return host.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return host.SetPaused(true);
        // A minimised window may come back maximised, so both end the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return host.SetPaused(false);
        default: return;
    }
}

}  // namespace

void DeliverEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_QUIT: return Host::Current().RequestQuit();
        case SDL_WINDOWEVENT: return DeliverWindowChange(event.window);
        case SDL_MOUSEMOTION: return MovePointer(window, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return DeliverButton(event.button, window);
        case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // One finger is left out of the count: three give 2, and none gives 0 rather than -1.
            return Input::SetExtraFingers(std::max(SDL_GetNumTouchFingers(event.tfinger.touchId) - 1, 0));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return DeliverKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        default: return;
    }
}

}  // namespace Engine
