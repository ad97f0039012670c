/*
 * Gives handlers their default reaction to a failed response: the error's name joins the record
 * that Handle publishes afterwards.
 */
#include "messaging/handlers/AbstractResponseHandler.h"

#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

void ResponseHandlerSteps::HandleNoValue(const Response& response) {
    Log("Error: {0}", NameOf(response.Error()));
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler
