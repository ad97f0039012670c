#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <wire/Request_generated.h>
#include <wire/Response_generated.h>

namespace LocalServer::Tests {

namespace Ask = Skerrow::Network::Socket::Request;
namespace Wire = Skerrow::Network::Socket::Response;

/// Gives the server a chance to work; a test that waits calls it over and over.
using Pump = std::function<void()>;

/// A loopback connection that never blocks.
class RawSocket {
public:
    RawSocket(int port, Pump pump);
    RawSocket(const RawSocket&) = delete;
    ~RawSocket();

    void Write(std::string_view bytes);
    /// Pumps and reads until the condition holds; throws if that takes too long.
    void ReadUntil(const std::function<bool()>& isDone);
    void ReadOnce();
    /// Takes what has arrived without pumping.
    void ReadArrived();

    std::string Received;
    bool IsClosed = false;

private:
    int _descriptor;
    Pump _pump;
};

struct HttpAnswer {
    int Status = 0;
    std::string Head;
    std::string Body;
};

/// `headers` are whole lines.
std::string HttpText(std::string_view methodAndPath, std::string_view headers = "", std::string_view body = "");
HttpAnswer Exchange(int port, const Pump& pump, std::string_view request);

struct Account {
    std::int64_t Id = 0;
    std::string IdentifyToken;
    std::string Token;
};

Account SignUp(int httpPort, const Pump& pump, const std::string& name);

/// A request whose fields are all plain values, e.g. `Encode(Ask::CreatePassRequest, turnId)`.
template <typename Table, typename... Fields>
std::string Encode(flatbuffers::Offset<Table> (*create)(flatbuffers::FlatBufferBuilder&, Fields...),
                   std::type_identity_t<Fields>... fields) {
    flatbuffers::FlatBufferBuilder builder;
    const auto table = create(builder, fields...);
    builder.FinishSizePrefixed(
        Ask::CreateRequest(builder, Ask::RequestDataTypeTraits<Table>::enum_value, table.Union()));
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

inline std::vector<int> Numbers(const flatbuffers::Vector<int>* numbers) {
    return numbers ? std::vector<int>(numbers->begin(), numbers->end()) : std::vector<int>();
}

/// Speaks the game protocol and knows nothing else. What it hands out lives as long as it does.
class BareClient {
public:
    BareClient(int port, Pump pump) : Socket(port, std::move(pump)) {}

    template <typename Create, typename... Fields>
    void Send(Create create, Fields... fields) {
        Socket.Write(Encode(create, fields...));
    }

    /// The next response, leaving out the pushed timers and friend statuses.
    const Wire::Response& Next();
    /// The table of the next response, which must be a `Table`.
    template <typename Table>
    const Table& Expect() {
        return *static_cast<const Table*>(TableOf(Next(), Wire::ResponseDataTypeTraits<Table>::enum_value));
    }
    /// The error of the next response, which must be this one's failure.
    Wire::ErrorType ExpectFailure(int code);

    const Wire::AuthenticateResponse& LogIn(const Account& account);
    /// The codes of everything that the server has to say now, pushes included. They count as read.
    std::vector<int> Drain();
    /// The next response that has arrived already, pushes included, or null; it neither pumps nor waits.
    const Wire::Response* TakeArrived();

    /// The latest table of its kind that was read or left out.
    template <typename Table>
    const Table& Latest() const {
        return *static_cast<const Table*>(LatestOf(Wire::ResponseDataTypeTraits<Table>::enum_value));
    }

    RawSocket Socket;

private:
    const Wire::Response& NextOfAny();
    bool TakeFrame();
    const void* LatestOf(Wire::ResponseDataType code) const;
    static const void* TableOf(const Wire::Response& response, Wire::ResponseDataType code);

    std::deque<std::string> _frames;
};

}  // namespace LocalServer::Tests
