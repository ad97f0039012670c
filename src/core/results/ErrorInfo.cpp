#include "core/results/ErrorInfo.h"

#include "base/Exception.h"
#include "base/Format.h"

namespace Korvane::Core::ErrorHandling {

struct ErrorInfo<>::Record {
    std::string DefaultMessage() const {
        if (Error) return Error.ToString();
        if (InnerError) return InnerError->Message();
        return Base::MessageOf(Exception);
    }

    ErrorObject Error;
    std::exception_ptr Exception;
    OptionalErrorInfo<> InnerError;
    std::string Message;
};

ErrorInfo<>::ErrorInfo(ErrorObject error, std::optional<std::string> message)
    : ErrorInfo(std::move(error), std::move(message), std::nullopt) {}

ErrorInfo<>::ErrorInfo(ErrorObject error, std::optional<std::string> message, OptionalErrorInfo<> innerError,
                       std::exception_ptr exception) {
    Record record{std::move(error), std::move(exception), std::move(innerError)};
    record.Message = message ? std::move(*message) : record.DefaultMessage();
    _record = std::make_shared<const Record>(std::move(record));
}

const ErrorObject& ErrorInfo<>::Error() const {
    return _record->Error;
}

const std::string& ErrorInfo<>::Message() const {
    return _record->Message;
}

const std::exception_ptr& ErrorInfo<>::Exception() const {
    return _record->Exception;
}

const OptionalErrorInfo<>& ErrorInfo<>::InnerError() const {
    return _record->InnerError;
}

std::string ErrorInfo<>::ToString() const {
    if (Exception()) {
        // An exception does not record where it was thrown, so the trace is always empty.
        return Base::Format("Error={0}, Message={1}, Exception Type={2}, Exception Message={3}, Stack Trace: {4}",
                            Error(), Message(), Base::QualifiedTypeNameOf(Exception()), Base::MessageOf(Exception()),
                            "");
    }
    const std::string inner = InnerError() ? "  Inner Error: \n" + InnerError()->ToString() : "";
    return Base::Format("Error={0}, Message={1}.{2}", Error(), Message(), inner);
}

}  // namespace Korvane::Core::ErrorHandling
