/*
 * Turns the arguments of each tracking call into the JSON members of its body. A caller hands a
 * writer an open JsonFragment and a filled args struct; the writer tests any preconditions first,
 * then chains members onto the fragment through a short-lived BodyWriter. No state is kept between
 * calls, so the order of a chain is the order of the members. Calls that share a body go through a
 * helper in the unnamed namespace, which also holds the rules for paired id lists. The tests must
 * stay ahead of the first Put, since nothing here takes a member back out.
 */
#include "tracking/wire/TrackUtils.h"

#include <algorithm>

#include "base/Text.h"
#include "core/results/MultiPreconditions.h"
#include "tracking/model/TrackServiceConstants.h"
#include "tracking/wire/BodyWriter.h"

namespace Korvane::Kdk::Services::Track::TrackUtils {

namespace {

namespace Keys = TrackServiceConstants;
namespace Preconditions = Core::ErrorHandling::Preconditions;
using Core::ErrorHandling::MultiPreconditions;

// Tells a list with at least one id from both an unset list and a set but empty one, so callers
// need no null test of their own. The auto parameter lets it take a KidList as well as a PidList.
bool HasEntries(const auto& ids) {
    return ids && !ids->empty();
}

// Compares lengths only when both lists are set; a missing list has nothing to match and passes. A
// set but empty list still counts: 0 kids against 3 pids fail, while unset kids against 3 pids
// pass.
bool AreInStep(const KidList& kids, const PidList& pids) {
    return !kids || !pids || kids->size() == pids->size();
}

// Looser than AreInStep, because an empty list is treated like an unset one: 0 kids against 3 pids
// pass here. Two filled lists still need equal lengths, so 2 against 3 fail. WriteMessage and
// WriteMessageSendKey use this rule; WriteSocial and WriteAppFriend use the strict one.
bool AreInStepUnlessEmpty(const KidList& kids, const PidList& pids) {
    return !HasEntries(kids) || !HasEntries(pids) || AreInStep(kids, pids);
}

// Looks up each name in EncryptAssociateAllowedEncryptFields, and one unknown name refuses the
// whole list. Repeats are not looked for, so the same allowed name given twice passes.
bool VerifyEncryptAssociateFields(const std::vector<std::string>& encryptFields) {
    const auto isAllowed = [](std::string_view field) {
        return std::ranges::count(Keys::EncryptAssociateAllowedEncryptFields, field) > 0;
    };
    // all_of is true for an empty range, so an empty list has to be refused by a test of its own.
    return !encryptFields.empty() && std::ranges::all_of(encryptFields, isAllowed);
}

// Shared body of WriteInstallSendKey and WritePreinstallSendKey. The auto parameter binds by
// member name, so both args types must keep SendKey, ClientDeviceTs and ExternalSendId; renaming
// one of them in either type stops this from compiling.
bool WriteKeyedInstall(JsonFragment& json, const auto& args) {
    if (!Preconditions::False(args.SendKey.empty(), "!string.IsNullOrEmpty(sendKey)")) return false;
    BodyWriter(json)
        .Put(Keys::SendKey, args.SendKey)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::ExternalSendId, args.ExternalSendId);
    return true;
}

// Writes the part that a goods purchase and a goods use have in common. The call time is a
// separate parameter because it sits in the outer args beside Goods, not inside it. A false must
// be passed on before the caller adds members of its own, or they would stand in a body with no
// goods name.
bool WriteGoods(JsonFragment& json, const GoodsArgs& args, const std::optional<Base::DateTime>& clientDeviceTs) {
    if (!Preconditions::False(args.GoodsName.empty(), "!string.IsNullOrEmpty(goodsName)")) return false;
    BodyWriter(json)
        .Put(Keys::GoodsName, args.GoodsName)
        .Put(Keys::GoodsType, args.GoodsType)
        .Put(Keys::GoodsSubtype, args.GoodsSubtype)
        .PutCallTime(clientDeviceTs)
        .PutIfSet(Keys::Amount1, args.Amount1)
        .PutIfSet(Keys::TotalAmount, args.TotalAmount)
        .PutIfSet(Keys::Currency1, args.Currency1)
        .PutIfSet(Keys::Currency2, args.Currency2)
        .PutIfSet(Keys::Currency3, args.Currency3)
        .PutIfSet(Keys::Currency4, args.Currency4)
        .PutIfSet(Keys::CurrencyFlow, args.CurrencyFlow)
        .PutIfSet(Keys::SampleRate, args.SampleRate)
        .PutIfSet(Keys::Value1, args.Value1)
        .PutIfSet(Keys::Value2, args.Value2)
        .PutIfSet(Keys::Value3, args.Value3)
        .PutIfSet(Keys::Value4, args.Value4)
        .PutIfSet(Keys::PaidAmount, args.PaidAmount)
        .PutIfSet(Keys::PaidBalance, args.PaidBalance)
        .PutIfSet(Keys::FreeAmount, args.FreeAmount)
        .PutIfSet(Keys::FreeBalance, args.FreeBalance)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

}  // namespace

// Needs a non-empty counter. The call time is taken from OverrideFromTime, where WriteCountDetail
// takes ClientDeviceTs. Value is handed to Put without a test, so a count of zero is not refused.
bool WriteCount(JsonFragment& json, const CountArgs& args) {
    if (!Preconditions::False(args.Counter.empty(), "!string.IsNullOrEmpty(counter)")) return false;
    BodyWriter(json)
        .Put(Keys::Counter, args.Counter)
        .PutCallTime(args.OverrideFromTime)
        .Put(Keys::Value, args.Value)
        .PutIfSet(Keys::Attribute, args.Attribute)
        .PutIfSet(Keys::SampleByUser, args.SampleByUser)
        .PutIfSet(Keys::SampleRate, args.SampleRate)
        .PutIfSet(Keys::OverrideAppId, args.OverrideAppId)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// Names the values by position: StringValues[0] goes under StringNames[0], StringValues[1] under
// StringNames[1], and the numbers likewise. The order of the caller's values therefore carries
// meaning, and dropping one from the middle moves the later ones to other names. Empty lists are
// accepted and add no members.
bool WriteCountDetail(JsonFragment& json, const CountDetailArgs& args) {
    MultiPreconditions checks;
    // A list as long as its table of names passes and one entry more is refused. The loops below
    // index the tables with no test of their own, so they depend on these two limits.
    checks.True(args.StringValues.size() <= Keys::StringNames.size(),
                "stringValues length should not exceed {0} if set", Keys::StringNames.size());
    checks.True(args.NumberValues.size() <= Keys::NumberNames.size(),
                "numberValues length should not exceed {0} if set", Keys::NumberNames.size());
    // Both limits have been tested by now, so too many strings do not keep the numbers from being
    // checked as well.
    if (!checks) return false;

    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::SampleByUser, args.SampleByUser)
        .PutIfSet(Keys::SampleRate, args.SampleRate);
    // The loops bypass BodyWriter but append to the same json, so the values land after the call
    // time and the sampling members, strings before numbers.
    for (std::size_t i = 0; i < args.StringValues.size(); ++i) json.Put(Keys::StringNames[i], args.StringValues[i]);
    for (std::size_t i = 0; i < args.NumberValues.size(); ++i) json.Put(Keys::NumberNames[i], args.NumberValues[i]);
    return true;
}

// Has no precondition and answers true for any args. Metric goes through Put while Value is
// optional, so a metric without a value is accepted.
bool WritePerf(JsonFragment& json, const PerfArgs& args) {
    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .Put(Keys::Metric, args.Metric)
        .PutIfSet(Keys::Value, args.Value)
        .PutIfSet(Keys::SampleByUser, args.SampleByUser)
        .PutIfSet(Keys::SampleRate, args.SampleRate)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// Tests the language for emptiness alone; the text itself goes out as the caller gave it. The two
// values and IsChanged may be missing.
bool WriteLanguage(JsonFragment& json, const LanguageArgs& args) {
    if (!Preconditions::False(args.Language.empty(), "!string.IsNullOrEmpty(language)")) return false;
    BodyWriter(json)
        .Put(Keys::Language, args.Language)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::Value1, args.Value1)
        .PutIfSet(Keys::Value2, args.Value2)
        .PutIfSet(Keys::IsChanged, args.IsChanged)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// Refuses nothing, so having 0 friends is reported like any other number.
bool WriteNumFriends(JsonFragment& json, const NumFriendsArgs& args) {
    BodyWriter(json)
        .Put(Keys::Metric, args.Metric)
        .Put(Keys::NumFriends, args.NumFriends)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::ExperimentName, args.ExperimentName);
    return true;
}

// Wants friends in at least one list, and equal lengths when both lists are set. Unset kids with 2
// player ids pass; kids set but empty with 2 player ids pass the first test and fail the second;
// two empty lists fail the first.
bool WriteAppFriend(JsonFragment& json, const AppFriendArgs& args) {
    MultiPreconditions checks;
    checks.True(HasEntries(args.FriendKidList) || HasEntries(args.FriendPlayerIds),
                "friendKidList and friendPlayerIds cannot both be null");
    checks.True(AreInStep(args.FriendKidList, args.FriendPlayerIds),
                "Length of friendKidList and friendPlayerIds arrays should be the same");
    if (!checks) return false;

    BodyWriter(json)
        .Put(Keys::Action, args.Action)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::FriendGameId, args.FriendGameId)
        .PutIfSet(Keys::FriendPlayerIds, args.FriendPlayerIds)
        .PutIfSet(Keys::FriendKidList, args.FriendKidList)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// Education is the one field that can cause a refusal. Its length is counted in code points, not
// bytes: 45 accented letters pass even where each takes two bytes, and a 46th is refused.
bool WriteDemographic(JsonFragment& json, const DemographicArgs& args) {
    if (!Preconditions::True(Base::CodePointCount(args.Education) <= 45,
                             "education == null || education.Length <= 45")) {
        return false;
    }
    // The birth date is reduced to its calendar day by the pattern, so 7 March 1990 becomes
    // 1990-03-07 and a time of day is dropped.
    BodyWriter(json)
        .Put(Keys::Age, args.Age)
        .Put(Keys::FirstName, args.FirstName)
        .Put(Keys::LastName, args.LastName)
        .Put(Keys::UserName, args.UserName)
        .Put(Keys::Gender, args.Gender)
        .Put(Keys::Email, args.Email)
        .Put(Keys::Locale, args.Locale)
        .Put(Keys::Timezone, args.Timezone)
        .PutCallTime(args.ClientDeviceTs)
        .PutTextIfSet(Keys::AgeMax, args.AgeMax)
        .PutTextIfSet(Keys::AgeMin, args.AgeMin)
        .PutIfSet(Keys::City, args.City)
        .PutIfSet(Keys::State, args.State)
        .PutIfSet(Keys::Country, args.Country)
        .PutIfSet(Keys::Zip, args.Zip)
        .PutIfSet(Keys::IP, args.Ip)
        .PutIfSet(Keys::IPCountry, args.IpCountry)
        .PutIfSet(Keys::Phone, args.Phone)
        .PutIfSet(Keys::PictureUrl, args.PictureUrl)
        .PutIfSet(Keys::EmailStatus, args.EmailStatus)
        .PutIfSet(Keys::Education, args.Education)
        .PutIfSet(Keys::BirthDate, Base::ToString(args.Birthdate, "yyyy-MM-dd"));
    return true;
}

// Each member apart from the call time is optional, and none is checked. ConnectedKid goes through
// PutTextIfSet but ConnectedSnid through PutIfSet, so the two parts of one connected account are
// not written by the same route.
bool WriteAuth(JsonFragment& json, const AuthArgs& args) {
    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::AuthFlow, args.AuthFlow)
        .PutIfSet(Keys::AuthTime, args.AuthTime)
        .PutTextIfSet(Keys::SsoStatus, args.SsoStatus)
        .PutIfSet(Keys::IP, args.Ip)
        .PutIfSet(Keys::ConnectedSnUid, args.ConnectedSnUid)
        .PutIfSet(Keys::ConnectedSnid, args.ConnectedSnid)
        .PutTextIfSet(Keys::ConnectedKid, args.ConnectedKid)
        .PutIfSet(Keys::SessionId, args.SessionId);
    return true;
}

// The attribute must be non-empty, while Value1 is put untested and may be empty. The taxonomy
// comes ahead of Value2 to Value4, so it sits in the middle of this body and not at the end as in
// WriteLanguage.
bool WriteAssociate(JsonFragment& json, const AssociateArgs& args) {
    if (!Preconditions::False(args.Attribute.empty(), "!string.IsNullOrEmpty(attribute)")) return false;
    BodyWriter(json)
        .Put(Keys::Attribute, args.Attribute)
        .Put(Keys::Value1, args.Value1)
        .PutCallTime(args.ClientDeviceTs)
        .WriteTaxonomy(args.Taxonomy)
        .PutIfSet(Keys::Value2, args.Value2)
        .PutIfSet(Keys::Value3, args.Value3)
        .PutIfSet(Keys::Value4, args.Value4)
        .PutTextIfSet(Keys::OverrideSnid, args.OverrideSnid)
        .PutIfSet(Keys::Kid, args.Kid);
    return true;
}

// Runs three separate tests before the verdict, so a bad field list does not hide an empty key or
// value from the checks. The main value travels as Value and the optional ones start at Value3;
// unlike WriteAssociate, this body has no Value1 or Value2.
bool WriteEncryptAssociate(JsonFragment& json, const EncryptAssociateArgs& args) {
    MultiPreconditions checks;
    checks.True(VerifyEncryptAssociateFields(args.EncryptFields), "invalid encryptFields array");
    checks.False(args.Key.empty(), "!string.IsNullOrEmpty(key)");
    checks.False(args.Value.empty(), "!string.IsNullOrEmpty(value)");
    if (!checks) return false;

    BodyWriter(json)
        .Put(Keys::EncryptFields, args.EncryptFields)
        .Put(Keys::Key, args.Key)
        .Put(Keys::Value, args.Value)
        .PutCallTime(args.ClientDeviceTs)
        .WriteTaxonomy(args.Taxonomy)
        .PutIfSet(Keys::Value3, args.Value3)
        .PutIfSet(Keys::Value4, args.Value4)
        .PutTextIfSet(Keys::OverrideSnid, args.OverrideSnid)
        .PutIfSet(Keys::Kid, args.Kid);
    return true;
}

// The earlier identity travels in numbered members: the prior snid as Value2 and the prior kid,
// turned into text, as Value3. A reader of the body has to know this mapping, since the member
// names do not tell it.
bool WriteSocialNetworkTransition(JsonFragment& json, const SocialNetworkTransitionArgs& args) {
    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .Put(Keys::Value2, args.PriorSnid)
        .Put(Keys::Value3, args.PriorKid.ToString());
    return true;
}

// Nothing is required, so a visit of unknown origin is written with whatever is set. FromTs is
// passed on as an ordinary optional member, apart from the time of the call itself.
bool WriteVisit(JsonFragment& json, const VisitArgs& args) {
    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::Channel, args.Channel)
        .PutIfSet(Keys::IsActive, args.IsActive)
        .PutTextIfSet(Keys::FromKid, args.FromKid)
        .PutIfSet(Keys::FromSnid, args.FromSnid)
        .PutIfSet(Keys::FromTs, args.FromTs)
        .PutIfSet(Keys::ExternalSendId, args.ExternalSendId)
        .PutIfSet(Keys::FromPlayerId, args.FromPlayerId)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// SendKey is optional here in spite of the method's name: without one the body is still written
// and the answer is true. WriteMessageClickSendKey refuses the same case.
bool WriteVisitSendKey(JsonFragment& json, const VisitSendKeyArgs& args) {
    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::SendKey, args.SendKey)
        .PutIfSet(Keys::IsActive, args.IsActive)
        .PutIfSet(Keys::OverrideAppId, args.OverrideAppId);
    return true;
}

// The three times are passed on independently. With a start of 100, an end of 160 and an active
// time of 40, all three go out as given; the end is not compared with the start, nor the active
// time with the span of 60.
bool WriteSession(JsonFragment& json, const SessionArgs& args) {
    BodyWriter(json)
        .Put(Keys::StartTs, args.StartTs)
        .Put(Keys::EndTs, args.EndTs)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::Attribute1, args.Attribute1)
        .PutIfSet(Keys::ActiveTime, args.ActiveTime)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// Takes the call time from OverrideFromTime. SendKey is optional in this form; WriteInstallSendKey
// is the one that insists on it.
bool WriteInstall(JsonFragment& json, const InstallArgs& args) {
    BodyWriter(json)
        .Put(Keys::Channel, args.Channel)
        .PutCallTime(args.OverrideFromTime)
        .WriteTaxonomy(args.Taxonomy)
        .PutIfSet(Keys::ExternalSendId, args.ExternalSendId)
        .PutIfSet(Keys::SendKey, args.SendKey)
        .PutIfSet(Keys::FromPlayerId, args.FromPlayerId);
    return true;
}

// A smaller body than that of WriteInstall, with no channel or send key, and with ClientDeviceTs
// as the source of the call time.
bool WritePreinstall(JsonFragment& json, const PreInstallArgs& args) {
    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::FromPlayerId, args.FromPlayerId)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// Writes the same members as WritePreinstallSendKey. The body does not say which of the two calls
// it belongs to, so the caller has to convey that elsewhere.
bool WriteInstallSendKey(JsonFragment& json, const InstallSendKeyArgs& args) {
    return WriteKeyedInstall(json, args);
}

// The helper's refusal of an empty send key is passed through unchanged.
bool WritePreinstallSendKey(JsonFragment& json, const PreinstallSendkeyArgs& args) {
    return WriteKeyedInstall(json, args);
}

// The call time is the whole body. The bool is returned to keep the shape of the other writers.
bool WriteUninstall(JsonFragment& json, const UninstallArgs& args) {
    BodyWriter(json).PutCallTime(args.ClientDeviceTs);
    return true;
}

// Refuses an empty milestone name; Value is put whatever it holds.
bool WriteMilestone(JsonFragment& json, const MilestoneArgs& args) {
    if (!Preconditions::False(args.Milestone.empty(), "!string.IsNullOrEmpty(milestone)")) return false;
    BodyWriter(json).Put(Keys::Milestone, args.Milestone).Put(Keys::Value, args.Value).PutCallTime(args.ClientDeviceTs);
    return true;
}

// Level is put without any test, so limits on it are the caller's business.
bool WriteLevel(JsonFragment& json, const LevelArgs& args) {
    BodyWriter(json).Put(Keys::Level, args.Level).PutCallTime(args.ClientDeviceTs);
    return true;
}

// This writer and WriteRebuildSendKey are the two that never call PutCallTime. The sender and
// receiver ids are separate optional members, so a key can be built when only some of them are
// known.
bool WriteBuildSendKey(JsonFragment& json, const BuildSendKeyArgs& args) {
    BodyWriter(json)
        .Put(Keys::Channel, args.Channel)
        .WriteTaxonomy(args.Taxonomy)
        .PutIfSet(Keys::ExternalSendId, args.ExternalSendId)
        .PutIfSet(Keys::FromClientID, args.FromClientId)
        .PutIfSet(Keys::ToClientId, args.ToClientId)
        .PutIfSet(Keys::ToGameId, args.ToGameId)
        .PutIfSet(Keys::ToSnid, args.ToSnid)
        .PutIfSet(Keys::ToKid, args.ToKid)
        .PutIfSet(Keys::FromPlayerId, args.FromPlayerId)
        .PutIfSet(Keys::TargetPlayerId, args.TargetPlayerId)
        .PutIfSet(Keys::SendPlayerId, args.SendPlayerId);
    return true;
}

// The old key is required because the other members only say what to override. An old key with no
// overrides is accepted. The taxonomy goes through WriteOverrideTaxonomy, not WriteTaxonomy as in
// WriteBuildSendKey.
bool WriteRebuildSendKey(JsonFragment& json, const RebuildSendKeyArgs& args) {
    if (!Preconditions::False(args.SendKeyOld.empty(), "!string.IsNullOrEmpty(sendKeyOld)")) return false;
    BodyWriter(json)
        .Put(Keys::SendKeyOld, args.SendKeyOld)
        .WriteOverrideTaxonomy(args.OverrideTaxonomy)
        .PutIfSet(Keys::OverrideChannel, args.OverrideChannel)
        .PutIfSet(Keys::OverrideExternalSendId, args.OverrideExternalSendId)
        .PutIfSet(Keys::SetNewSendTime, args.SetNewSendTime)
        .PutIfSet(Keys::OverrideKey1, args.OverrideKey1)
        .PutIfSet(Keys::OverrideKey2, args.OverrideKey2)
        .PutIfSet(Keys::OverrideKey3, args.OverrideKey3)
        .PutIfSet(Keys::OverrideKey4, args.OverrideKey4)
        .PutIfSet(Keys::OverrideKey5, args.OverrideKey5)
        .PutIfSet(Keys::OverrideFromClientId, args.OverrideFromClientId)
        .PutIfSet(Keys::OverrideToClientId, args.OverrideToClientId)
        .PutIfSet(Keys::OverrideToGameId, args.OverrideToGameId)
        .PutIfSet(Keys::OverrideToSnid, args.OverrideToSnid)
        .PutIfSet(Keys::OverrideToKid, args.OverrideToKid)
        .PutIfSet(Keys::OverrideFromPlayerId, args.OverrideFromPlayerId)
        .PutIfSet(Keys::OverrideTargetPlayerId, args.OverrideTargetPlayerId)
        .PutIfSet(Keys::OverrideSendPlayerId, args.OverrideSendPlayerId);
    return true;
}

// Needs the send key but not the recipients. 2 kids with 2 pids pass, and so do 2 kids with an
// empty pid list; 2 kids with 1 pid are refused.
bool WriteMessageSendKey(JsonFragment& json, const MessageSendKeyArgs& args) {
    MultiPreconditions checks;
    checks.False(args.SendKey.empty(), "NotNullOrEmpty(sendKey)");
    checks.True(AreInStepUnlessEmpty(args.ToKidList, args.ToPidList),
                "Length of Pid and Kid arrays should be the same");
    if (!checks) return false;

    // ToPidList is sent under TargetPlayerIds, the same member that WriteMessage fills from its
    // own TargetPlayerIds.
    BodyWriter(json)
        .Put(Keys::SendKey, args.SendKey)
        .Put(Keys::Status, args.Status)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::ToKIDList, args.ToKidList)
        .PutIfSet(Keys::TargetPlayerIds, args.ToPidList);
    return true;
}

// Needs an action, at least one target, and equal lengths when both target lists are set. 3 kids
// alone pass; 3 kids with a set but empty player list are refused, though WriteMessage would
// accept that pair.
bool WriteSocial(JsonFragment& json, const SocialArgs& args) {
    MultiPreconditions checks;
    checks.False(args.Action.empty(), "NotNullOrEmpty(action)");
    checks.True(HasEntries(args.TargetKidList) || HasEntries(args.TargetPlayerIds),
                "targetKidList and targetPlayerIds cannot both be null");
    checks.True(AreInStep(args.TargetKidList, args.TargetPlayerIds),
                "Length of targetKidList and targetPlayerIds arrays should be the same");
    if (!checks) return false;

    BodyWriter(json)
        .Put(Keys::Action, args.Action)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::Amount, args.Amount)
        .PutIfSet(Keys::ActionObject, args.ActionObject)
        .PutIfSet(Keys::Attribute1, args.Attribute1)
        .PutIfSet(Keys::SampleByUser, args.SampleByUser)
        .PutIfSet(Keys::SampleRate, args.SampleRate)
        .PutIfSet(Keys::TargetClientId, args.TargetClientId)
        .PutIfSet(Keys::TargetGameId, args.TargetGameId)
        .PutIfSet(Keys::TargetSnid, args.TargetSnid)
        .PutIfSet(Keys::TargetPlayerIds, args.TargetPlayerIds)
        .PutIfSet(Keys::TargetKidList, args.TargetKidList)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// WriteGoods must come first, as it holds the only test of this call. Returning at once on its
// false keeps the extra members out of json. On success a second BodyWriter continues on the same
// json, so ItemCode and ImageUrl follow the taxonomy.
bool WriteGoodsPurchase(JsonFragment& json, const GoodsPurchaseArgs& args) {
    if (!WriteGoods(json, args.Goods, args.ClientDeviceTs)) return false;
    BodyWriter(json).PutIfSet(Keys::ItemCode, args.ItemCode).PutIfSet(Keys::ImageUrl, args.ImageUrl);
    return true;
}

// Follows the same two steps as WriteGoodsPurchase, with UseType as the one optional member added
// after the shared part.
bool WriteGoodsUse(JsonFragment& json, const GoodsUseArgs& args) {
    if (!WriteGoods(json, args.Goods, args.ClientDeviceTs)) return false;
    BodyWriter(json).PutIfSet(Keys::UseType, args.UseType);
    return true;
}

// Currency1 is tested but Amount1 is not, so an amount of zero is accepted. The further currencies
// and amounts are independent of each other: Currency2 may be set without Amount2, and the
// reverse.
bool WriteEconomy(JsonFragment& json, const EconomyArgs& args) {
    if (!Preconditions::False(args.Currency1.empty(), "!string.IsNullOrEmpty(currency1)")) return false;
    BodyWriter(json)
        .Put(Keys::Amount1, args.Amount1)
        .Put(Keys::Currency1, args.Currency1)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::TotalAmount, args.TotalAmount)
        .PutIfSet(Keys::Currency2, args.Currency2)
        .PutIfSet(Keys::Currency3, args.Currency3)
        .PutIfSet(Keys::Currency4, args.Currency4)
        .PutIfSet(Keys::CurrencyFlow, args.CurrencyFlow)
        .PutIfSet(Keys::Amount2, args.Amount2)
        .PutIfSet(Keys::Amount3, args.Amount3)
        .PutIfSet(Keys::Amount4, args.Amount4)
        .WriteTaxonomy(args.Taxonomy);
    return true;
}

// Kingdom and Phylum are put one by one instead of through WriteTaxonomy, so a change to the
// shared taxonomy writer does not reach this body. Provider is put without a test.
bool WritePayment(JsonFragment& json, const PaymentArgs& args) {
    if (!Preconditions::False(args.Currency1.empty(), "!string.IsNullOrEmpty(currency1)")) return false;
    BodyWriter(json)
        .Put(Keys::Amount1, args.Amount1)
        .Put(Keys::Currency1, args.Currency1)
        .Put(Keys::Provider, args.Provider)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::TransId, args.TransId)
        .PutIfSet(Keys::Status, args.Status)
        .PutIfSet(Keys::Kingdom, args.Kingdom)
        .PutIfSet(Keys::Phylum, args.Phylum)
        .PutIfSet(Keys::Amount2, args.Amount2);
    return true;
}

// Browser, Version and Os are not derived from the user agent text; they appear only if the caller
// has set them.
bool WriteUserAgent(JsonFragment& json, const UserAgentArgs& args) {
    if (!Preconditions::False(args.UserAgent.empty(), "!string.IsNullOrEmpty(userAgent)")) return false;
    BodyWriter(json)
        .Put(Keys::UserAgent, args.UserAgent)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::Browser, args.Browser)
        .PutIfSet(Keys::Version, args.Version)
        .PutIfSet(Keys::Os, args.Os)
        .PutIfSet(Keys::Locale, args.Locale);
    return true;
}

// SendKey is optional here, so the list lengths are the single reason to refuse. 5 kids with no
// player ids pass, 5 with 4 do not. The call time comes from OverrideFromTime.
bool WriteMessage(JsonFragment& json, const MessageArgs& args) {
    if (!Preconditions::True(AreInStepUnlessEmpty(args.ToKidList, args.TargetPlayerIds),
                             "Length of toKidList and targetPlayerIds arrays should be the same")) {
        return false;
    }
    BodyWriter(json)
        .Put(Keys::Channel, args.Channel)
        .PutCallTime(args.OverrideFromTime)
        .PutIfSet(Keys::SendKey, args.SendKey)
        .PutIfSet(Keys::OverrideKey1, args.OverrideKey1)
        .PutIfSet(Keys::OverrideKey2, args.OverrideKey2)
        .PutIfSet(Keys::OverrideKey3, args.OverrideKey3)
        .PutIfSet(Keys::OverrideKey4, args.OverrideKey4)
        .PutIfSet(Keys::OverrideKey5, args.OverrideKey5)
        .PutIfSet(Keys::OverrideExternalSendId, args.OverrideExternalSendId)
        .PutIfSet(Keys::OverrideToClientId, args.OverrideToClientId)
        .PutIfSet(Keys::OverrideToGameId, args.OverrideToGameId)
        .PutIfSet(Keys::OverrideToSnid, args.OverrideToSnid)
        .PutIfSet(Keys::Status, args.Status)
        .PutIfSet(Keys::FromPlayerId, args.FromPlayerId)
        .PutIfSet(Keys::TargetPlayerIds, args.TargetPlayerIds)
        .PutIfSet(Keys::ToKIDList, args.ToKidList)
        .WriteOverrideTaxonomy(args.OverrideTaxonomy);
    return true;
}

// The send key is the only thing insisted on. SendPrimarySnid goes out under SendPrimarySn, so a
// search for one name will not find the other.
bool WriteMessageClickSendKey(JsonFragment& json, const MessageClickSendKeyArgs& args) {
    if (!Preconditions::False(args.SendKey.empty(), "!string.IsNullOrEmpty(sendKey)")) return false;
    BodyWriter(json)
        .Put(Keys::SendKey, args.SendKey)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::ClickType1, args.ClickType1)
        .PutIfSet(Keys::ClickType2, args.ClickType2)
        .PutIfSet(Keys::ClickType3, args.ClickType3)
        .PutIfSet(Keys::SendPrimarySn, args.SendPrimarySnid)
        .PutIfSet(Keys::SendPrimaryKid, args.SendPrimaryKid);
    return true;
}

// Accepts a click with or without a send key, and with any mix of overrides, as nothing is tested.
// The click types and primary sender members match those of WriteMessageClickSendKey, so a change
// to them usually concerns both.
bool WriteMessageClick(JsonFragment& json, const MessageClickArgs& args) {
    BodyWriter(json)
        .PutCallTime(args.ClientDeviceTs)
        .PutIfSet(Keys::SendKey, args.SendKey)
        .PutIfSet(Keys::OverrideChannel, args.OverrideChannel)
        .PutIfSet(Keys::OverrideKey1, args.OverrideKey1)
        .PutIfSet(Keys::OverrideKey2, args.OverrideKey2)
        .PutIfSet(Keys::OverrideKey3, args.OverrideKey3)
        .PutIfSet(Keys::OverrideKey4, args.OverrideKey4)
        .PutIfSet(Keys::OverrideKey5, args.OverrideKey5)
        .PutIfSet(Keys::ClickType1, args.ClickType1)
        .PutIfSet(Keys::ClickType2, args.ClickType2)
        .PutIfSet(Keys::ClickType3, args.ClickType3)
        .PutIfSet(Keys::OverrideExternalSendId, args.OverrideExternalSendId)
        .PutIfSet(Keys::OverrideFromSnid, args.OverrideFromSnid)
        .PutIfSet(Keys::OverrideFromKid, args.OverrideFromKid)
        .PutIfSet(Keys::SendPrimarySn, args.SendPrimarySnid)
        .PutIfSet(Keys::SendPrimaryKid, args.SendPrimaryKid)
        .PutIfSet(Keys::TargetPlayerId, args.TargetPlayerId)
        .PutIfSet(Keys::SendPlayerId, args.SendPlayerId)
        .WriteOverrideTaxonomy(args.OverrideTaxonomy);
    return true;
}

}  // namespace Korvane::Kdk::Services::Track::TrackUtils
