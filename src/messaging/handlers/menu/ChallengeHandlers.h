/*
 * Handles both sides of a challenge between friends through one kind of shared object, the
 * challenge manager. The invitation handler hands it a new challenge, and the answer and cancel
 * handlers settle one that it holds. The manager is kept by reference and must outlive the
 * handlers.
 */
#pragma once

#include "messaging/handlers/menu/AbstractMenuResponseHandler.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {

/// A friend invites the player to a game.
class ChallengeInvitationHandler : public AbstractMenuResponseHandler<Wire::ChallengeInvitationResponse> {
public:
    // The models' references are copied into the shared menu steps, so the MenuModels object
    // itself may be temporary.
    ChallengeInvitationHandler(const MenuModels& models, ChallengeManager& challengeManager)
        : AbstractResponseHandler(models), _challengeManager(challengeManager) {}

private:
    void HandleValue(const Wire::ChallengeInvitationResponse& response) override;

    ChallengeManager& _challengeManager;
};

/// An invitation, sent or received, has been answered.
class ChallengeInvitationAnswerHandler : public AbstractMenuResponseHandler<Wire::ChallengeInvitationAnswerResponse> {
public:
    ChallengeInvitationAnswerHandler(const MenuModels& models, ChallengeManager& challengeManager)
        : AbstractResponseHandler(models), _challengeManager(challengeManager) {}

private:
    void HandleValue(const Wire::ChallengeInvitationAnswerResponse& response) override;

    ChallengeManager& _challengeManager;
};

/// An invitation was withdrawn or has expired.
class ChallengeCancelHandler : public AbstractMenuResponseHandler<Wire::ChallengeCancelResponse> {
public:
    ChallengeCancelHandler(const MenuModels& models, ChallengeManager& challengeManager)
        : AbstractResponseHandler(models), _challengeManager(challengeManager) {}

private:
    // Reads nothing from the message; the manager's state decides which challenge ends.
    void HandleValue(const Wire::ChallengeCancelResponse& response) override;

    ChallengeManager& _challengeManager;
};

/// The answer to the player's own challenge; only a failure needs acting on.
class ChallengeHandler : public AbstractMenuResponseHandler<Wire::ChallengeResponse> {
public:
    ChallengeHandler(const MenuModels& models, ChallengeManager& challengeManager)
        : AbstractResponseHandler(models), _challengeManager(challengeManager) {}

private:
    void HandleValue(const Wire::ChallengeResponse&) override {}
    // Acts only on the failure that carries no error type; other failures leave the manager
    // unchanged.
    void HandleNoValue(const Response& response) override;

    ChallengeManager& _challengeManager;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
