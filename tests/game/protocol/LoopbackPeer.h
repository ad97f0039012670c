#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Testing {

/// The server's end of a TCP connection on this machine, worked by hand and without ever blocking.
class LoopbackPeer {
public:
    /// Without `listens`, it holds a port on which every connect is refused.
    explicit LoopbackPeer(bool listens = true);
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    int Port() const { return _port; }

    /// Takes a waiting client in place of the one before; false when none waits.
    bool Accept();
    void Send(std::span<const std::uint8_t> bytes) const;
    /// Everything that the client has sent so far.
    const std::vector<std::uint8_t>& Received();
    void Close();

private:
    int _listener;
    int _client = -1;
    int _port = 0;
    std::vector<std::uint8_t> _received;
};

}  // namespace Testing
