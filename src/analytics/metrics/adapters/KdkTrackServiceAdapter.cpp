#include "analytics/metrics/adapters/KdkTrackServiceAdapter.h"

#include "base/Numbers.h"
#include "runtime/services/ServiceClientBase.h"
#include "tracking/model/TrackServiceBase.h"

namespace Korvane::Metrics::Analytics::Adapters {
namespace {

namespace Common = Kdk::Services::Common;
namespace Track = Kdk::Services::Track;

Track::Taxonomy ConvertToKdk(const Taxonomy& taxonomy) {
    return {taxonomy.Kingdom, taxonomy.Phylum, taxonomy.Class, taxonomy.Family, taxonomy.Genus};
}

double Whole(double amount) {
    return Base::TruncateToInt(amount);
}

}  // namespace

void KdkTrackServiceAdapter::LogCount(const std::string& counter, std::int64_t value, const Taxonomy& taxonomy,
                                      const std::string& attribute, const RecordOptions& options) {
    Log(options, Track::CountArgs{.Counter = counter,
                                  .Value = value,
                                  .Taxonomy = ConvertToKdk(taxonomy),
                                  .Attribute = attribute,
                                  .OverrideFromTime = options.Time});
}

void KdkTrackServiceAdapter::LogLevel(const std::string& level, const RecordOptions& options) {
    Log(options, Track::LevelArgs{.Level = Base::ParseNumber<int>(level).value_or(-1), .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogMessage(const std::string& channel, const std::string& status, const Taxonomy& taxonomy,
                                        const RecordOptions& options) {
    std::vector<Common::Kid> targets;
    if (const Common::SessionPtr session = _serviceClient.Session()) targets.push_back(session->Kid());
    Log(options, Track::MessageArgs{.ToKidList = std::move(targets),
                                    .Channel = channel,
                                    .OverrideFromTime = options.Time,
                                    .OverrideTaxonomy = ConvertToKdk(taxonomy),
                                    .Status = status});
}

void KdkTrackServiceAdapter::LogMessageClick(const std::string& channel, const std::string& clickType,
                                             const Taxonomy& taxonomy, const RecordOptions& options) {
    Log(options, Track::MessageClickArgs{.OverrideChannel = channel,
                                         .ClickType1 = clickType,
                                         .OverrideTaxonomy = ConvertToKdk(taxonomy),
                                         .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogMessageClickSendKey(const std::string& sendKey, const std::string& clickType,
                                                    const RecordOptions& options) {
    Log(options,
        Track::MessageClickSendKeyArgs{.SendKey = sendKey, .ClickType1 = clickType, .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogInstall(const std::string& channel, const RecordOptions& options) {
    Log(options, Track::InstallArgs{.Channel = channel, .OverrideFromTime = options.Time});
}

void KdkTrackServiceAdapter::LogLanguage(const std::string& language, bool isChanged, const Taxonomy& taxonomy,
                                         const RecordOptions& options) {
    Log(options, Track::LanguageArgs{.Language = language,
                                     .Taxonomy = ConvertToKdk(taxonomy),
                                     .IsChanged = isChanged,
                                     .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogVisit(const std::string& channel, bool isActive, const RecordOptions& options) {
    Log(options, Track::VisitArgs{.IsActive = isActive, .Channel = channel, .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogSession(Base::DateTime startSession, Base::DateTime endSession,
                                        std::optional<Base::DateTime> activeTime, const Taxonomy& taxonomy,
                                        const std::string& attribute1, const RecordOptions& options) {
    Log(options, Track::SessionArgs{.StartTs = startSession,
                                    .EndTs = endSession,
                                    .ActiveTime = activeTime,
                                    .Taxonomy = ConvertToKdk(taxonomy),
                                    .Attribute1 = attribute1,
                                    .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogAssociate(const std::string& attribute, const std::string& value,
                                          const Taxonomy& taxonomy, const RecordOptions& options) {
    Log(options, Track::AssociateArgs{.Attribute = attribute,
                                      .Value1 = value,
                                      .Taxonomy = ConvertToKdk(taxonomy),
                                      .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogEconomy(const EconomyRecord& economy, const RecordOptions& options) {
    Log(options, Track::EconomyArgs{.Amount1 = Whole(economy.Amount1),
                                    .Currency1 = economy.Currency1,
                                    .Taxonomy = ConvertToKdk(economy.Taxonomy),
                                    .CurrencyFlow = economy.CurrencyFlow,
                                    .Amount2 = Whole(economy.Amount2),
                                    .Amount3 = Whole(economy.Amount3),
                                    .TotalAmount = Whole(economy.TotalAmount),
                                    .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogPayment(const PaymentRecord& payment, const RecordOptions& options) {
    Log(options, Track::PaymentArgs{.Amount1 = Base::TruncateToInt(payment.Amount1),
                                    .Currency1 = payment.Currency1,
                                    .Provider = Track::Provider::Android,
                                    .TransId = payment.TransactionId,
                                    .Amount2 = Base::TruncateToInt(payment.Amount2),
                                    .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::LogDemographic(const Demographic& demographic, const RecordOptions& options) {
    Log(options, Track::DemographicArgs{.Age = demographic.Age,
                                        .FirstName = demographic.FirstName,
                                        .LastName = demographic.LastName,
                                        .UserName = demographic.UserName,
                                        .Gender = Track::TrackEnums::StringToGender(demographic.Gender),
                                        .Email = demographic.Email,
                                        .Locale = demographic.Locale,
                                        .Timezone = demographic.Timezone,
                                        .AgeMax = demographic.AgeMax,
                                        .AgeMin = demographic.AgeMin,
                                        .Birthdate = demographic.Birthdate,
                                        .City = demographic.City,
                                        .State = demographic.State,
                                        .Country = demographic.Country,
                                        .Zip = demographic.Zipcode,
                                        .Ip = demographic.Ip,
                                        .IpCountry = demographic.IpCountry,
                                        .Phone = demographic.Phone,
                                        .PictureUrl = demographic.PictureURL,
                                        .EmailStatus = demographic.EmailStatus,
                                        .Education = demographic.Education,
                                        .ClientDeviceTs = options.Time});
}

void KdkTrackServiceAdapter::SendImmediately() {
    _trackService.SendImmediately();
}

std::optional<std::int64_t> KdkTrackServiceAdapter::AppLoadId() {
    return _trackService.AppLoadId();
}

std::optional<std::int64_t> KdkTrackServiceAdapter::InitializeAppLoadId(std::string_view action,
                                                                        bool analyticsTriggered) {
    return _trackService.InitializeAppLoadId(action, analyticsTriggered);
}

std::optional<std::int64_t> KdkTrackServiceAdapter::RefreshAppLoadId(std::string_view action, bool analyticsTriggered) {
    return _trackService.RefreshAppLoadId(action, analyticsTriggered);
}

void KdkTrackServiceAdapter::Log(const RecordOptions& options, Track::LegacyCall call) {
    _trackService.Log(std::move(call)).OnComplete([onSuccess = options.OnSuccess](const Track::TrackTask& task) {
        if (task.IsSucceeded() && task.Result().IsSuccessful() && onSuccess) onSuccess();
    });
}

}  // namespace Korvane::Metrics::Analytics::Adapters
