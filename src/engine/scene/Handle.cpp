/*
 * Raises the error for an empty handle, naming the type that it refers to.
 */
#include "engine/scene/Handle.h"

#include "base/Exception.h"
#include "base/Format.h"

namespace Engine {

void ThrowEmptyHandle(std::string_view typeName) {
    throw Base::InvalidOperationException(Base::Format("The {0} was destroyed, or never set", typeName));
}

}  // namespace Engine
