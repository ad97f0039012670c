/*
 * Cuts each client's incoming bytes into frames, and gathers outgoing ones in an outbox until
 * Flush hands them to the socket. A silent link does neither, and its bytes stay where they are.
 */
#include "localserver/game/Sessions.h"

#include <algorithm>
#include <cstdint>

namespace LocalServer {
namespace {

constexpr std::size_t PrefixSize = 4;
constexpr std::uint32_t LongestRequest = 4096;

std::uint32_t ReadLength(std::string_view bytes) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < PrefixSize; ++i) {
        // The cast to an unsigned byte prevents sign extension. Bytes 44, 1, 0, 0 give 44 + 256 =
        // 300.
        length |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    }
    return length;
}

}  // namespace

std::optional<Frame> Session::TakeFrame() {
    std::string& inbox = Socket->Inbox();
    if (State == Link::Silent || inbox.size() < PrefixSize) return std::nullopt;

    const std::uint32_t length = ReadLength(inbox);
    // Checked before the body has arrived, so an oversized request is never waited for. The length
    // excludes the prefix: 4096 passes, 4097 closes.
    if (length > LongestRequest) {
        Close();
        return std::nullopt;
    }
    if (inbox.size() < PrefixSize + length) return std::nullopt;

    Frame frame = inbox.substr(0, PrefixSize + length);
    inbox.erase(0, frame.size());
    return frame;
}

void Session::Close() {
    Socket->Abort();
    Socket->Inbox().clear();
}

Session* Sessions::Find(PlayerId id) {
    const auto found = std::ranges::find(_sessions, id, &Session::Player);
    return found == _sessions.end() ? nullptr : &*found;
}

bool Sessions::Has(PlayerId id) const {
    return std::ranges::count(_sessions, id, &Session::Player) > 0;
}

void Sessions::Send(PlayerId id, std::string_view frame) {
    if (Session* session = Find(id)) session->Outbox += frame;
}

void Sessions::Flush() {
    for (Session& session : _sessions) {
        if (session.Outbox.empty() || session.State == Link::Silent) continue;
        // A trickling link sends one byte per flush, so a 300-byte outbox takes 300 flushes.
        const std::size_t size = session.State == Link::Trickle ? 1 : session.Outbox.size();
        session.Socket->Send(std::string_view(session.Outbox).substr(0, size));
        session.Outbox.erase(0, size);
    }
}

}  // namespace LocalServer
