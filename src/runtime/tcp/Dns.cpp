/*
 * Turns address texts and host names into the plain address types of the header, which keeps asio
 * out of it. Lookups run on the thread pool's context and complete a task source with the
 * addresses or an exception.
 */
#include "runtime/tcp/Dns.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/ThreadPool.h"
#include "runtime/tcp/SocketException.h"

namespace Korvane::Core::Net {
namespace {

using Resolver = asio::ip::tcp::resolver;

constexpr std::size_t MaxHostLength = 255;

IPAddress Describe(const asio::ip::address& address) {
    return {address.to_string(), address.is_v4() ? AddressFamily::InterNetwork : AddressFamily::InterNetworkV6};
}

IPAddresses AddressesOf(const Resolver::results_type& entries) {
    IPAddresses addresses;
    for (const auto& entry : entries) addresses.push_back(Describe(entry.endpoint().address()));
    return addresses;
}

}  // namespace

std::optional<IPAddress> IPAddress::Parse(const std::string& text) {
    asio::error_code error;
    const asio::ip::address address = asio::ip::make_address(text, error);
    if (error) return std::nullopt;
    return Describe(address);
}

bool SystemSupportsIPv6() {
    asio::error_code error;
    // Opens a socket without connecting it, and the temporary closes it again. Success shows that
    // such sockets can be created, not that an IPv6 route exists.
    asio::ip::tcp::socket(Base::ThreadPool::Context()).open(asio::ip::tcp::v6(), error);
    return !error;
}

Base::Task<IPAddresses> Dns::GetHostAddresses(const std::string& host) {
    // Thrown straight at the caller, not through the task; 255 bytes pass, 256 do not.
    if (host.empty() || host.size() > MaxHostLength) throw Base::ArgumentException("The host name is not valid.");
    const Base::TaskCompletionSource<IPAddresses> source;
    const auto resolver = std::make_shared<Resolver>(Base::ThreadPool::Context());
    // The handler holds the resolver, because destroying one cancels its pending lookup.
    const auto complete = [resolver, source](const asio::error_code& error, const Resolver::results_type& entries) {
        source.TrySetFrom([&] {
            if (error) throw SocketException(SocketError::HostNotFound, error.message());
            return AddressesOf(entries);
        });
    };
    resolver->async_resolve(host, "0", Resolver::numeric_service, complete);
    return source.GetTask();
}

}  // namespace Korvane::Core::Net
