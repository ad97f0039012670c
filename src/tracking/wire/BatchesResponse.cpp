#include "tracking/wire/BatchesResponse.h"

#include "core/collections/CollectionsUtil.h"
#include "core/json/Json.h"

namespace Korvane::Kdk::Services::Track {

namespace {

using namespace Core::Util::CollectionsUtil;

/// The objects of an array, by the member that tells them apart. `subject` says whose array it is.
template <class Key, class Entry>
std::map<Key, Entry> ParseEntries(const Base::Dictionary& content, std::string_view arrayKey, Key Entry::*identity,
                                  std::string_view subject, auto parse) {
    std::map<Key, Entry> entries;
    try {
        for (const Base::Dictionary& object : GetListOrDefault<Base::Dictionary>(content, arrayKey)) {
            const Entry entry = parse(object);
            if (!entries.try_emplace(entry.*identity, entry).second) {
                throw Base::ArgumentException(Base::Format("{0} occurs twice.", entry.*identity));
            }
        }
    } catch (...) {
        throw Base::FormatException(Base::Format("Unable to parse {0} response json. Parsing '{1}[]' key failed. {2}",
                                                 subject, arrayKey, Base::Describe(std::current_exception())));
    }
    return entries;
}

RecordResponse ParseRecord(const Base::Dictionary& content) {
    return {.Index = GetIntOrThrow(content, "index"),
            .KTrackEvent = GetString(content, "ktrackEvent"),
            .HttpCode = GetInt(content, "httpCode"),
            .ErrorCode = GetInt(content, "errorCode"),
            .ErrorMsg = GetString(content, "errorMsg")};
}

UniqueBatchResponse ParseBatch(const Base::Dictionary& content, std::string_view exchange) {
    UniqueBatchResponse batch{.BatchUuid = RequireNonNull(content, "batchUuid").ToString(),
                              .HttpCode = GetInt(content, "httpCode"),
                              .ErrorCode = GetInt(content, "errorCode"),
                              .ErrorMsg = GetString(content, "errorMsg")};
    if (batch.HttpCode == 200) {
        batch.Records =
            ParseEntries(content, "records", &RecordResponse::Index, Base::Format("{0} batch", exchange), ParseRecord);
    }
    return batch;
}

template <class Key, class Entry>
const Entry* Find(const std::map<Key, Entry>& entries, const Key& key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

const RecordResponse* UniqueBatchResponse::RecordResponseByIndex(int index) const {
    return Find(Records, index);
}

BatchesResponse BatchesResponse::ParseOrThrow(std::string_view text, std::string_view exchange) {
    const Base::Value parsed = Core::JsonUtil::Json::Deserialize(text);
    const auto* content = parsed.As<Base::Dictionary>();
    if (!content)
        throw Base::FormatException(Base::Format("Unable to parse {0} response json. Null content", exchange));

    BatchesResponse response{.TotalBatches = GetIntOrThrow(*content, "batches")};
    response.BatchResults = ParseEntries(*content, "batchResults", &UniqueBatchResponse::BatchUuid, exchange,
                                         [&](const Base::Dictionary& batch) { return ParseBatch(batch, exchange); });
    return response;
}

const UniqueBatchResponse* BatchesResponse::BatchResponseByBUuid(const std::string& bUuid) const {
    return Find(BatchResults, bUuid);
}

}  // namespace Korvane::Kdk::Services::Track
