#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Hands web and mail links to the desktop. Other schemes, which could start any program, are refused.
class SystemUrlOpener {
public:
    bool operator()(const std::string& url);

private:
    std::vector<int> _children;
};

}  // namespace Engine
