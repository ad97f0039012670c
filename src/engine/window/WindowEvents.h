#pragma once

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// Turns one of the window's events into input, or into news for the host.
void DeliverEvent(const SDL_Event& event, SDL_Window& window);

}  // namespace Engine
