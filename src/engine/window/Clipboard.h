#pragma once

#include <string>

namespace Engine::Clipboard {

/// False when there is no window, or the system refuses.
bool SetText(const std::string& text);

}  // namespace Engine::Clipboard
