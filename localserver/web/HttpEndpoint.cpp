/*
 * Serves HTTP requests from connection buffers, with httplib as a mere parser and writer. For each
 * exchange, Serve lets ReadHead work out the full size of the request, and calls Answer once that
 * many bytes have arrived. The codec then runs httplib over those bytes: TakeHeaders copies the
 * head, Handle adds the body and asks the handler. If the handler gives no answer, the exchange is
 * left hanging and is passed over until its socket closes.
 */
#include "localserver/web/HttpEndpoint.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include <httplib.h>

#include "base/Gzip.h"
#include "base/Text.h"

namespace LocalServer {
namespace {

constexpr std::string_view EndOfHead = "\r\n\r\n";

/// Lets httplib read a request from memory and write its answer there.
class MemoryStream final : public httplib::Stream {
public:
    explicit MemoryStream(std::string_view input) : _input(input) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return 0; }

    // Gives at most what is left; a result of 0 tells httplib that the input has ended.
    ssize_t read(char* target, std::size_t size) override {
        const std::size_t count = _input.copy(target, size);
        _input.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* source, std::size_t size) override {
        Output.append(source, size);
        return static_cast<ssize_t>(size);
    }

    std::string Output;

private:
    std::string_view _input;
};

// The first match wins. The request line is tested too but does no harm: "GET /a:b" yields the
// name "GET /a".
std::optional<std::string_view> HeaderOf(std::string_view head, std::string_view name) {
    for (const std::string_view line : Base::Split(head, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon != line.npos && Base::EqualsIgnoreCase(line.substr(0, colon), name)) {
            return Base::Trim(line.substr(colon + 1));
        }
    }
    return std::nullopt;
}

// The whole text must be a number in range: an empty text, "-1", "12x" and an overflow all give
// nothing.
std::optional<std::size_t> ParseSize(std::string_view text) {
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return size;
}

void Refuse(Connection& socket, std::string_view status) {
    socket.Send("HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket.Finish();
}

}  // namespace

/// httplib's parser and writer, without its sockets and threads.
class HttpEndpoint::Codec : private httplib::Server {
public:
    explicit Codec(HttpEndpoint::Handler handler) : _handler(std::move(handler)) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // httplib would turn a failure of the database into a 500 and carry on.
            try {
                Handle(request, response);
            } catch (...) {
                // Kept until Answer can rethrow it outside httplib.
                _failure = std::current_exception();
            }
        };
        Get(".*", handle).Post(".*", handle).Put(".*", handle);
    }

    std::optional<std::string> Answer(std::string_view bytes) {
        // httplib can reject a request without calling Handle, and then the flag of an earlier
        // request would still stand.
        _isLeftHanging = false;
        MemoryStream stream(bytes);
        bool isClosed = false;
        // The `true` tells httplib that the connection closes after this answer.
        process_request(stream, true, isClosed, [this](httplib::Request& request) { TakeHeaders(request); });
        // The exchange clears the stored failure, or the next request would throw it again.
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
        // httplib has written a response even so, and it is dropped with the stream.
        if (_isLeftHanging) return std::nullopt;
        return std::move(stream.Output);
    }

private:
    /// Runs before the body is read. httplib is kept from inflating it, which it would do without a limit.
    void TakeHeaders(httplib::Request& request) {
        // A fresh value also clears the body, query and form parts of the request before.
        _request = {.Method = request.method, .Path = request.path};
        // Of repeated headers the last one stays, while the insert below keeps the first of
        // repeated query names.
        for (const auto& [name, value] : request.headers) _request.Headers[Base::ToLower(name)] = value;
        _request.Query.insert(request.params.begin(), request.params.end());
        // Only httplib's own copy loses the header; Handle still finds it in _request.
        request.headers.erase("Content-Encoding");
        // ReadHead has already replied to Expect, and httplib would send a second 100 Continue.
        request.headers.erase("Expect");
        // Without ranges httplib sends the full body instead of cutting out a part.
        request.ranges.clear();
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const bool isCompressed = _request.Headers.Get("content-encoding") == "gzip";
        std::optional<std::string> body = isCompressed ? Base::Gunzip(request.body, LongestBody) : request.body;
        // A body that cannot be inflated is refused without asking the handler.
        if (!body) {
            response.status = 400;
            return;
        }
        _request.Body = std::move(*body);
        for (const auto& [name, part] : request.files) _request.FormParts[name] = part.content;

        const std::optional<HttpResponse> answer = _handler(_request);
        _isLeftHanging = !answer;
        if (!answer) return;
        response.status = answer->Status;
        response.headers.insert(answer->Headers.begin(), answer->Headers.end());
        if (!answer->Body.empty()) response.set_content(answer->Body, answer->ContentType);
    }

    HttpEndpoint::Handler _handler;
    HttpRequest _request;
    bool _isLeftHanging = false;
    std::exception_ptr _failure;
};

HttpEndpoint::HttpEndpoint(Handler handler) : _codec(std::make_unique<Codec>(std::move(handler))) {}

// Defined here because the unique_ptr needs the complete Codec to destroy it.
HttpEndpoint::~HttpEndpoint() = default;

void HttpEndpoint::Serve() {
    for (Exchange& exchange : _exchanges) {
        if (!exchange.Socket->IsOpen() || exchange.IsLeftHanging) continue;
        // The size is set once, so the head is not parsed again while the body arrives. A request
        // that is already complete is answered in this same pass.
        if (!exchange.Size) ReadHead(exchange);
        if (exchange.Size && exchange.Socket->Inbox().size() >= *exchange.Size) Answer(exchange);
    }
    // Closed exchanges go only after the loop, which would otherwise lose its place in the list.
    _exchanges.remove_if([](const Exchange& exchange) { return !exchange.Socket->IsOpen(); });
}

bool HttpEndpoint::IsServing() const {
    // With no exchanges all_of is true, so the endpoint counts as idle; hanging ones do not keep
    // it busy either.
    return !std::ranges::all_of(_exchanges, &Exchange::IsLeftHanging);
}

void HttpEndpoint::ReadHead(Exchange& exchange) {
    Connection& socket = *exchange.Socket;
    const std::string_view start = std::string_view(socket.Inbox()).substr(0, LongestHead);
    const std::size_t end = start.find(EndOfHead);
    if (end == start.npos) {
        // A shorter buffer may still receive its end, but a full LongestHead without one never
        // fits. The blank line itself must lie within the limit.
        if (start.size() == LongestHead) Refuse(socket, "431 Request Header Fields Too Large");
        return;
    }

    const std::string_view head = start.substr(0, end);
    // The size must be known before the body comes, and a chunked body does not state it.
    if (HeaderOf(head, "Transfer-Encoding")) return Refuse(socket, "411 Length Required");
    // Without a Content-Length the body counts as empty.
    const std::optional<std::size_t> bodySize = ParseSize(HeaderOf(head, "Content-Length").value_or("0"));
    if (!bodySize) return Refuse(socket, "400 Bad Request");
    if (*bodySize > LongestBody) return Refuse(socket, "413 Payload Too Large");

    // Sent after the checks, so a client that waits is not invited to send a body that would be
    // refused.
    if (HeaderOf(head, "Expect")) socket.Send("HTTP/1.1 100 Continue\r\n\r\n");
    // With the blank line at offset 100 and a body of 20 bytes, the request takes 100 + 4 + 20 =
    // 124 bytes.
    exchange.Size = end + EndOfHead.size() + *bodySize;
}

void HttpEndpoint::Answer(Exchange& exchange) {
    Connection& socket = *exchange.Socket;
    // Bytes beyond the request are left out; the connection ends after one answer, so they are not
    // served.
    const std::optional<std::string> answer =
        _codec->Answer(std::string_view(socket.Inbox()).substr(0, *exchange.Size));
    exchange.IsLeftHanging = !answer;
    if (!answer) return;
    socket.Send(*answer);
    socket.Finish();
}

}  // namespace LocalServer
