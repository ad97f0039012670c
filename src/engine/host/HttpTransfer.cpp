/*
 * Carries one request over curl and writes the outcome into it. The constructor sets up an easy
 * handle and joins the pump, whose later calls do the actual sending and receiving. Meanwhile
 * curl's callbacks fill the response, until `Finish` or `Fail` marks the request done and detaches
 * the transfer. The curl handle points into both the request and this object, so both must stay
 * where they are while it lives.
 */
#include "engine/host/HttpTransfer.h"

#include <cstdlib>
#include <utility>

#include <curl/curl.h>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/host/HttpPump.h"

namespace Engine {
namespace {

constexpr long MostRedirects = 8;

HttpFailure FailureOf(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::UnknownHost;
        case CURLE_COULDNT_CONNECT: return HttpFailure::CannotConnect;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR: return HttpFailure::ConnectionLost;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR: return HttpFailure::Tls;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpFailure::BadUrl;
        default: return HttpFailure::Other;
    }
}

// Gives a share from 0 to 1. With a known length, 100 of 400 bytes give 0.25. Without one, 64 KiB
// give 64 / (64 + 64) = 0.5 and 192 KiB give 0.75.
float ShareDone(CURL* easy, CURLINFO doneInfo, CURLINFO totalInfo) {
    curl_off_t done = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(easy, doneInfo, &done);
    curl_easy_getinfo(easy, totalInfo, &total);

    // Without a length the share only creeps towards 1, which still shows that the transfer moves.
    constexpr curl_off_t GuessedRest = 64 * 1024;
    return static_cast<float>(done) / static_cast<float>(total > 0 ? total : done + GuessedRest);
}

/// A server on this machine is never behind the user's proxy.
std::string HostsWithoutProxy() {
    // The lower-case name wins when both are set.
    const char* configured = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    // Curl takes "*" as a wildcard only when it stands alone, so nothing may be put before it.
    if (configured && std::string_view(configured) == "*") return configured;
    return std::string("localhost,127.0.0.1,::1,") + (configured ? configured : "");
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest& request, HttpPump& pump)
    : _request(request), _pump(&pump), _easy(curl_easy_init()), _startTime(Base::Clock::Steady()) {
    SetUpConnection();
    SetUpMessage();
    // Only queues the transfer; nothing goes out until the pump next performs.
    curl_multi_add_handle(pump._multi, _easy);
    pump._transfers.push_back(this);
}

HttpTransfer::~HttpTransfer() {
    // An easy handle must leave its multi handle before it is cleaned up, and the header lines
    // must last until curl is done with them.
    Detach();
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerLines);
}

void HttpTransfer::SetUpConnection() {
    // Curl may write up to CURL_ERROR_SIZE bytes into the buffer.
    static_assert(std::tuple_size_v<decltype(_errorText)> >= CURL_ERROR_SIZE);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText.data());
    curl_easy_setopt(_easy, CURLOPT_URL, _request._url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals, which would affect the whole process.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // Curl copies the string, so a temporary will do.
    curl_easy_setopt(_easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());

    // A redirect would carry headers and body, and the credentials in them, to whichever host it names.
    const bool mayFollow = _request._headers.empty() && _request._body.empty();
    // When not followed, a redirect is itself the response: a 302 ends with that status and no
    // error.
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, mayFollow ? 1L : 0L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MostRedirects);
}

void HttpTransfer::SetUpMessage() {
    // A GET without a body needs none of this, as it is curl's default.
    if (_request._method != "GET" || !_request._body.empty()) {
        // The size has to be set before the fields are copied; otherwise curl would measure the
        // body as a C string and stop at its first null byte.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request._body.size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, _request._body.data());
        // Posted fields turn the request into a POST, so the method's name is put back here.
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, _request._method.c_str());
    }

    // In curl's notation "Name:" removes a header of its own, and "Name;" sends an empty one.
    _headerLines = curl_slist_append(_headerLines, "Expect:");
    // Posted fields would otherwise be called a form, even when there are none.
    if (_request._body.empty()) _headerLines = curl_slist_append(_headerLines, "Content-Type:");
    for (const auto& [name, value] : _request._headers) {
        _headerLines = curl_slist_append(_headerLines, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // Curl keeps the pointer and does not copy the list, which is why it is a member freed only
    // after the handle.
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerLines);

    // Also makes curl unpack such a response, so `OnBody` gets the plain bytes.
    curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_request._response);
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, &_request._response);
}

size_t HttpTransfer::OnBody(char* bytes, size_t size, size_t count, void* response) {
    static_cast<HttpResponse*>(response)->Body.append(bytes, size * count);
    // Any other count would tell curl to abort the transfer.
    return size * count;
}

// Curl calls this once for each header line. "Content-Type: text/html" is split at its first
// colon, so a value may hold colons itself. The blank line that ends the headers has none and is
// skipped.
size_t HttpTransfer::OnHeader(char* bytes, size_t size, size_t count, void* response) {
    HttpHeaders& headers = static_cast<HttpResponse*>(response)->Headers;
    const std::string_view line(bytes, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // They belonged to a redirect.
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(line.substr(0, colon), Base::Trim(line.substr(colon + 1)));
    }
    return line.size();
}

bool HttpTransfer::IsOverdue() const {
    // A timeout of 0 or less never runs out.
    return _request._timeout > 0 && (Base::Clock::Steady() - _startTime).TotalSeconds() > _request._timeout;
}

void HttpTransfer::NoteProgress() {
    _request._uploadProgress = ShareDone(_easy, CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    _request._downloadProgress = ShareDone(_easy, CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

void HttpTransfer::Finish(int curlResult) {
    const auto result = static_cast<CURLcode>(curlResult);
    // The buffer holds curl's detailed message; when it is empty, the general text for the code
    // stands in.
    if (result != CURLE_OK)
        return Fail(FailureOf(result), _errorText[0] ? _errorText.data() : curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _request._response.Status = static_cast<int>(status);
    // An HTTP error is still a whole response: `Failure` stays `None`, and the headers and body
    // are kept.
    if (status >= 400) _request._response.Error = Base::Format("HTTP status {0}", status);
    // Set outright, because a share guessed without a length never reaches 1.
    _request._uploadProgress = _request._downloadProgress = 1;
    _request._done = true;
    Detach();
}

void HttpTransfer::Fail(HttpFailure failure, std::string message) {
    Detach();
    // Replaces the whole response, so a status, headers or part of a body that had already arrived
    // are dropped.
    _request._response = {.Failure = failure, .Error = std::move(message)};
    _request._done = true;
}

void HttpTransfer::Detach() {
    // Clearing the pointer makes a second call do nothing. The destructor relies on that after
    // `Finish` or `Fail`, when the pump may already be gone.
    if (HttpPump* pump = std::exchange(_pump, nullptr)) {
        curl_multi_remove_handle(pump->_multi, _easy);
        std::erase(pump->_transfers, this);
    }
}

}  // namespace Engine
