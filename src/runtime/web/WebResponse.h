#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/web/WebHeaders.h"

namespace Korvane::Core::Net {

/// What a server answered.
class IWebResponse {
public:
    virtual ~IWebResponse() = default;

    /// The body, which is its own UTF-8 text; empty when there was none.
    virtual const std::string& Text() const = 0;
    const std::string& Bytes() const { return Text(); }

    /// The HTTP status, or 0 when there was none.
    virtual int Status() const = 0;

    virtual const WebHeaders& Headers() const = 0;
    std::optional<std::string> GetHeader(std::string_view headerName) const { return Headers().Find(headerName); }

    /// Without any token.
    std::string ToString() const;
};

using WebResponsePtr = std::shared_ptr<const IWebResponse>;

/// A response held in memory.
class BasicWebResponse final : public IWebResponse {
public:
    BasicWebResponse(int status, std::string text, WebHeaders headers = {})
        : _status(status), _text(std::move(text)), _headers(std::move(headers)) {}

    const std::string& Text() const override { return _text; }
    int Status() const override { return _status; }
    const WebHeaders& Headers() const override { return _headers; }

private:
    int _status;
    std::string _text;
    WebHeaders _headers;
};

}  // namespace Korvane::Core::Net
