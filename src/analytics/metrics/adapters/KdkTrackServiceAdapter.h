/*
 * Puts the tracking facade in front of two client objects that the caller supplies. The public
 * overrides take plain values and a set of options; the private Log takes the same options
 * together with one finished call object, which is the form the client library works with. Both
 * client objects are held by reference, so the adapter neither creates nor destroys them.
 */
#pragma once

#include "analytics/metrics/adapters/TrackServiceBase.h"

namespace Korvane::Kdk::Services::Common {
// Forward declarations are enough here because this header only binds references to the client
// types, which spares its includers the client library's headers.
class ServiceClientBase;
}

namespace Korvane::Kdk::Services::Track {
// A function may be declared with an incomplete type as a by-value parameter, but whoever defines
// or calls Log needs the full definition.
class LegacyCall;
// Shares its short name with the facade's base class. Inside the Adapters namespace the bare name
// means the facade, so the client's class must be written with its namespace.
class TrackServiceBase;
}  // namespace Korvane::Kdk::Services::Track

namespace Korvane::Metrics::Analytics::Adapters {

/// Turns each record of the facade into one call of the tracking client. Amounts lose their fractions.
class KdkTrackServiceAdapter final : public TrackServiceBase {
public:
    // Only binds the references and calls neither object. Both must outlive the adapter.
    KdkTrackServiceAdapter(Kdk::Services::Common::ServiceClientBase& serviceClient,
                           Kdk::Services::Track::TrackServiceBase& trackService)
        : _serviceClient(serviceClient), _trackService(trackService) {}

    // The overrides don't repeat the facade's default arguments. Defaults follow the static type,
    // so a call through this class must pass the options that a call through the base may leave
    // out.
    void LogCount(const std::string& counter, std::int64_t value, const Taxonomy& taxonomy,
                  const std::string& attribute, const RecordOptions& options) override;
    void LogLevel(const std::string& level, const RecordOptions& options) override;
    void LogMessage(const std::string& channel, const std::string& status, const Taxonomy& taxonomy,
                    const RecordOptions& options) override;
    void LogMessageClick(const std::string& channel, const std::string& clickType, const Taxonomy& taxonomy,
                         const RecordOptions& options) override;
    void LogMessageClickSendKey(const std::string& sendKey, const std::string& clickType,
                                const RecordOptions& options) override;
    void LogInstall(const std::string& channel, const RecordOptions& options) override;
    void LogLanguage(const std::string& language, bool isChanged, const Taxonomy& taxonomy,
                     const RecordOptions& options) override;
    void LogVisit(const std::string& channel, bool isActive, const RecordOptions& options) override;
    void LogSession(Base::DateTime startSession, Base::DateTime endSession, std::optional<Base::DateTime> activeTime,
                    const Taxonomy& taxonomy, const std::string& attribute1, const RecordOptions& options) override;
    void LogAssociate(const std::string& attribute, const std::string& value, const Taxonomy& taxonomy,
                      const RecordOptions& options) override;
    void LogEconomy(const EconomyRecord& economy, const RecordOptions& options) override;
    void LogPayment(const PaymentRecord& payment, const RecordOptions& options) override;
    void LogDemographic(const Demographic& demographic, const RecordOptions& options) override;

    void SendImmediately() override;

    std::optional<std::int64_t> AppLoadId() override;
    std::optional<std::int64_t> InitializeAppLoadId(std::string_view action, bool analyticsTriggered) override;
    std::optional<std::int64_t> RefreshAppLoadId(std::string_view action, bool analyticsTriggered) override;

private:
    void Log(const RecordOptions& options, Kdk::Services::Track::LegacyCall call);

    Kdk::Services::Common::ServiceClientBase& _serviceClient;
    Kdk::Services::Track::TrackServiceBase& _trackService;
};

}  // namespace Korvane::Metrics::Analytics::Adapters
