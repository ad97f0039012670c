#include "core/json/TextLocation.h"

#include <algorithm>

#include "base/Format.h"

namespace Korvane::Core::JsonUtil {
namespace {

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string MarkedExcerpt(std::string_view text, std::size_t offset, std::size_t position, std::size_t contextSize) {
    std::size_t begin = position - std::min(contextSize, position - offset);
    std::size_t end = std::min(position + contextSize, text.size());
    while (begin < position && ContinuesCharacter(text[begin])) ++begin;
    while (end < text.size() && ContinuesCharacter(text[end])) ++end;

    std::string excerpt(text.substr(begin, end - begin));
    if (position < end) excerpt.insert(position - begin, 1, '^');
    std::ranges::replace(excerpt, '\n', ' ');
    std::ranges::replace(excerpt, '\t', ' ');
    return excerpt;
}

}  // namespace

TextLocation TextLocation::Create(std::string_view text, std::size_t offset, std::size_t position,
                                  std::size_t contextSize) {
    position = std::min(position, text.size());
    offset = std::min(offset, position);

    TextLocation location{.String = std::string(text), .Position = position};
    for (char byte : text.substr(offset, position - offset)) {
        if (byte == '\n') {
            ++location.Line;
            location.Column = 0;
        } else if (!ContinuesCharacter(byte)) {
            ++location.Column;
        }
    }
    location.Context = MarkedExcerpt(text, offset, position, contextSize);
    return location;
}

std::string TextLocation::ToString() const {
    return Base::Format("({0},{1}) {2}", Column, Line, Context);
}

}  // namespace Korvane::Core::JsonUtil
