/*
 * Drives the transfers in its list through one curl multi handle. Transfers add themselves when
 * constructed and leave through `Finish` or `Fail`, so both loops here must allow for a shrinking
 * list.
 */
#include "engine/host/HttpPump.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/host/HttpTransfer.h"

namespace Engine {

HttpPump::HttpPump() {
    // A static local, so curl's global set-up runs once however many pumps are made.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

// Each `Fail` takes its transfer off the list, which ends the loop and leaves no transfer pointing
// at a dead pump.
HttpPump::~HttpPump() {
    while (!_transfers.empty()) _transfers.back()->Fail(HttpFailure::Other, "Request aborted");
    curl_multi_cleanup(_multi);
}

void HttpPump::Pump(bool online) {
    if (_transfers.empty()) return;

    // Over a copy, since a transfer that ends leaves the list.
    for (HttpTransfer* transfer : std::vector(_transfers)) {
        if (!online) {
            transfer->Fail(HttpFailure::Offline, "No internet connection found.");
        } else if (transfer->IsOverdue()) {
            transfer->Fail(HttpFailure::Timeout, "Request timeout");
        }
    }

    int count = 0;
    curl_multi_perform(_multi, &count);
    for (HttpTransfer* transfer : _transfers) transfer->NoteProgress();
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto ended = std::ranges::find(_transfers, message->easy_handle, &HttpTransfer::Easy);
        // The result is passed by value, since taking the handle off the multi handle invalidates
        // the message.
        if (message->msg == CURLMSG_DONE && ended != _transfers.end()) (*ended)->Finish(message->data.result);
    }
}

void HttpPump::WaitForActivity(int milliseconds) {
    if (!_transfers.empty()) curl_multi_poll(_multi, nullptr, 0, milliseconds, nullptr);
}

}  // namespace Engine
