/*
 * Connects a dispatch table to the stream of incoming messages and guards outgoing requests with a
 * check of the connection. Derived controllers add the requests themselves.
 */
#include "messaging/MessagingController.h"

#include "game/protocol/client/SkerrowTransportClient.h"
#include "messaging/DispatchTables.h"
#include "messaging/SkerrowMessageProxy.h"
#include "messaging/handlers/AbstractResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket {

MessagingController::MessagingController(SkerrowTransportClient& transportClient, SkerrowMessageProxy& messageProxy,
                                         const DispatchTable& table)
    : _transportClient(transportClient) {
    // The callback keeps a reference to the table, which must therefore live until Dispose or
    // destruction ends the subscription. A message whose type has no handler is ignored.
    _messages = messageProxy.MessageReceived.Subscribe([&table](const Response& response) {
        if (Handler::ISocketResponseHandler* handler = table.Find(response.Type())) handler->Handle(response);
    });
}

void MessagingController::Send(const std::vector<std::uint8_t>& request) {
    if (_transportClient.IsConnected()) _transportClient.SendRequest(request);
}

}  // namespace Skerrow::Game::Controllers::Network::Socket
