/*
 * Starts the desktop's link handler as a child process and returns without waiting for it. Each
 * call first collects children that have ended.
 */
#include "engine/host/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"

namespace Engine {

bool SystemUrlOpener::operator()(const std::string& url) {
    // Zero means still running; anything else means that the child was reaped or cannot be waited
    // for.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    const std::string lower = Base::ToLower(url);
    if (!lower.starts_with("https://") && !lower.starts_with("http://") && !lower.starts_with("mailto:")) return false;

    std::string program = "xdg-open";
    std::string link = url;
    // The link is one argument and no shell reads it.
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    _children.push_back(child);
    return true;
}

}  // namespace Engine
