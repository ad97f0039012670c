/*
 * Defines the abstract interface for tracking records and the small structs that carry their
 * values. A caller picks the method for the kind of record and passes its values, with a taxonomy
 * where the signature asks for one, and may add options for a callback and a time. The Log methods
 * return nothing, so OnSuccess is the only reply a caller can get about a record. The app load ids
 * are the exception, as they come back directly as optional numbers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/metrics/adapters/Demographic.h"
#include "analytics/metrics/adapters/Taxonomy.h"

namespace Korvane::Metrics::Analytics::Adapters {

/// What any record may come with.
struct RecordOptions {
    // Empty by default, so an implementation has to test it before the call; invoking an empty
    // std::function throws.
    std::function<void()> OnSuccess;     ///< Runs if the record is accepted; a failure is silent.
    std::optional<Base::DateTime> Time;  ///< When it happened, if not now.
};

/// A change in what the player has of a currency.
struct EconomyRecord {
    // The numbered amounts don't mean the same in the two records: here the second is the paid
    // part of a currency, while in PaymentRecord it is the real money.
    double Amount1 = 0;
    std::string Currency1;
    std::string CurrencyFlow;
    double TotalAmount = 0;
    double Amount2 = 0;  ///< The paid part.
    double Amount3 = 0;  ///< The free part.
    // The type is qualified because the member has the same name, which would otherwise hide the
    // type inside this struct.
    Adapters::Taxonomy Taxonomy;
};

/// Game currency, the first, bought for real money, the second.
struct PaymentRecord {
    std::string TransactionId;
    std::string Currency1;
    double Amount1 = 0;
    std::string Currency2;
    double Amount2 = 0;
};

/// The facade through which the metrics library makes every tracking record.
class TrackServiceBase {
public:
    // The action used for the app load id when the caller names none. It views a string literal,
    // so it stays valid for the whole run.
    static constexpr std::string_view DefaultAppLoadAction = "DeprecatedAPI";

    virtual ~TrackServiceBase() = default;

    // The default for the options belongs to this declaration: it applies to calls made through
    // the facade, whatever class implements it. The attribute is a plain string, so having none
    // can only be expressed as an empty one.
    virtual void LogCount(const std::string& counter, std::int64_t value, const Taxonomy& taxonomy,
                          const std::string& attribute, const RecordOptions& options = {}) = 0;
    virtual void LogLevel(const std::string& level, const RecordOptions& options = {}) = 0;
    virtual void LogMessage(const std::string& channel, const std::string& status, const Taxonomy& taxonomy,
                            const RecordOptions& options = {}) = 0;
    virtual void LogMessageClick(const std::string& channel, const std::string& clickType, const Taxonomy& taxonomy,
                                 const RecordOptions& options = {}) = 0;
    // Identifies the message by its send key and takes no channel or taxonomy, unlike
    // LogMessageClick.
    virtual void LogMessageClickSendKey(const std::string& sendKey, const std::string& clickType,
                                        const RecordOptions& options = {}) = 0;
    virtual void LogInstall(const std::string& channel, const RecordOptions& options = {}) = 0;
    virtual void LogLanguage(const std::string& language, bool isChanged, const Taxonomy& taxonomy,
                             const RecordOptions& options = {}) = 0;
    virtual void LogVisit(const std::string& channel, bool isActive, const RecordOptions& options = {}) = 0;
    // Start and end are required; only the active time may be missing, and an implementation must
    // test it before reading it.
    virtual void LogSession(Base::DateTime startSession, Base::DateTime endSession,
                            std::optional<Base::DateTime> activeTime, const Taxonomy& taxonomy,
                            const std::string& attribute1, const RecordOptions& options = {}) = 0;
    virtual void LogAssociate(const std::string& attribute, const std::string& value, const Taxonomy& taxonomy,
                              const RecordOptions& options = {}) = 0;
    virtual void LogEconomy(const EconomyRecord& economy, const RecordOptions& options = {}) = 0;
    virtual void LogPayment(const PaymentRecord& payment, const RecordOptions& options = {}) = 0;
    virtual void LogDemographic(const Demographic& demographic, const RecordOptions& options = {}) = 0;

    // Returns nothing and takes no callback, so the caller can't tell from it whether anything
    // went out.
    virtual void SendImmediately() = 0;

    // An empty result means that there is no id, which keeps it apart from an id of 0. Callers
    // must test before they use the value.
    virtual std::optional<std::int64_t> AppLoadId() = 0;
    virtual std::optional<std::int64_t> InitializeAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                            bool analyticsTriggered = false) = 0;
    virtual std::optional<std::int64_t> RefreshAppLoadId(std::string_view action = DefaultAppLoadAction,
                                                         bool analyticsTriggered = false) = 0;
};

}  // namespace Korvane::Metrics::Analytics::Adapters
