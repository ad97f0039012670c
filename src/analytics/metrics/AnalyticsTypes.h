#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"

namespace Korvane::Metrics::Analytics {

NAMED_ENUM(Environment, Development, Sandbox, Production);

NAMED_ENUM(GamePhase, InGame, InMainMenu, InLevelSelection, InLoading, InDialog, InCoreLoop, InAppStartLoading,
           InAppResumeLoading, InStoreDialog, InChatDialog, InTradeDialog, InLeagueDialog, InLeaderboardDialog,
           InMatchmakingDialog, InEndOfGameDialog, InPvPLoop);

NAMED_ENUM(GameEconomy, Free, Paid, MixedSpend);

NAMED_ENUM(CodeFlowState, Success, Failure, Missing);

/// The taxonomy levels of a count or game action, in order. A blank one leaves its level out.
using Parameters = std::vector<std::string>;

/// A store's record of a purchase.
struct TransactionInfo {
    std::string TransactionId;
    std::string ReceiptData;
    std::string ReceiptSignature;
    std::string ProductId;
};

}  // namespace Korvane::Metrics::Analytics
