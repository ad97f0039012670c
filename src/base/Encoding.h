#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Binary data travels in strings, here and throughout `Base`.
namespace Base {

/// Escapes everything but letters, digits and "-._~".
[[nodiscard]] std::string PercentEncode(std::string_view text);

/// A "%" that begins no escape stands for itself.
[[nodiscard]] std::string PercentDecode(std::string_view text);

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// "name=value&name=value", for a query or a form body.
[[nodiscard]] std::string FormEncode(const FormFields& fields);

/// One field of a multipart form; with a file name it is an upload.
struct MultipartField {
    std::string Name;
    std::string Content;
    std::string FileName;
    std::string ContentType;
};

struct MultipartBody {
    std::string ContentType;
    std::string Content;
};

[[nodiscard]] MultipartBody MultipartEncode(const std::vector<MultipartField>& fields);

[[nodiscard]] std::string Base64Encode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);

/// Two lower-case digits a byte.
[[nodiscard]] std::string HexEncode(std::string_view bytes);

}  // namespace Base
