#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Korvane::Core::Util {

/// How a command ended and what it wrote, or the error that kept it from running.
struct CommandLineResults {
    int ExitCode = 0;
    std::string StdOut;
    std::string StdErr;
    std::exception_ptr Exception;
    std::string CombinedOutput;
};

/// Runs a program, without a shell, and waits for it. Arguments are split at blanks outside double quotes.
namespace CommandLine {

CommandLineResults Run(const std::string& command, std::string_view arguments);

/// A program has no console window of its own here, so the flag changes nothing.
CommandLineResults RunSpecific(const std::string& command, std::string_view arguments, bool showCmdWindow);

/// Throws the combined output when the exit code is not 0.
CommandLineResults RunAndThrowOnError(const std::string& command, std::string_view arguments);

}  // namespace CommandLine
}  // namespace Korvane::Core::Util
