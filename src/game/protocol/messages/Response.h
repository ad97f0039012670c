#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wire/Response_generated.h>

#include "game/protocol/Forward.h"
#include "game/protocol/messages/WireReaders.h"

namespace Skerrow::Network {

/// One verified message of the game server. Copies share the frame, and its tables live as long as any of them.
class Response {
public:
    /// Takes a frame without its length prefix. None if reading it could leave the frame's bytes.
    static std::optional<Response> Decode(std::vector<std::uint8_t> frame);

    /// It may be a code that this client does not know.
    Wire::ResponseDataType Type() const { return Root().response_data_type(); }

    /// Why the operation failed, when there is no table.
    Wire::ErrorType Error() const { return Root().error(); }

    /// Null when the message is of another type, or reports a failure.
    template <class Table>
    const Table* Data() const {
        return Root().response_data_as<Table>();
    }

private:
    explicit Response(std::vector<std::uint8_t> frame);

    const Wire::Response& Root() const { return *Wire::GetResponse(_frame->data()); }

    std::shared_ptr<const std::vector<std::uint8_t>> _frame;
};

}  // namespace Skerrow::Network
