/*
 * Holds what a request will send, checks it, and hands it to an `HttpTransfer` on the current
 * host's pump. The transfer writes its progress and response back into the request.
 */
#include "engine/host/HttpRequest.h"

#include <string_view>

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/host/Host.h"
#include "engine/host/HttpTransfer.h"

namespace Engine {
namespace {

bool BreaksLine(std::string_view text) {
    // The length is given because a plain literal would end at its null character and leave that
    // one unchecked.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && !BreaksLine(text) && text.find_first_of(": ") == text.npos;
}

}  // namespace

HttpRequest::HttpRequest(std::string url, std::string method) : _url(std::move(url)), _method(std::move(method)) {
    if (!IsToken(_method)) throw Base::ArgumentException("That is no HTTP method");
}

// Defined here, where `HttpTransfer` is a complete type, as the header only declares it.
HttpRequest::~HttpRequest() = default;

void HttpRequest::SetHeader(std::string name, std::string value) {
    if (!IsToken(name) || BreaksLine(value)) {
        throw Base::ArgumentException(Base::Format("The header \"{0}\" has characters that are not allowed", name));
    }
    // Runs after the check, so a refused header leaves the earlier one in place.
    std::erase_if(_headers, [&](const auto& header) { return Base::EqualsIgnoreCase(header.first, name); });
    _headers.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::Send() {
    // The transfer is kept after it ends, so a finished request cannot be sent again either.
    if (_transfer) throw Base::InvalidOperationException("The request has been sent already");
    _transfer = std::make_unique<HttpTransfer>(*this, Host::Current().Http());
}

}  // namespace Engine
