#pragma once

#include <ostream>

#include "core/json/JsonWriterBase.h"

namespace Korvane::Core::JsonUtil {

/// Writes JSON to a stream, which it never flushes or closes.
class JsonWriter final : public JsonWriterBase {
public:
    explicit JsonWriter(std::ostream& writer, bool prettyPrint = false)
        : JsonWriterBase(prettyPrint), _writer(writer) {}

private:
    void Emit(std::string_view text) override { _writer << text; }

    std::ostream& _writer;
};

}  // namespace Korvane::Core::JsonUtil
