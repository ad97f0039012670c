#include "core/util/CommandLine.h"

#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Exception.h"
#include "base/Text.h"
#include "core/results/Preconditions.h"

namespace Korvane::Core::Util::CommandLine {
namespace {

constexpr std::size_t MaxArgumentsLength = 1536;
constexpr int SignalExitBase = 128;

/// Collects one output stream of a child process.
class Pipe {
public:
    Pipe() {
        if (pipe2(_ends.data(), O_CLOEXEC) != 0) throw Base::IOException("Cannot make a pipe", errno);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        for (int& end : _ends) Close(end);
    }

    int ReadEnd() const { return _ends[0]; }
    int WriteEnd() const { return _ends[1]; }
    bool IsOpen() const { return ReadEnd() >= 0; }
    void CloseWriteEnd() { Close(_ends[1]); }

    void ReadSome() {
        std::array<char, 4096> buffer;
        const ssize_t count = read(ReadEnd(), buffer.data(), buffer.size());
        if (count > 0) {
            Text.append(buffer.data(), count);
        } else if (count == 0 || errno != EINTR) {
            Close(_ends[0]);
        }
    }

    std::string Text;

private:
    static void Close(int& end) {
        if (end >= 0) close(end);
        end = -1;
    }

    std::array<int, 2> _ends{};
};

std::vector<std::string> SplitArguments(std::string_view arguments) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!inQuotes && (arguments[i] == ' ' || arguments[i] == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (arguments[i] == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += arguments.substr(i).starts_with("\\\"") ? arguments[++i] : arguments[i];
        }
    }
    return words;
}

pid_t Spawn(std::string command, std::vector<std::string> arguments, Pipe& out, Pipe& err) {
    std::vector<char*> argv = {command.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.WriteEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.WriteEnd(), STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, command.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw Base::IOException("Cannot run " + command, error);

    out.CloseWriteEnd();
    err.CloseWriteEnd();
    return child;
}

/// Reads both at once, or the child would stall on whichever it fills first.
void ReadToEnd(Pipe& out, Pipe& err) {
    while (out.IsOpen() || err.IsOpen()) {
        std::array<pollfd, 2> ready = {{{out.ReadEnd(), POLLIN}, {err.ReadEnd(), POLLIN}}};
        if (poll(ready.data(), ready.size(), -1) < 0 && errno != EINTR) throw Base::IOException("Cannot poll", errno);
        if (ready[0].revents != 0) out.ReadSome();
        if (ready[1].revents != 0) err.ReadSome();
    }
}

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw Base::IOException("Cannot wait for the command", errno);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : SignalExitBase + WTERMSIG(status);
}

std::string AsLines(std::string_view output) {
    if (output.empty()) return {};
    output.remove_prefix(std::min(output.find_first_not_of("\r\n"), output.size()));
    return std::string(output.substr(0, output.find_last_not_of("\r\n") + 1)) + "\n";
}

}  // namespace

CommandLineResults Run(const std::string& command, std::string_view arguments) {
    constexpr const char* TooLong = "Command line argument string is too long!";
    try {
        if (!ErrorHandling::Preconditions::True(Base::CodePointCount(arguments) <= MaxArgumentsLength, TooLong)) {
            throw Base::ArgumentException(TooLong);
        }
        Pipe out;
        Pipe err;
        const pid_t child = Spawn(command, SplitArguments(arguments), out, err);
        ReadToEnd(out, err);
        return {WaitForExit(child), out.Text, err.Text, nullptr, AsLines(out.Text) + AsLines(err.Text)};
    } catch (const Base::Exception&) {
        return {.Exception = std::current_exception()};
    }
}

CommandLineResults RunSpecific(const std::string& command, std::string_view arguments, bool) {
    return Run(command, arguments);
}

CommandLineResults RunAndThrowOnError(const std::string& command, std::string_view arguments) {
    CommandLineResults results = Run(command, arguments);
    if (results.ExitCode != 0) throw Base::Exception(results.CombinedOutput);
    if (results.Exception) std::rethrow_exception(results.Exception);
    return results;
}

}  // namespace Korvane::Core::Util::CommandLine
