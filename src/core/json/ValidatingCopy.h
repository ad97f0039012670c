#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonWriterBase.h"

namespace Korvane::Core::JsonUtil {

/// Copies serialized JSON into a writer in the writer's own layout, keeping its nesting in step.
class ValidatingCopy {
public:
    ValidatingCopy(JsonWriterBase& writer, std::string_view json) : _writer(writer), _json(json) {}

    /// Throws at the first rule broken; what was copied until then stays written.
    void Run();

private:
    using GroupType = JsonWriterBase::GroupType;

    void CopyToken();
    void CopyString();
    void CopyEscape();
    void CopyNumber();
    void CopyComma();
    void CopyColon();
    void CopyOpening(GroupType group);
    void CopyClosing(GroupType group);
    void CopyKeyword(std::string_view keyword);

    void Copy(std::size_t count = 1);
    void MarkCopied(std::size_t count = 1);
    bool LastEndsValue() const;
    std::string CharacterAt(std::size_t index) const;
    template <class... Args>
    [[noreturn]] void Fail(std::string_view format, const Args&... args) const;

    JsonWriterBase& _writer;
    std::string_view _json;
    std::size_t _index = 0;
    char _last = ' ';
};

}  // namespace Korvane::Core::JsonUtil
