/*
 * Starts a program by fork and exec in a temporary folder, sends both of its streams to one file
 * there, and follows it by polling. The constructor does not wait for the exec, so a failed start
 * shows only later, as the exit status 127. `HasEnded` alone records the status; `Wait`, `Stop`
 * and `FirstLine` rest on `WaitUntil`, which calls it in each round.
 */
#include "support/base/Process.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Exception.h"
#include "base/Files.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 2min;
constexpr int CannotRun = 127;

// Without a '=', `find` gives npos and the whole text is the name.
std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        // Old entries go first, so a change replaces instead of doubling. "A=1" differs from its
        // name "A" and is added; a bare "A" equals it and is only removed.
        std::erase_if(variables, [&](const std::string& variable) { return NameOf(variable) == NameOf(change); });
        if (NameOf(change) != change) variables.push_back(change);
    }
    return variables;
}

// The pointers lead into the strings, so `words` must outlive them unchanged. The null ends the
// list, as exec demands.
std::vector<char*> PointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Root would get its capabilities back with the next program, unless it has renounced new privileges.
bool DropCapabilities() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    // Version 3 spreads each capability set over two of these structs; all zero, they clear the
    // effective, permitted and inheritable sets.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_capset, &header, none) == 0;
}

}  // namespace

Process::Process(std::vector<std::string> command, const ProcessOptions& options) {
    // Built before the fork, because allocating memory in the child could wait for a lock that
    // nobody there will release.
    std::vector<std::string> environment = EnvironmentWith(options.Environment);
    const std::vector<char*> words = PointersTo(command);
    const std::vector<char*> variables = PointersTo(environment);

    // The child asks to be killed when the thread that forks here ends, so that thread must live
    // as long as the program is needed.
    _id = fork();
    if (_id < 0) throw Base::IOException("Cannot start " + command.front(), errno);
    if (_id > 0) return;

    // Other threads may have held locks, so from here on there are only system calls.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // `_exit` skips the exit handlers and buffered output that the child copied from the test.
    if (chdir(_folder.Path().c_str()) != 0 || (options.Unprivileged && !DropCapabilities())) _exit(CannotRun);
    // O_CLOEXEC closes this descriptor at the exec, but the copies by `dup2` do not inherit the
    // flag and stay open. They share one file offset, so neither stream overwrites the other.
    const int output = open("output", O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(output, stream);
    execvpe(words.front(), words.data(), variables.data());
    _exit(CannotRun);
}

Process::~Process() {
    // An ended child has been reaped and its id may be in use again, so it must not be signalled.
    if (HasEnded()) return;
    kill(_id, SIGKILL);
    // Reaps the child, and makes sure it is gone before `_folder` is removed after this body.
    waitpid(_id, nullptr, 0);
}

std::string Process::Output() const {
    return Base::ReadFile(_folder.Path() / "output").value_or("");
}

bool Process::HasEnded() {
    // A child can be reaped only once, hence the check of `_status`. While it runs, WNOHANG makes
    // `waitpid` return 0 and nothing is stored.
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _status.has_value();
}

int Process::Wait() {
    WaitUntil([this] { return HasEnded(); });
    return *_status;
}

int Process::Stop(int signal) {
    if (!HasEnded()) kill(_id, signal);
    return Wait();
}

void Process::WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        // Read first, since the program may meet the condition and end at any moment.
        const bool hadEnded = HasEnded();
        if (condition()) return;
        // Output written just before the end is not missed: if the program ends after the read
        // above, `hadEnded` is still false and one more round tests the condition.
        if (hadEnded) {
            throw Base::InvalidOperationException("The program ended with " + std::to_string(*_status) + ": " +
                                                  Output());
        }
        if (std::chrono::steady_clock::now() > deadline) throw Base::TimeoutException("Waited in vain: " + Output());
        std::this_thread::sleep_for(10ms);
    }
}

// A program that ends without writing a newline makes this throw.
std::string Process::FirstLine() {
    WaitUntil([this] { return Output().find('\n') != std::string::npos; });
    const std::string output = Output();
    return output.substr(0, output.find('\n'));
}

}  // namespace Testing
