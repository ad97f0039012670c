/*
 * Turns game values into the words, numbers and records that analytics calls expect. Credit and
 * Spend differ only in the flow word they hand to one shared builder, so both narrow their amounts
 * alike. The functions keep no state: balances come from the user data passed in, while the
 * version and the pause state are read from the current host.
 */
#include "analytics/game/AnalyticUtils.h"

#include "analytics/metrics/service/AnalyticsServiceBase.h"
#include "engine/host/Host.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Controllers::Analytics::AnalyticUtils {
namespace {

Track::EconomyArgs Change(std::string flow, std::string currency, std::int64_t amount, std::int64_t balance,
                          Track::Taxonomy taxonomy) {
    // The cast wraps instead of clamping: 4294967301, which is 2^32 + 5, becomes 5, and 2147483648
    // becomes -2147483648. Every 32-bit result fits a double exactly.
    const auto lowBits = [](std::int64_t number) -> double { return static_cast<std::int32_t>(number); };
    return {.Amount1 = lowBits(amount),
            .Currency1 = std::move(currency),
            .Taxonomy = std::move(taxonomy),
            .CurrencyFlow = std::move(flow),
            .TotalAmount = lowBits(balance)};
}

}  // namespace

const std::string& AppVersion() {
    return Engine::Host::Current().Settings().ApplicationVersion;
}

std::string ToAnalyticsString(RewardEntryType type) {
    switch (type) {
        case RewardEntryType::Coin: return "coin";
        case RewardEntryType::Start: return "start";
        case RewardEntryType::Defence: return "defence";
        case RewardEntryType::Attack: return "attack";
        case RewardEntryType::Raid: return "raid";
        case RewardEntryType::Decor: return "decor";
    }
    // Reached only by a value outside the cases above.
    return {};
}

std::int64_t GetAmount(const MyUserData& userData, RewardEntryType type) {
    switch (type) {
        case RewardEntryType::Coin: return userData.Coins;
        case RewardEntryType::Start: return userData.Start.Amount();
        case RewardEntryType::Defence: return userData.DefenseCount;
        case RewardEntryType::Attack: return userData.AttackCount;
        case RewardEntryType::Raid: return userData.RaidCount;
        // Decor ends here too: it has a currency word but no balance.
        default: return 0;
    }
}

Track::EconomyArgs Credit(std::string currency, std::int64_t amount, std::int64_t balance, Track::Taxonomy taxonomy) {
    return Change("credit", std::move(currency), amount, balance, std::move(taxonomy));
}

Track::EconomyArgs Spend(std::string currency, std::int64_t amount, std::int64_t balance, Track::Taxonomy taxonomy) {
    return Change("spend", std::move(currency), amount, balance, std::move(taxonomy));
}

void TrackFrame(const KTrackData& kTrackData, Metrics::GamePhase phase) {
    // A minimised game still ticks, but draws nothing; such a frame would also keep the paused session going.
    if (Engine::Host::Current().IsPaused()) return;
    // The service is null before the packages are set and after they are reset; frames drawn then
    // are not counted.
    if (auto* service = kTrackData.AnalyticsService()) service->DoTrackFrameTime(phase, Engine::Time().Delta() * 1000);
}

}  // namespace Skerrow::Game::Controllers::Analytics::AnalyticUtils
