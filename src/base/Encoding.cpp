/*
 * Turns bytes and text into the forms that URLs, form bodies and plain text can carry, and back
 * again for percent escapes and Base64. Both form encoders build on percent encoding, while Base64
 * goes through one wrapper around OpenSSL in either direction. The functions share no state, and
 * of the two decoders only the Base64 one can refuse its input.
 */
#include "base/Encoding.h"

#include <charconv>

#include <openssl/evp.h>

#include "base/Format.h"
#include "base/Guid.h"
#include "base/Text.h"

namespace Base {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

/// Runs one of OpenSSL's block coders; none if it refuses the input.
std::optional<std::string> Transcode(std::string_view input, int (*coder)(unsigned char*, const unsigned char*, int)) {
    // Encoding needs four characters for each started group of three bytes, plus the NUL that
    // OpenSSL appends: 4 bytes take 8 + 1, and 4 / 3 * 4 + 5 is 9.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0) return std::nullopt;
    output.resize(size);
    return output;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) encoded += IsUnreserved(c) ? std::string{c} : Format("%{0:X2}", std::uint8_t(c));
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        std::uint8_t byte = 0;
        // Both digits must parse. In "%4G" parsing stops after the 4, so the "%" is copied and
        // "4G" follows as plain text.
        const bool isEscape = text.size() >= 3 && text.front() == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

std::string FormEncode(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return Join("&", pairs);
}

MultipartBody MultipartEncode(const std::vector<MultipartField>& fields) {
    const std::string boundary = NewGuid();
    std::string body;
    for (const MultipartField& field : fields) {
        body += Format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"", boundary, PercentEncode(field.Name));
        if (!field.FileName.empty()) body += Format("; filename=\"{0}\"", PercentEncode(field.FileName));
        if (!field.ContentType.empty()) body += "\r\nContent-Type: " + field.ContentType;
        // The line break after the content belongs to the next delimiter, not to the content.
        body += "\r\n\r\n" + field.Content + "\r\n";
    }
    return {.ContentType = "multipart/form-data; boundary=" + boundary, .Content = body + "--" + boundary + "--\r\n"};
}

std::string Base64Encode(std::string_view bytes) {
    return Transcode(bytes, EVP_EncodeBlock).value();
}

std::optional<std::string> Base64Decode(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::string();
    // OpenSSL decodes each "=" as a zero byte, which is cut off below: "TQ==" has padding 2 and
    // gives three bytes, of which one is kept.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;
    auto bytes = Transcode(text, EVP_DecodeBlock);
    if (bytes) bytes->resize(bytes->size() - padding);
    return bytes;
}

std::string HexEncode(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

}  // namespace Base
