/*
 * Turns a caught exception of whatever type into text for messages and logs, and gives file errors
 * their system message.
 */
#include "base/Exception.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <cxxabi.h>

namespace Base {

IOException::IOException(const std::string& action, int errorNumber)
    : Exception(action + ": " + std::generic_category().message(errorNumber)), ErrorNumber(errorNumber) {}

bool IOException::IsDiskFull() const {
    // A used-up disk quota counts as a full disk too.
    return ErrorNumber == ENOSPC || ErrorNumber == EDQUOT;
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string QualifiedTypeNameOf(const std::exception_ptr& error) {
    if (!error) return {};
    const char* mangled = error.__cxa_exception_type()->name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    // If demangling fails, the raw name is returned instead.
    return demangled ? demangled.get() : mangled;
}

std::string TypeNameOf(const std::exception_ptr& error) {
    const std::string name = QualifiedTypeNameOf(error);
    // The search for the last colon starts at the first "<", so colons in template arguments do
    // not count. "Base::IOException" is cut after index 5; without a colon, npos + 1 is 0 and the
    // whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string Describe(const std::exception_ptr& error) {
    return TypeNameOf(error) + ": " + MessageOf(error);
}

}  // namespace Base
