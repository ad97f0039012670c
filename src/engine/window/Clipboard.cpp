/*
 * Hands text to SDL's clipboard, provided SDL's video is running.
 */
#include "engine/window/Clipboard.h"

#include <SDL.h>

namespace Engine::Clipboard {

bool SetText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace Engine::Clipboard
