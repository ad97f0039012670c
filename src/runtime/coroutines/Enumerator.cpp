#include "runtime/coroutines/Enumerator.h"

#include "runtime/coroutines/CustomCoroutine.h"

namespace Korvane::Core::CustomCoroutines {
namespace {

/// "Enumerator Some::Script(int)" gives "Some::Script".
std::string NameIn(std::string_view signature) {
    signature = signature.substr(0, signature.find('('));
    return std::string(signature.substr(signature.rfind(' ') + 1));
}

}  // namespace

Enumerator::~Enumerator() {
    if (_frame) _frame.destroy();
}

bool Enumerator::MoveNext() {
    if (!_frame.done()) _frame.resume();
    if (const auto error = std::exchange(_frame.promise()._error, nullptr)) std::rethrow_exception(error);
    return !_frame.done();
}

Yielded Enumerator::TakeCurrent() {
    return std::exchange(_frame.promise()._current, nullptr);
}

const std::string& Enumerator::TypeName() const {
    return _frame.promise()._typeName;
}

Enumerator Enumerator::promise_type::get_return_object(std::source_location function) {
    _typeName = NameIn(function.function_name());
    return Enumerator(std::coroutine_handle<promise_type>::from_promise(*this));
}

std::suspend_always Enumerator::promise_type::yield_value(const Yielded& value) {
    _current = value;
    return {};
}

std::suspend_always Enumerator::promise_type::yield_value(Enumerator&& child) {
    return yield_value(CustomCoroutine::Wrap(std::move(child)));
}

}  // namespace Korvane::Core::CustomCoroutines
