#pragma once

#include <vector>

namespace Engine {

class HttpTransfer;

/// Moves all HTTP transfers on, without ever blocking a frame.
class HttpPump {
public:
    HttpPump();
    ~HttpPump();
    HttpPump(const HttpPump&) = delete;
    HttpPump& operator=(const HttpPump&) = delete;

    void Pump(bool online);

    /// For loops on a stepped clock, which would outrun the network: while a transfer is under way, waits briefly in
    /// real time for it to move.
    void WaitForActivity(int milliseconds);

private:
    friend class HttpTransfer;

    void* _multi;
    std::vector<HttpTransfer*> _transfers;
};

}  // namespace Engine
