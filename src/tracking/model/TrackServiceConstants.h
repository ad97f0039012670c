/*
 * Gives names to the texts that go into tracking data, so that code such as
 * TrackEventBuilder::Build refers to a constant and a misspelt one fails to compile. The texts are
 * string_views over literals, which live as long as the program, so a view can be kept without
 * copying the characters. A constant's name matters to the code alone and can change together with
 * its uses, while an edit to its text changes the key that is written.
 */
#pragma once

#include <array>
#include <string_view>

/// The member names and fixed values of the tracking requests.

namespace Korvane::Kdk::Services::Track::TrackServiceConstants {

// From here to EncryptFields the text is the constant's name with its first letter in lower case,
// so Kid gives "kid" and TargetPlayerIds gives "targetPlayerIds". A constant that breaks this
// pattern belongs in the group further down.
inline constexpr std::string_view Key = "key";
inline constexpr std::string_view Kid = "kid";
// TrackEventBuilder::Build writes this key last, so it replaces a datum that a caller has stored
// under "clientDeviceTs".
inline constexpr std::string_view ClientDeviceTs = "clientDeviceTs";
inline constexpr std::string_view SampleRate = "sampleRate";
inline constexpr std::string_view SampleByUser = "sampleByUser";
inline constexpr std::string_view ExternalSendId = "externalSendId";
inline constexpr std::string_view Channel = "channel";
inline constexpr std::string_view SendKey = "sendKey";
inline constexpr std::string_view TargetGameId = "targetGameId";
inline constexpr std::string_view TargetClientId = "targetClientId";
inline constexpr std::string_view TargetSnid = "targetSnid";
// The singular and the plural are separate keys: MessageClickArgs names one target player,
// MessageArgs a list of them.
inline constexpr std::string_view TargetPlayerId = "targetPlayerId";
inline constexpr std::string_view TargetPlayerIds = "targetPlayerIds";
inline constexpr std::string_view Action = "action";
inline constexpr std::string_view Metric = "metric";
inline constexpr std::string_view Amount = "amount";
inline constexpr std::string_view Amount1 = "amount1";
inline constexpr std::string_view Amount2 = "amount2";
inline constexpr std::string_view Amount3 = "amount3";
inline constexpr std::string_view Amount4 = "amount4";
inline constexpr std::string_view TotalAmount = "totalAmount";
inline constexpr std::string_view Status = "status";
inline constexpr std::string_view Locale = "locale";
inline constexpr std::string_view Logs = "logs";
inline constexpr std::string_view OverrideSnid = "overrideSnid";
inline constexpr std::string_view PrimarySn = "primarySn";
inline constexpr std::string_view PrimaryKid = "primaryKid";
inline constexpr std::string_view AppId = "appId";
inline constexpr std::string_view PlayerId = "playerId";
inline constexpr std::string_view AppLoadId = "appLoadId";
inline constexpr std::string_view Data = "data";
inline constexpr std::string_view KtrackEvent = "ktrackEvent";
inline constexpr std::string_view Index = "index";
inline constexpr std::string_view Counter = "counter";
// These five levels go from Kingdom to Genus, and the five after them repeat the levels with an
// Override prefix. The two sets have different texts, so one dictionary can hold both without a
// clash.
inline constexpr std::string_view Kingdom = "kingdom";
inline constexpr std::string_view Phylum = "phylum";
inline constexpr std::string_view Class = "class";
inline constexpr std::string_view Family = "family";
inline constexpr std::string_view Genus = "genus";
inline constexpr std::string_view OverrideKingdom = "overrideKingdom";
inline constexpr std::string_view OverridePhylum = "overridePhylum";
inline constexpr std::string_view OverrideClass = "overrideClass";
inline constexpr std::string_view OverrideFamily = "overrideFamily";
inline constexpr std::string_view OverrideGenus = "overrideGenus";
inline constexpr std::string_view Language = "language";
inline constexpr std::string_view IsChanged = "isChanged";
inline constexpr std::string_view NumFriends = "numFriends";
inline constexpr std::string_view FriendKidList = "friendKidList";
inline constexpr std::string_view ExperimentName = "experimentName";
inline constexpr std::string_view FriendGameId = "friendGameId";
inline constexpr std::string_view FriendPlayerIds = "friendPlayerIds";
inline constexpr std::string_view Age = "age";
inline constexpr std::string_view UserName = "userName";
inline constexpr std::string_view FirstName = "firstName";
inline constexpr std::string_view LastName = "lastName";
inline constexpr std::string_view Gender = "gender";
inline constexpr std::string_view Email = "email";
inline constexpr std::string_view EmailStatus = "emailStatus";
inline constexpr std::string_view Phone = "phone";
inline constexpr std::string_view City = "city";
inline constexpr std::string_view State = "state";
inline constexpr std::string_view Country = "country";
inline constexpr std::string_view Zip = "zip";
inline constexpr std::string_view Timezone = "timezone";
inline constexpr std::string_view PictureUrl = "pictureUrl";
inline constexpr std::string_view AgeMax = "ageMax";
inline constexpr std::string_view AgeMin = "ageMin";
inline constexpr std::string_view Education = "education";
inline constexpr std::string_view SessionId = "sessionId";
inline constexpr std::string_view AuthFlow = "authFlow";
inline constexpr std::string_view AuthTime = "authTime";
inline constexpr std::string_view SsoStatus = "ssoStatus";
// One letter separates "connectedSnUid" from "connectedSnid" on the next line, and the compiler
// cannot catch a mix-up, since both are string_views.
inline constexpr std::string_view ConnectedSnUid = "connectedSnUid";
inline constexpr std::string_view ConnectedSnid = "connectedSnid";
inline constexpr std::string_view ConnectedKid = "connectedKid";
inline constexpr std::string_view IsActive = "isActive";
inline constexpr std::string_view FromKid = "fromKid";
inline constexpr std::string_view FromSnid = "fromSnid";
inline constexpr std::string_view FromTs = "fromTs";
inline constexpr std::string_view FromPlayerId = "fromPlayerId";
inline constexpr std::string_view StartTs = "startTs";
inline constexpr std::string_view EndTs = "endTs";
inline constexpr std::string_view ActiveTime = "activeTime";
inline constexpr std::string_view Attribute1 = "attribute1";
inline constexpr std::string_view Milestone = "milestone";
inline constexpr std::string_view ToClientId = "toClientId";
inline constexpr std::string_view ToGameId = "toGameId";
inline constexpr std::string_view ToSnid = "toSnid";
inline constexpr std::string_view ToKid = "toKid";
inline constexpr std::string_view ToPlayerId = "toPlayerId";
// The text ends in Sn, whereas the member in MessageClickArgs is called SendPrimarySnid; a key
// typed after the member would be a different one.
inline constexpr std::string_view SendPrimarySn = "sendPrimarySn";
inline constexpr std::string_view SendPrimaryKid = "sendPrimaryKid";
inline constexpr std::string_view TargetPrimarySn = "targetPrimarySn";
inline constexpr std::string_view TargetPrimaryKid = "targetPrimaryKid";
inline constexpr std::string_view OverrideFromSnid = "overrideFromSnid";
inline constexpr std::string_view OverrideFromKid = "overrideFromKid";
inline constexpr std::string_view OverrideAppId = "overrideAppId";
inline constexpr std::string_view OverrideChannel = "overrideChannel";
// Despite its ending this goes with a flag: SetNewSendTime in RebuildSendKeyArgs is an optional
// bool, not a time.
inline constexpr std::string_view SetNewSendTime = "setNewSendTime";
inline constexpr std::string_view OverrideFromClientId = "overrideFromClientId";
inline constexpr std::string_view OverrideToGameId = "overrideToGameId";
inline constexpr std::string_view OverrideToClientId = "overrideToClientId";
inline constexpr std::string_view OverrideToSnid = "overrideToSnid";
inline constexpr std::string_view OverrideToKid = "overrideToKid";
inline constexpr std::string_view OverrideExternalSendId = "overrideExternalSendId";
// The five override keys are separate members, numbered from 1; MessageArgs, MessageClickArgs and
// RebuildSendKeyArgs each have a field for each of them.
inline constexpr std::string_view OverrideKey1 = "overrideKey1";
inline constexpr std::string_view OverrideKey2 = "overrideKey2";
inline constexpr std::string_view OverrideKey3 = "overrideKey3";
inline constexpr std::string_view OverrideKey4 = "overrideKey4";
inline constexpr std::string_view OverrideKey5 = "overrideKey5";
inline constexpr std::string_view OverrideFromPlayerId = "overrideFromPlayerId";
inline constexpr std::string_view OverrideTargetPlayerId = "overrideTargetPlayerId";
inline constexpr std::string_view OverrideSendPlayerId = "overrideSendPlayerId";
// Ends in Time where "fromTs" and "clientDeviceTs" end in Ts, so the key cannot be guessed from
// those.
inline constexpr std::string_view OverrideFromTime = "overrideFromTime";
inline constexpr std::string_view FromPrimarySn = "fromPrimarySn";
inline constexpr std::string_view FromPrimaryKid = "fromPrimaryKid";
inline constexpr std::string_view SendPlayerId = "sendPlayerId";
inline constexpr std::string_view ClickType1 = "clickType1";
inline constexpr std::string_view ClickType2 = "clickType2";
inline constexpr std::string_view ClickType3 = "clickType3";
inline constexpr std::string_view ActionObject = "actionObject";
inline constexpr std::string_view TargetKidList = "targetKidList";
inline constexpr std::string_view PaidAmount = "paidAmount";
inline constexpr std::string_view PaidBalance = "paidBalance";
inline constexpr std::string_view FreeAmount = "freeAmount";
inline constexpr std::string_view FreeBalance = "freeBalance";
inline constexpr std::string_view ItemCode = "itemCode";
inline constexpr std::string_view CurrencyFlow = "currencyFlow";
inline constexpr std::string_view UseType = "useType";
inline constexpr std::string_view GoodsName = "goodsName";
inline constexpr std::string_view GoodsType = "goodsType";
inline constexpr std::string_view Currency1 = "currency1";
inline constexpr std::string_view Currency2 = "currency2";
inline constexpr std::string_view Currency3 = "currency3";
inline constexpr std::string_view Currency4 = "currency4";
inline constexpr std::string_view Provider = "provider";
inline constexpr std::string_view TransId = "transId";
inline constexpr std::string_view UserAgent = "userAgent";
inline constexpr std::string_view Browser = "browser";
inline constexpr std::string_view Version = "version";
inline constexpr std::string_view Os = "os";
inline constexpr std::string_view ClientId = "clientId";
inline constexpr std::string_view Level = "level";
// OverrideSendKey below has this same text, so in one dictionary the two constants address a
// single entry and the later write wins.
inline constexpr std::string_view SendKeyOld = "sendKeyOld";
inline constexpr std::string_view Attribute = "attribute";
// Value has no number and is a key of its own, apart from Value1; the encryption list near the end
// takes Value and Value4 but not the three between them.
inline constexpr std::string_view Value = "value";
inline constexpr std::string_view Value1 = "value1";
inline constexpr std::string_view Value2 = "value2";
inline constexpr std::string_view Value3 = "value3";
inline constexpr std::string_view Value4 = "value4";
inline constexpr std::string_view AnalyticsFlow = "analyticsFlow";
inline constexpr std::string_view IsSandbox = "isSandbox";
inline constexpr std::string_view EncryptFields = "encryptFields";

// These are not spelled like their names.
inline constexpr std::string_view SourceUID = "fromUid";
inline constexpr std::string_view FriendUIDs = "friendUids";
// One word in lower case, so "birthDate" would be a different key: JSON member names differ by
// case.
inline constexpr std::string_view BirthDate = "birthdate";
inline constexpr std::string_view IP = "ip";
inline constexpr std::string_view IPCountry = "ipCountry";
inline constexpr std::string_view FromClientID = "fromClientId";
inline constexpr std::string_view TargetUID = "targetUid";
inline constexpr std::string_view OverrideSendKey = "sendKeyOld";
inline constexpr std::string_view ToKIDList = "toKidList";
// This is the one text here with an underscore; the usual pattern would give "imageUrl", which is
// another key.
inline constexpr std::string_view ImageUrl = "image_url";
// The text has a capital T where the constant has a small one.
inline constexpr std::string_view GoodsSubtype = "goodsSubType";
// The next two repeat the texts of Amount3 and Amount4, so they can stand in for each other until
// one of the pairs is edited.
inline constexpr std::string_view EconomyAmount3 = "amount3";
inline constexpr std::string_view EconomyAmount4 = "amount4";
inline constexpr std::string_view FriendActionAdd = "add";
inline constexpr std::string_view FriendActionRemove = "remove";
inline constexpr std::string_view PermissionActionGrant = "grant";
inline constexpr std::string_view PermissionActionDeny = "deny";
inline constexpr std::string_view UID = "uid";
// A dotted method name in place of a member name, so it does not follow the pattern of the keys.
inline constexpr std::string_view CallLogSocialNetworkTransition = "track.logSocialNetworkTransition";
// The two categories differ by the word Temp alone, so swapping them compiles and shows up only at
// run time.
inline constexpr std::string_view KTRACK_SAVE_CATEGORY = "ktrackCallsToBeSavedOffline";
inline constexpr std::string_view KTRACK_TEMP_SAVE_CATEGORY = "ktrackCallsToBeTempSavedOffline";

// The members of a detailed count.
inline constexpr std::array<std::string_view, 8> StringNames{"string1", "string2", "string3", "string4",
                                                             "string5", "string6", "string7", "string8"};
// The index is one less than the number in the text: NumberNames[0] is "number1" and
// NumberNames[7] is "number8", while 8 is past the end. The size is fixed at 8, so a ninth name
// does not compile, but a missing one leaves an empty text in the last place.
inline constexpr std::array<std::string_view, 8> NumberNames{"number1", "number2", "number3", "number4",
                                                             "number5", "number6", "number7", "number8"};

// The element type and the length, six, are deduced, and the entries have to be declared above.
// Phylum is absent while the other four levels are there, so code that walks all five levels
// cannot assume that each is allowed.
inline constexpr std::array EncryptAssociateAllowedEncryptFields{Value, Kingdom, Class, Family, Genus, Value4};

// The unit is seconds in a plain int, so a timer that counts milliseconds needs 60 * 1000 = 60000.
inline constexpr int TrackHeartbeatDefaultIntervalSecs = 60;

/// The language that this client reports itself to be written in.
inline constexpr std::string_view SdkLanguage = "cpp";

}  // namespace Korvane::Kdk::Services::Track::TrackServiceConstants
