/*
 * Makes OpenGL objects on first bind and tells live from stale ones by a count of contexts, copied
 * into the name at creation.
 */
#include "engine/render/GpuName.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

struct Operations {
    void (*Make)(GLsizei, GLuint*);
    void (*Bind)(GLenum, GLuint);
    void (*Delete)(GLsizei, const GLuint*);
    GLenum Target;
};

const Operations& OperationsOf(GpuName::Kind kind) {
    // Rows stand in the order of `GpuName::Kind`, whose value is the index.
    static const Operations Table[] = {
        {glGenTextures, glBindTexture, glDeleteTextures, GL_TEXTURE_2D},
        {glGenFramebuffers, glBindFramebuffer, glDeleteFramebuffers, GL_FRAMEBUFFER},
        {glGenRenderbuffers, glBindRenderbuffer, glDeleteRenderbuffers, GL_RENDERBUFFER},
    };
    return Table[static_cast<int>(kind)];
}

// Starts above 0, which marks an empty name.
int currentContext = 1;

}  // namespace

void GpuName::ForgetAll() {
    ++currentContext;
}

GpuName::operator bool() const {
    return _context == currentContext;
}

void GpuName::Bind() {
    const Operations& operations = OperationsOf(_kind);
    if (!*this) {
        operations.Make(1, &_value);
        _context = currentContext;
    }
    operations.Bind(operations.Target, _value);
}

void GpuName::Release() {
    // A stale number may belong to another object in the new context, so it is not deleted.
    if (*this) OperationsOf(_kind).Delete(1, &_value);
    _context = 0;
}

}  // namespace Engine
