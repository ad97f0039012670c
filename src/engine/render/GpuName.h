#pragma once

namespace Engine {

/// Owns one object of the graphics context. It reads as empty once that context is gone, so it may outlive it.
class GpuName {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer };

    explicit GpuName(Kind kind) : _kind(kind) {}
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName() { Release(); }

    /// Empties every name; called when the context goes.
    static void ForgetAll();

    explicit operator bool() const;
    /// Makes the object if there is none yet.
    void Bind();
    void Release();
    unsigned Value() const { return _value; }

private:
    Kind _kind;
    unsigned _value = 0;
    int _context = 0;
};

}  // namespace Engine
