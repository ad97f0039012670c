#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/IJsonWriter.h"

namespace Korvane::Core::JsonUtil {

/// The nesting and layout rules of JSON output; a derived class says where the text goes.
class JsonWriterBase : public IJsonWriter {
public:
    void ArrayBegin() final;
    void ArrayEnd() final;
    void ObjectBegin() final;
    void ObjectEnd() final;
    void ObjectKey(std::string_view key) final;
    void WriteNull() final;
    void WriteSerialized(std::string_view json, bool validate = true) final;

    bool PrettyPrint = false;
    std::string TabString = "\t";

protected:
    explicit JsonWriterBase(bool prettyPrint) : PrettyPrint(prettyPrint) {}

    virtual void Emit(std::string_view text) = 0;

private:
    friend class ValidatingCopy;

    enum class GroupType { Array, Object };

    void WriteString(std::string_view text) final;
    void WriteLiteral(std::string_view literal) final;

    void BeforeValue();
    void AfterValue();
    void EmitOpening(GroupType group);
    void EmitClosing(GroupType group);
    void EmitSeparator();
    void EmitNewline();
    void EmitQuoted(std::string_view text);
    GroupType PopGroup();

    std::vector<GroupType> _groups;
    bool _comma = false;
    bool _objectKeyWritten = false;
};

}  // namespace Korvane::Core::JsonUtil
