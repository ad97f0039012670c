/*
 * Trims the text and drops one leading plus, which from_chars would refuse; "+-5" keeps its plus
 * and fails.
 */
#include "base/Numbers.h"

#include "base/Text.h"

namespace Base {

std::string_view Detail::StripForParsing(std::string_view text) {
    text = Trim(text);
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

}  // namespace Base
