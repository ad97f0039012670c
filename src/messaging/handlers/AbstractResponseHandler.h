#pragma once

#include "game/protocol/Forward.h"
#include "game/protocol/messages/Response.h"
#include "messaging/handlers/HandlerLog.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

/// Takes the messages of one type.
class ISocketResponseHandler {
public:
    virtual ~ISocketResponseHandler() = default;
    virtual void Handle(const Response& response) = 0;
};

/// What all handlers have, whatever their table.
class ResponseHandlerSteps : public ISocketResponseHandler {
protected:
    /// The server reported a failure in place of the table. By default that is only logged.
    virtual void HandleNoValue(const Response& response);

    HandlerLog Log;
};

/// Takes the table out of a message for the derived class, and writes one record of the game log for it.
template <class Table, class Steps>
class AbstractResponseHandler : public Steps {
public:
    static constexpr Wire::ResponseDataType Code = Wire::ResponseDataTypeTraits<Table>::enum_value;

    using Steps::Steps;

    void Handle(const Response& response) final {
        const Table* table = response.Data<Table>();
        this->Log.Clear();
        this->Log("{0}.HasValue: {1}", Wire::EnumNameResponseDataType(Code), table != nullptr);
        if (table) {
            HandleValue(*table);
        } else {
            this->HandleNoValue(response);
        }
        this->Log.Publish();
    }

protected:
    virtual void HandleValue(const Table& response) = 0;
};

template <class Table>
using AbstractGameResponseHandler = AbstractResponseHandler<Table, ResponseHandlerSteps>;

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler
