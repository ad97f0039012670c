#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/base/TempFolder.h"

namespace Testing {

/// How a program is started.
struct ProcessOptions {
    /// "NAME=value" sets a variable, and "NAME" removes it.
    std::vector<std::string> Environment;
    /// Makes the permissions of files hold even for root.
    bool Unprivileged = false;
};

/// A program that runs in an empty folder of its own, and does not outlive this object or the test.
class Process {
public:
    explicit Process(std::vector<std::string> command, const ProcessOptions& options = {});
    ~Process();

    /// All that it has written to its two outputs.
    std::string Output() const;
    bool HasEnded();

    // These give the exit status, or -1 if a signal ended it.
    int Wait();
    int Stop(int signal);

    /// Waits in real time, and throws with the output if the program ends first or takes minutes.
    void WaitUntil(const std::function<bool()>& condition);
    /// The first line of the output, once it is whole.
    std::string FirstLine();

private:
    TempFolder _folder;
    int _id = 0;
    std::optional<int> _status;
};

}  // namespace Testing
