#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"
#include "engine/host/HttpRequest.h"

struct curl_slist;

namespace Engine {

class HttpPump;

/// The wire half of a request that has been sent.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest& request, HttpPump& pump);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void* Easy() const { return _easy; }
    bool IsOverdue() const;
    void NoteProgress();

    // Both end the request and take the transfer off its pump.
    void Finish(int curlResult);
    void Fail(HttpFailure failure, std::string message);

private:
    static size_t OnBody(char* bytes, size_t size, size_t count, void* response);
    static size_t OnHeader(char* bytes, size_t size, size_t count, void* response);

    void SetUpConnection();
    void SetUpMessage();
    void Detach();

    HttpRequest& _request;
    HttpPump* _pump;
    void* _easy;
    curl_slist* _headerLines = nullptr;
    Base::TimeSpan _startTime;
    std::array<char, 256> _errorText{};
};

}  // namespace Engine
