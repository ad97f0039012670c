#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonFragment.h"

namespace Korvane::Core::JsonUtil {

class JsonReader;

/// One operation of a JSON Patch (RFC 6902). Patches are read and written here, never applied.
struct JsonPatchOperation {
    using Location = std::optional<std::string>;

    explicit JsonPatchOperation(Location path) : Path(std::move(path)) {}
    virtual ~JsonPatchOperation() = default;

    /// Null for a JSON null. A value is normalised: its numbers become doubles, and its strings ASCII.
    static std::shared_ptr<JsonPatchOperation> Parse(JsonReader& reader);

    virtual std::string_view Op() const = 0;

    JsonFragment ToJson() const;
    void ToJson(JsonFragment& json) const;

    Location Path;

protected:
    /// Writes the members that follow "op".
    virtual void WriteOperands(JsonFragment& json) const;
};

/// An operation that carries a value; an empty fragment stands for one that is missing, and is not written.
struct JsonPatchValueOperation : JsonPatchOperation {
    JsonPatchValueOperation(Location path, JsonFragment value)
        : JsonPatchOperation(std::move(path)), Value(std::move(value)) {}

    JsonFragment Value;

protected:
    void WriteOperands(JsonFragment& json) const override;
};

/// An operation that takes its value from another place in the document.
struct JsonPatchFromOperation : JsonPatchOperation {
    JsonPatchFromOperation(Location from, Location path) : JsonPatchOperation(std::move(path)), From(std::move(from)) {}

    Location From;

protected:
    void WriteOperands(JsonFragment& json) const override;
};

struct JsonPatchOperationAdd final : JsonPatchValueOperation {
    using JsonPatchValueOperation::JsonPatchValueOperation;
    std::string_view Op() const override { return "add"; }
};

struct JsonPatchOperationRemove final : JsonPatchOperation {
    using JsonPatchOperation::JsonPatchOperation;
    std::string_view Op() const override { return "remove"; }
};

struct JsonPatchOperationReplace final : JsonPatchValueOperation {
    using JsonPatchValueOperation::JsonPatchValueOperation;
    std::string_view Op() const override { return "replace"; }
};

struct JsonPatchOperationCopy final : JsonPatchFromOperation {
    using JsonPatchFromOperation::JsonPatchFromOperation;
    std::string_view Op() const override { return "copy"; }
};

struct JsonPatchOperationMove final : JsonPatchFromOperation {
    using JsonPatchFromOperation::JsonPatchFromOperation;
    std::string_view Op() const override { return "move"; }
};

struct JsonPatchOperationTest final : JsonPatchValueOperation {
    using JsonPatchValueOperation::JsonPatchValueOperation;
    std::string_view Op() const override { return "test"; }
};

/// Whole patches. A missing list and a null entry both stand for a JSON null.
namespace JsonPatchOperationUtil {

using Operations = std::vector<std::shared_ptr<JsonPatchOperation>>;

std::optional<Operations> Parse(std::string jsonStr);
JsonFragment ToJson(const std::optional<Operations>& operations);
void ToJson(const std::optional<Operations>& operations, JsonFragment& json);

}  // namespace JsonPatchOperationUtil
}  // namespace Korvane::Core::JsonUtil
