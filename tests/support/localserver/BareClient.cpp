/*
 * Talks to a local server over loopback sockets: HTTP for signing up, and size-prefixed
 * FlatBuffers frames for the game. Waits keep calling the pump, so that even a server without a
 * thread of its own can make progress. Arriving bytes gather in the socket's buffer, from which
 * whole frames are cut, verified and kept in a deque. Responses are handed out as views into those
 * frames, which are never dropped while the client lives.
 */
#include "support/localserver/BareClient.h"

#include <cerrno>
#include <chrono>
#include <ranges>
#include <stdexcept>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

namespace LocalServer::Tests {
namespace {

using Code = Wire::ResponseDataType;

// The frame must have been verified by TakeFrame. It still begins with its 4-byte length, which
// this accessor steps over.
const Wire::Response& Root(const std::string& frame) {
    return *Wire::GetSizePrefixedResponse(frame.data());
}

std::runtime_error Unexpected(const Wire::Response& response) {
    return std::runtime_error(std::string("Unexpected ") + EnumNameResponseDataType(response.response_data_type()) +
                              " with error " + EnumNameErrorType(response.error()));
}

}  // namespace

RawSocket::RawSocket(int port, Pump pump)
    : _descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _pump(std::move(pump)) {
    const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A failed connect does not throw but counts as closed. An Exchange with a port where nobody
    // listens therefore returns an answer with status 0.
    IsClosed = connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
}

RawSocket::~RawSocket() {
    close(_descriptor);
}

void RawSocket::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // Takes only what fits into the system's buffer. If 6000 of 10,000 bytes go out, the next
        // try starts with the remaining 4000, after the pump has let the server read some.
        const ssize_t count = send(_descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        // The connection is gone, so the rest is dropped; the caller learns of it when reading.
        if (count < 0 && errno != EAGAIN) return;
        if (count > 0) bytes.remove_prefix(count);
        _pump();
    }
}

void RawSocket::ReadOnce() {
    _pump();
    ReadArrived();
}

void RawSocket::ReadArrived() {
    char chunk[4096];
    // At most 4096 bytes are taken in one call, so a longer answer needs several.
    const ssize_t count = recv(_descriptor, chunk, sizeof chunk, MSG_DONTWAIT);
    if (count > 0) {
        Received.append(chunk, count);
    } else if (count == 0 || errno != EAGAIN) {
        // Zero is the server's orderly end and other errors are final too, whereas EAGAIN only
        // means that nothing is there yet. What came before stays in the buffer.
        IsClosed = true;
    }
}

void RawSocket::ReadUntil(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested ahead of the closed flag, so data that came just before the end
    // still counts, and a caller may wait for the closing itself.
    while (!isDone()) {
        if (IsClosed) throw std::runtime_error("The server closed the connection");
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The server did not answer");
        ReadOnce();
    }
}

std::string HttpText(std::string_view methodAndPath, std::string_view headers, std::string_view body) {
    std::string text = std::string(methodAndPath) + " HTTP/1.1\r\nHost: localhost\r\n" + std::string(headers);
    if (!body.empty()) text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    // The blank line that ends the head is added here, so the given headers must not bring their
    // own.
    return text + "\r\n" + std::string(body);
}

HttpAnswer Exchange(int port, const Pump& pump, std::string_view request) {
    RawSocket socket(port, pump);
    socket.Write(request);
    // The length of the answer is not looked at: it ends where the server closes the connection. A
    // server that kept it open would run this into the time limit.
    socket.ReadUntil([&] { return socket.IsClosed; });

    const std::string& text = socket.Received;
    const std::size_t end = text.find("\r\n\r\n");
    if (end == text.npos) return {};
    // In "HTTP/1.1 201 Created" the number is read from the first space on; stoi skips that space
    // and stops after 201. The body starts after the four characters of the blank line.
    return {std::stoi(text.substr(text.find(' '))), text.substr(0, end), text.substr(end + 4)};
}

// Takes two requests: the first creates the user and yields an identify token, which the second
// trades for the id and the login token. Each must be answered with 201.
Account SignUp(int httpPort, const Pump& pump, const std::string& name) {
    const auto create = [&](const std::string& request) {
        const HttpAnswer answer = Exchange(httpPort, pump, request);
        if (answer.Status != 201) throw std::runtime_error("Signing up failed: " + answer.Head);
        return nlohmann::json::parse(answer.Body);
    };
    const std::string identifyToken =
        create(HttpText("POST /api/v1/users", "", nlohmann::json{{"nickname", name}}.dump())).at("identifyToken");
    const auto token = create(HttpText("POST /api/v1.1/tokens?identifyToken=" + identifyToken + "&clientType=ANDROID"));
    return {token.at("userId"), identifyToken, token.at("token")};
}

const Wire::Response& BareClient::Next() {
    for (;;) {
        const Wire::Response& response = NextOfAny();
        const Code code = response.response_data_type();
        // These can come between a request and its answer, and would upset a test that expects the
        // answer next.
        if (code != Code::StartTimerResponse && code != Code::RevengeTimerResponse &&
            code != Code::FriendStatusChange) {
            return response;
        }
    }
}

Wire::ErrorType BareClient::ExpectFailure(int code) {
    const Wire::Response& response = Next();
    // A failure bears the code of the response it stands for but has no table; with a table it
    // would be a success, and so unexpected here.
    if (response.response_data_type() != Code(code) || response.response_data()) throw Unexpected(response);
    return response.error();
}

const Wire::AuthenticateResponse& BareClient::LogIn(const Account& account) {
    Send(Ask::CreateAuthenticateRequestDirect, "", account.Token.c_str());
    return Expect<Wire::AuthenticateResponse>();
}

std::vector<int> BareClient::Drain() {
    // What is due goes out first; the answer to a ping then marks the end.
    Socket.ReadOnce();
    Send(Ask::CreatePingRequestDirect, "");
    std::vector<int> codes;
    // Relies on the server answering in order: whatever it sent before the ping's response is
    // collected, and that response itself is left out.
    for (Code code; (code = NextOfAny().response_data_type()) != Code::PingResponse;) {
        codes.push_back(static_cast<int>(code));
    }
    return codes;
}

const Wire::Response* BareClient::TakeArrived() {
    // An earlier read may have brought several frames at once, so the buffer is tried before the
    // socket. Null can also mean that a frame has arrived only in part.
    if (TakeFrame()) return &Root(_frames.back());
    Socket.ReadArrived();
    return TakeFrame() ? &Root(_frames.back()) : nullptr;
}

const Wire::Response& BareClient::NextOfAny() {
    // The condition does the work here: when TakeFrame returns true it has already moved one frame
    // to the back, and the loop then ends without calling it again.
    Socket.ReadUntil([this] { return TakeFrame(); });
    return Root(_frames.back());
}

bool BareClient::TakeFrame() {
    std::string& bytes = Socket.Received;
    if (bytes.size() < 4) return false;
    // The prefix does not count itself: a value of 20 makes a frame of 24 bytes. Until all of them
    // are there, the buffer is left untouched.
    const std::size_t size = 4 + flatbuffers::ReadScalar<std::uint32_t>(bytes.data());
    if (bytes.size() < size) return false;

    // A deque leaves its elements where they are when it grows at the end, so responses handed out
    // earlier stay valid. In a vector, strings could move and take short frames with them.
    const std::string& frame = _frames.emplace_back(bytes.substr(0, size));
    bytes.erase(0, size);
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(frame.data()), size);
    // Comes before any field is read, since the accessors follow offsets inside the frame without
    // checking them.
    if (!Wire::VerifySizePrefixedResponseBuffer(verifier)) throw std::runtime_error("The server sent an unsound frame");
    return true;
}

const void* BareClient::LatestOf(Code code) const {
    for (const std::string& frame : std::views::reverse(_frames)) {
        // The newest of the kind decides: if it was a failure without a table, TableOf throws and
        // no older one is tried.
        if (Root(frame).response_data_type() == code) return TableOf(Root(frame), code);
    }
    throw std::runtime_error(std::string("There has been no ") + EnumNameResponseDataType(code));
}

const void* BareClient::TableOf(const Wire::Response& response, Code code) {
    // Callers cast the untyped result to the table that belongs to the code, so a mismatch has to
    // be stopped here.
    if (response.response_data_type() != code || !response.response_data()) throw Unexpected(response);
    return response.response_data();
}

}  // namespace LocalServer::Tests
