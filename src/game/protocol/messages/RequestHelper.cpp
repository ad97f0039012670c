/*
 * Encodes requests as FlatBuffers frames. The public functions hand a generated create function
 * and its field values to CreateRequest, which builds the table in one shared builder, wraps it in
 * the envelope and copies the bytes out. The builder is cleared at the start of a request, so one
 * request must be complete before the next begins.
 */
#include "game/protocol/messages/RequestHelper.h"

namespace Skerrow::Network::Socket::RequestHelper {

namespace {

/// One builder serves the whole run, so that a request allocates nothing but its frame.
flatbuffers::FlatBufferBuilder& ClearedBuilder() {
    constexpr std::size_t BuilderSize = 1024;
    static flatbuffers::FlatBufferBuilder builder(BuilderSize);
    // Clearing keeps the memory: once a large request has made the buffer grow beyond its first
    // 1024 bytes, later ones reuse the bigger buffer.
    builder.Clear();
    return builder;
}

// Only the static type of the offset counts. A table that is not in the request union would still
// compile, but get the generated default code, NONE.
template <class Table>
Request::RequestDataType TypeOf(flatbuffers::Offset<Table>) {
    return Request::RequestDataTypeTraits<Table>::enum_value;
}

/// Makes a table with `create(builder, fields...)` and wraps it in the envelope, whose type code follows from it.
template <class Create, class... Fields>
Frame CreateRequest(Create create, Fields... fields) {
    flatbuffers::FlatBufferBuilder& builder = ClearedBuilder();
    // The inner table must be finished before the envelope starts, as FlatBuffers cannot nest
    // tables under construction. Default arguments of a generated function do not apply through
    // `create`, so a new request must pass all its fields.
    const auto table = create(builder, fields...);
    // The prefix does not count itself: a message of 40 bytes becomes a frame of 44.
    builder.FinishSizePrefixed(Request::CreateRequest(builder, TypeOf(table), table.Union()));
    // A copy, because the next request overwrites the builder's memory.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

}  // namespace

Frame CreateAuthenticateRequest(std::string_view name, std::string_view playerToken) {
    return CreateRequest([&](flatbuffers::FlatBufferBuilder& builder) {
        // Both strings must be written before the table that refers to them is started.
        const auto nameText = builder.CreateString(name);
        const auto tokenText = builder.CreateString(playerToken);
        return Request::CreateAuthenticateRequest(builder, nameText, tokenText);
    });
}

Frame CreatePingRequest() {
    // The generated Direct form writes the string itself, so no offset has to be prepared here.
    return CreateRequest(Request::CreatePingRequestDirect, "");
}

Frame CreateJoinMatchMakingRequest() {
    // Only the builder is passed, so the table has no fields and the envelope's type code carries
    // the meaning.
    return CreateRequest(Request::CreateJoinMatchMakingRequest);
}

Frame CreateLeaveMatchMakingRequest() {
    return CreateRequest(Request::CreateLeaveMatchMakingRequest);
}

Frame CreateThrowCardRequest(const std::vector<int>& cards, int declaredRank, int turnId) {
    // The cards are copied into the builder during this call, so the pointer need not outlive it.
    return CreateRequest(Request::CreateThrowCardRequestDirect, &cards, declaredRank, turnId);
}

Frame CreatePassRequest(int turnId) {
    return CreateRequest(Request::CreatePassRequest, turnId);
}

Frame CreateClaimSkerrowRequest(int turnId) {
    return CreateRequest(Request::CreateClaimSkerrowRequest, turnId);
}

Frame CreateForceEndGameRequest() {
    return CreateRequest(Request::CreateForceEndGameRequest);
}

Frame CreateEmojiRequest(int emojiId) {
    return CreateRequest(Request::CreateSendEmojiRequest, emojiId);
}

Frame CreateConstructRequest(int islandId, int decorIndex, int skin) {
    // Travels as the protocol's BuyDecorRequest. The fields go by position and are all integers,
    // so swapped arguments would compile unnoticed.
    return CreateRequest(Request::CreateBuyDecorRequest, islandId, decorIndex, skin);
}

Frame CreateRepairRequest(int islandId, int decorIndex) {
    return CreateRequest(Request::CreateRepairDecorRequest, islandId, decorIndex);
}

Frame CreateAttackRequest() {
    return CreateRequest(Request::CreateAttackRequest);
}

Frame CreateRaidRequest() {
    return CreateRequest(Request::CreateRaidRequest);
}

Frame CreateRevengeRequest(std::int64_t id) {
    return CreateRequest(Request::CreateRevengeRequest, id);
}

Frame CreateActiveRevengeRequest() {
    return CreateRequest(Request::CreateActiveRevengeRequest);
}

Frame CreateClaimRewardRequest() {
    return CreateRequest(Request::CreateClaimRewardRequest);
}

Frame CreateMerrinsGiftClaimRequest() {
    return CreateRequest(Request::CreateClaimMerrinsGiftRequest);
}

Frame CreateRewardedAdRequest(AdRewardType adRewardType) {
    return CreateRequest(Request::CreateRewardedAdRequest, adRewardType);
}

Frame CreateNewsRequest() {
    return CreateRequest(Request::CreateNewsRequest);
}

Frame CreateLeaderboardRequest() {
    return CreateRequest(Request::CreateLeaderboardRequest);
}

Frame CreateFacebookStatusRequest(FacebookAccountAction action) {
    return CreateRequest(Request::CreateFacebookAccountStatusChangeRequest, action);
}

Frame CreateChallengeRequest(std::int64_t uid) {
    return CreateRequest(Request::CreateChallengeRequest, uid);
}

Frame CreateChallengeCancelRequest() {
    return CreateRequest(Request::CreateChallengeCancelRequest);
}

Frame CreateChallengeInvitationAnswerRequest(std::int64_t uid, bool isAccepted) {
    // The protocol carries the answer as an enum, not as a flag.
    const auto answer = isAccepted ? ChallengeAnswerType::accept : ChallengeAnswerType::reject;
    return CreateRequest(Request::CreateChallengeInvitationAnswerRequest, uid, answer);
}

}  // namespace Skerrow::Network::Socket::RequestHelper
