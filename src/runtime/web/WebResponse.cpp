/*
 * Prints a response as headers, status and body. Credential headers keep their name but lose their
 * value, and `BlankTokens` then runs over the whole assembled text, body included.
 */
#include "runtime/web/WebResponse.h"

#include "base/Format.h"
#include "runtime/web/BlankTokens.h"

namespace Korvane::Core::Net {

std::string IWebResponse::ToString() const {
    std::string text;
    for (const auto& [name, value] : Headers()) {
        text += Base::Format("response.header: {0} = {1}\n", name, WebHeaders::IsCredential(name) ? "" : value);
    }
    text += Base::Format("response.Status = {0}\n", Status());
    text += Base::Format("response.Text = {0}\n", Text());
    return BlankTokens(std::move(text));
}

}  // namespace Korvane::Core::Net
