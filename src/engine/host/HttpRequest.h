#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Why a transfer ended without a whole response.
enum class HttpFailure { None, Offline, UnknownHost, CannotConnect, ConnectionLost, Tls, Timeout, BadUrl, Other };

/// What a transfer has brought so far.
struct HttpResponse {
    int Status = 0;
    HttpHeaders Headers;
    std::string Body;
    HttpFailure Failure = HttpFailure::None;

    /// Describes the failure, or a status of 400 or more.
    std::optional<std::string> Error;
};

/// One HTTP or HTTPS exchange, moved on by the host each frame. Destroying it aborts it. Main thread only.
class HttpRequest {
public:
    HttpRequest(std::string url, std::string method);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Replaces a header of the same name. Throws for a name or value that would break out of its line.
    void SetHeader(std::string name, std::string value);
    void SetBody(std::string bytes) { _body = std::move(bytes); }

    /// Whole seconds for the whole exchange; 0 means no limit.
    int Timeout() const { return _timeout; }
    void SetTimeout(int seconds) { _timeout = seconds; }

    /// Starts the exchange, once. Even one that cannot start ends in a later frame.
    void Send();

    bool IsDone() const { return _done; }
    float UploadProgress() const { return _uploadProgress; }
    float DownloadProgress() const { return _downloadProgress; }
    const HttpResponse& Response() const { return _response; }

private:
    friend class HttpTransfer;

    std::string _url;
    std::string _method;
    HttpHeaders _headers;
    std::string _body;
    int _timeout = 0;
    bool _done = false;
    float _uploadProgress = 0;
    float _downloadProgress = 0;
    HttpResponse _response;
    std::unique_ptr<class HttpTransfer> _transfer;
};

}  // namespace Engine
