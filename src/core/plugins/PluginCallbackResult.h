#pragma once

#include <optional>
#include <string>

#include "base/Value.h"

namespace Korvane::Core::EngineUtil {

/// The reply of a native plugin. Each view is null unless the value is of that kind.
class PluginCallbackResult {
public:
    /// An empty id fails a precondition, and leaves everything null.
    PluginCallbackResult(std::string callbackId, Base::Value data, Base::Value error);

    const std::string* Data() const { return DataAsString(); }
    const std::string* DataAsString() const { return _data.As<std::string>(); }
    const Base::Dictionary* DataAsDictionary() const { return _data.As<Base::Dictionary>(); }
    const Base::List* DataAsList() const { return _data.As<Base::List>(); }

    bool HasError() const { return !_error.IsNull(); }
    const std::string* Error() const { return ErrorAsString(); }
    const std::string* ErrorAsString() const { return _error.As<std::string>(); }
    const Base::Dictionary* ErrorAsDictionary() const { return _error.As<Base::Dictionary>(); }
    const Base::List* ErrorAsList() const { return _error.As<Base::List>(); }

    /// The id with the text views of the data and the error; none without data.
    std::optional<std::string> AsJsonString() const;
    std::string ToString() const { return AsJsonString().value_or(""); }

    std::string CallbackId;

private:
    Base::Value _data;
    Base::Value _error;
};

/// The older form of a reply, which only carries texts.
class PluginCallbackData : public PluginCallbackResult {
public:
    explicit PluginCallbackData(const PluginCallbackResult& result);
};

}  // namespace Korvane::Core::EngineUtil
