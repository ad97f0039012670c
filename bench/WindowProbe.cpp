// Preloaded into an unchanged program, this times the frames that it shows, and then asks it to quit.
//
// PROBE_LAUNCHED_AT  when the program was started, in seconds since 1970
// PROBE_SECONDS      if set, how long to watch the pace of the frames, once start-up is over

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include "Figures.h"

namespace {

constexpr double StartUpSeconds = 4;

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::strtod(text, nullptr) : 0;
}

struct Moment {
    double Real = Seconds(CLOCK_REALTIME);
    double MainThread = Seconds(CLOCK_THREAD_CPUTIME_ID);
    double AllThreads = Seconds(CLOCK_PROCESS_CPUTIME_ID);
};

/// Follows the frames from the first that holds more than a cleared window.
class Probe {
public:
    void NoteDrawing() { _hasDrawn = true; }

    void NoteFrame() {
        if (!_hasDrawn || _isDone) return;
        const Moment now;
        if (!_firstFrame) {
            _firstFrame = now;
            Bench::Report("first_frame_ms", (now.Real - Setting("PROBE_LAUNCHED_AT")) * 1000);
        }
        if (_watchSeconds == 0) return Finish();
        if (now.Real - _firstFrame->Real >= StartUpSeconds) Watch(now);
    }

private:
    void Watch(const Moment& now) {
        if (!_watchStart) _watchStart = now;
        const double seconds = now.Real - _watchStart->Real;
        if (seconds < _watchSeconds) {
            ++_frames;
            return;
        }
        Bench::Report("window_fps", _frames / seconds);
        Bench::Report("window_main_thread_busy", (now.MainThread - _watchStart->MainThread) / seconds);
        Bench::Report("window_cores_busy", (now.AllThreads - _watchStart->AllThreads) / seconds);
        Finish();
    }

    void Finish() {
        _isDone = true;
        std::raise(SIGTERM);
    }

    const double _watchSeconds = Setting("PROBE_SECONDS");
    std::optional<Moment> _firstFrame;
    std::optional<Moment> _watchStart;
    int _frames = 0;
    bool _hasDrawn = false;
    bool _isDone = false;
} probe;

template <class Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static auto* const original = Original<decltype(glDrawArrays)>(__func__);
    original(mode, first, count);
    probe.NoteDrawing();
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static auto* const original = Original<decltype(glDrawElements)>(__func__);
    original(mode, count, type, indices);
    probe.NoteDrawing();
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const original = Original<decltype(SDL_GL_SwapWindow)>(__func__);
    original(window);
    probe.NoteFrame();
}
