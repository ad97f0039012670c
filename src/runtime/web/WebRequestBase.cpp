/*
 * Holds what all requests share: the checked access to the body, the disposal and the printable
 * form. Disposal is a flag that `Text` and `SetText` consult through `CheckNotDisposed`;
 * `ToString` does not, so a disposed request can still be printed.
 */
#include "runtime/web/WebRequestBase.h"

#include "base/Encoding.h"
#include "core/results/Preconditions.h"
#include "runtime/web/BlankTokens.h"

namespace Korvane::Core::Net {

std::optional<std::string> WebRequestBase::Text() const {
    return CheckNotDisposed() ? _bytes : std::nullopt;
}

void WebRequestBase::SetText(std::string text) {
    if (CheckNotDisposed()) _bytes = std::move(text);
}

void WebRequestBase::Dispose() {
    // The body and headers are kept; only the event handlers are dropped, and with them whatever
    // they captured.
    _disposed = true;
    OnRequestStarted.Clear();
    OnError.Clear();
    OnSuccess.Clear();
}

std::string WebRequestBase::ToString() const {
    std::string text = FirstLine();
    for (const auto& [name, value] : _headers) {
        text += Base::Format("request.header: {0} = {1}\n", name, WebHeaders::IsCredential(name) ? "" : value);
    }
    return text;
}

bool WebRequestBase::CheckNotDisposed() const {
    return ErrorHandling::Preconditions::NotDisposed(_disposed);
}

std::string WebRequestBase::FirstLine() const {
    const std::string url = BlankTokens(_url);
    if (!_bytes) return Base::Format("{0} {1}\n", _method, url);
    // An encoded body, for instance a compressed one, need not be readable text, so it is printed
    // as Base64.
    if (_headers.Find("Content-Encoding")) {
        return Base::Format("{0} {1}  Encoded Payload: {2}\n", _method, url, Base::Base64Encode(*_bytes));
    }
    return Base::Format("{0} {1}  Payload: {2}\n", _method, url, BlankTokens(*_bytes));
}

}  // namespace Korvane::Core::Net
