#include "runtime/services/KorvaneServiceResponse.h"

namespace Korvane::Kdk::Services::Common {

std::optional<Envelope> Envelope::Read(JsonReader& reader) {
    if (!reader.ReadObjectStart()) return std::nullopt;
    Envelope envelope;
    while (const auto key = reader.ReadKey()) {
        if (*key == "http_code") {
            if (const auto code = reader.ReadInt()) envelope.HttpCode = code;
        } else if (*key == "status_code") {
            if (const auto code = reader.ReadInt()) envelope.StatusCode = code;
        } else {
            if (*key == "data") envelope.Data = reader;
            if (*key == "error_data") envelope.ErrorData = reader;
            reader.IgnoreObject();
        }
    }
    return envelope;
}

}  // namespace Korvane::Kdk::Services::Common
