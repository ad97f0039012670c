/*
 * Applies the results of attacks, raids and revenges to the player's counts and rewards, and
 * announces them. The three results share one path: without an island nothing changes; otherwise
 * any reward is added, the count is lowered by one, and AttackRaidConfirmedSignal carries the
 * target and the island. When no value comes, attacks and raids report a missing item or the lack
 * of a suitable island, while a revenge reports a text chosen by the error. The list of open
 * revenges is passed on, and its size becomes the active count.
 */
#include "messaging/handlers/menu/RaidHandlers.h"

#include <algorithm>
#include <limits>

#include "engine/di/SignalBus.h"
#include "game/model/islands/Island.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {
namespace {

/// An attack and a revenge are the same strike; the result must have its island.
template <class Result>
AttackRaidConfirmedSignal StrikeOf(const Result& result) {
    const IslandPtr island = GenerateIsland(*result.island());
    // A blocked strike, or an index for which the island has no slot, leaves the decors alone. The
    // signal still goes out, with the index as it was received.
    if (!result.blocked() && island->HasSlot(result.destroy())) {
        int& decor = island->Decors[result.destroy()];
        // Negating marks the slot as hit and keeps its value: 3 becomes -3, and 0 stays 0. The
        // lowest int is first raised to -2147483647, which negates to 2147483647 without overflow.
        decor = -std::max(decor, -std::numeric_limits<int>::max());  // The lowest int has no negative.
    }
    return {.AttackType = result.blocked() ? AttackType::AttackReflect : AttackType::Attack,
            .DecorIndex = result.destroy(),
            .Island = island,
            .TargetUserData = {result.to(), Wire::ReadText(result.to_name())}};
}

// Callers set lacksItem only for the error that names their own item, so every other error is
// announced as a lack of suitable islands.
void AnnounceFailure(Engine::SignalBus& signalBus, bool lacksItem, Item item) {
    if (lacksItem) {
        signalBus.Fire(InsufficientFundsSignal{.Item = item});
    } else {
        signalBus.Fire<NoSuitableIslandsFoundSignal>();
    }
}

const char* RevengeErrorText(Wire::ErrorType error) {
    switch (error) {
        case Wire::ErrorType::NotEnoughDecor: return "CAN'T REVENGE! PLAYER HAS NO DECORATION";
        case Wire::ErrorType::NotEnoughRevenge: return "NOT ENOUGH REVENGE!";
        case Wire::ErrorType::UserOnline: return "CAN'T REVENGE! PLAYER IS ONLINE";
        // Errors without a case of their own share this text, so the signal always has a message.
        default: return "SOMETHING HAPPENED...";
    }
}

}  // namespace

void AttackResultHandler::HandleValue(const Wire::AttackResult& response) {
    Log("Blocked:{0} DestroyedIndex:{1} ToName:{2} ToID:{3}", response.blocked(), response.destroy(),
        Wire::ReadText(response.to_name()), response.to());
    // StrikeOf needs the island. Without one, no reward is added, no attack is spent and no signal
    // is fired.
    if (!response.island()) return;
    LogUserIsland(*response.island());
    AddSingularRewardIfExists(response.reward(), PendingRewardType::Attack);
    UserData.AttackCount = AddToCount(UserData.AttackCount, -1);

    AttackRaidConfirmedSignal strike = StrikeOf(response);
    // The signal's index is kept at 0 or above: -1 becomes 0, and 2 stays 2. StrikeOf has already
    // worked with the received index, so this changes the signal and not the decors.
    strike.DecorIndex = std::max(strike.DecorIndex, 0);
    SignalBus.Fire(strike);
}

void AttackResultHandler::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    AnnounceFailure(SignalBus, response.Error() == Wire::ErrorType::NotEnoughAttack, Item::Attack);
}

void RaidResultHandler::HandleValue(const Wire::RaidResult& response) {
    if (!response.island()) return;
    const Models::UserData target(response.to(), Wire::ReadText(response.to_name()));
    Log("ToName:{0} ToID:{1}", target.Name(), target.UserId);
    LogUserIsland(*response.island());
    AddSingularRewardIfExists(response.reward(), PendingRewardType::Raid);
    UserData.RaidCount = AddToCount(UserData.RaidCount, -1);
    // A raid marks no decor, so it does without StrikeOf, and DecorIndex keeps the signal's
    // default.
    SignalBus.Fire(AttackRaidConfirmedSignal{
        .AttackType = AttackType::Raid, .Island = GenerateIsland(*response.island()), .TargetUserData = target});
}

void RaidResultHandler::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    AnnounceFailure(SignalBus, response.Error() == Wire::ErrorType::NotEnoughRaid, Item::Raid);
}

void RevengeResultHandler::HandleValue(const Wire::RevengeResult& response) {
    Log("DestroyedIndex:{0} Blocked:{1} ToName:{2} From:{3} To:{4}", response.destroy(), response.blocked(),
        Wire::ReadText(response.to_name()), response.from(), response.to());
    if (!response.island()) return;
    AddSingularRewardIfExists(response.reward(), PendingRewardType::Revenge);
    LogUserIsland(*response.island());
    // Two counts go down: the amount held by the revenge timer, and the number of active revenges,
    // which ActiveRevengesHandler sets from its list.
    UserData.Revenge.SetAmount(AddToCount(UserData.Revenge.Amount(), -1));
    UserData.SetActiveRevengeCount(AddToCount(UserData.ActiveRevengeCount(), -1));

    AttackRaidConfirmedSignal strike = StrikeOf(response);
    // StrikeOf gives a revenge the same attack types as an attack, so this flag is what tells the
    // two apart.
    strike.IsRevenge = true;
    SignalBus.Fire(strike);
}

void RevengeResultHandler::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    SignalBus.Fire(TakeRevengeErrorSignal{.Message = RevengeErrorText(response.Error())});
}

void ActiveRevengesHandler::HandleValue(const Wire::ActiveRevengesResponse& response) {
    const auto revenges = Wire::ReadList(response.active_revenges());
    Log("Data : {0}", revenges.size());

    ActiveRevengesResultSignal result;
    // Bound by reference, so the loop fills the signal's own list.
    auto& users = result.RevengeUserDataList;
    users.reserve(revenges.size());
    for (const Wire::UserRevenge* revenge : revenges) {
        users.push_back(std::make_shared<RevengeUserData>(Wire::ReadText(revenge->username()), revenge->user_id(),
                                                          revenge->expire_at_milli(), revenge->blocked(),
                                                          revenge->id()));
    }
    SignalBus.Fire(result);
    // The list's size replaces the count, and an empty list sets it to 0; RevengeResultHandler
    // only adjusts it by one.
    UserData.SetActiveRevengeCount(static_cast<int>(revenges.size()));
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
