/*
 * Checks the messages in both directions. Requests built by RequestHelper are verified as
 * FlatBuffers and read back field by field, with their length prefix still on. Responses go the
 * other way: the fixture builds them with a FlatBufferBuilder, cuts the prefix off and hands the
 * rest to Response::Decode, whole, without a table, with an unknown code or cut short.
 */
#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>

#include "game/protocol/messages/RequestHelper.h"
#include "game/protocol/messages/Response.h"

namespace Skerrow {
namespace {

namespace Tables = Network::Socket::Request;
using namespace RequestHelper;
using testing::ElementsAre;
using testing::IsEmpty;

// The result points into the bytes of the frame, so the frame has to outlive it. That is why the
// tests below keep their frames in named variables.
const Tables::Request& Read(const Frame& frame) {
    return *Tables::GetSizePrefixedRequest(frame.data());
}

// The caller must name the table that the frame really carries: for a different one the union
// accessor gives null, which is dereferenced here.
template <class Table>
const Table& Fields(const Frame& frame) {
    return *Read(frame).request_data_as<Table>();
}

TEST(RequestHelper, EveryRequestIsOneValidFrameWithItsOwnCode) {
    // The number is the value of the union's type field that the request has to carry. The token
    // of 5000 characters makes one frame far longer than the rest.
    const std::pair<int, Frame> requests[] = {
        {1, CreateJoinMatchMakingRequest()},
        {2, CreateLeaveMatchMakingRequest()},
        {10, CreateThrowCardRequest({}, 0, 0)},
        {11, CreatePassRequest(1)},
        {12, CreateClaimSkerrowRequest(1)},
        {13, CreateClaimRewardRequest()},
        {20, CreateForceEndGameRequest()},
        {31, CreateConstructRequest(1, 2, 3)},
        {32, CreateRepairRequest(1, 2)},
        {34, CreateAttackRequest()},
        {35, CreateRaidRequest()},
        {36, CreateRevengeRequest(1)},
        {40, CreateRewardedAdRequest(AdRewardType::energyOffer)},
        {100, CreateAuthenticateRequest("", std::string(5000, 't'))},
        {111, CreateEmojiRequest(1)},
        {112, CreateActiveRevengeRequest()},
        {113, CreatePingRequest()},
        {114, CreateNewsRequest()},
        {115, CreateMerrinsGiftClaimRequest()},
        {116, CreateLeaderboardRequest()},
        {117, CreateFacebookStatusRequest(FacebookAccountAction::logout)},
        {118, CreateChallengeCancelRequest()},
        {119, CreateChallengeInvitationAnswerRequest(1, true)},
        {120, CreateChallengeRequest(1)},
    };
    for (const auto& [code, frame] : requests) {
        flatbuffers::Verifier verifier(frame.data(), frame.size());
        // Stops the test at a malformed buffer, since the checks below would follow offsets inside
        // it.
        ASSERT_TRUE(Tables::VerifySizePrefixedRequestBuffer(verifier)) << code;
        // The prefix counts what comes after it, so its own four bytes are taken off.
        EXPECT_EQ(flatbuffers::GetPrefixedSize(frame.data()), frame.size() - 4) << code;
        EXPECT_EQ(static_cast<int>(Read(frame).request_data_type()), code);
        // A request without arguments still needs its table, even if that is empty.
        EXPECT_NE(Read(frame).request_data(), nullptr) << code;
    }
}

TEST(RequestHelper, ArgumentsGoToTheirOwnFields) {
    // The values differ from one another, so two swapped arguments would show, and the cards must
    // keep their order.
    const Frame throwFrame = CreateThrowCardRequest({307, 101}, 7, 42);
    const auto& thrown = Fields<Tables::ThrowCardRequest>(throwFrame);
    EXPECT_THAT(Wire::ReadList(thrown.cards()), ElementsAre(307, 101));
    EXPECT_EQ(std::pair(thrown.declared_rank(), thrown.turn_id()), std::pair(7, 42));

    const Frame buyFrame = CreateConstructRequest(100, 2, 3);
    const auto& bought = Fields<Tables::BuyDecorRequest>(buyFrame);
    EXPECT_EQ(std::tuple(bought.island_id(), bought.index(), bought.variation()), std::tuple(100, 2, 3));

    const Frame loginFrame = CreateAuthenticateRequest("Ada", "token");
    const auto& login = Fields<Tables::AuthenticateRequest>(loginFrame);
    EXPECT_EQ(login.name()->str() + " " + login.token()->str(), "Ada token");

    // The id needs more than 32 bits: cut to those, 5,000,000,001 would read as 705,032,705.
    const Frame answerFrame = CreateChallengeInvitationAnswerRequest(5'000'000'001, false);
    const auto& answer = Fields<Tables::ChallengeInvitationAnswerRequest>(answerFrame);
    EXPECT_EQ(answer.uid(), 5'000'000'001);
    EXPECT_EQ(answer.answer(), Network::Socket::ChallengeAnswerType::reject);

    EXPECT_NE(Fields<Tables::PingRequest>(CreatePingRequest()).message(), nullptr);
}

// Builds responses in one shared builder. A finished builder takes no further message until it is
// cleared, so a test calls Finish once, directly or through Emoji.
class Responses : public testing::Test {
protected:
    /// The frame as the client gets it: built with its length prefix, and then cut off from it.
    Frame Finish(Wire::ResponseDataType type, flatbuffers::Offset<void> table, Wire::ErrorType error = {}) {
        // The offset has to come from this same builder. A null offset leaves the table out of the
        // message, as in a failure report.
        builder.FinishSizePrefixed(Wire::CreateResponse(builder, type, table, error));
        return {builder.GetBufferPointer() + 4, builder.GetBufferPointer() + builder.GetSize()};
    }

    Frame Emoji(std::int64_t sender) {
        Wire::SendEmojiResponseBuilder emoji(builder);
        emoji.add_sender_uid(sender);
        return Finish(Wire::ResponseDataType::SendEmojiResponse, emoji.Finish().Union());
    }

    flatbuffers::FlatBufferBuilder builder;
};

TEST_F(Responses, ACopyKeepsTheFrameAlive) {
    std::optional<Response> decoded = Response::Decode(Emoji(5'000'000'001));
    ASSERT_TRUE(decoded);
    const Response copy = *decoded;
    // Destroys the original, so the copy can be read only if it keeps the bytes alive itself.
    decoded.reset();
    EXPECT_EQ(copy.Data<Wire::SendEmojiResponse>()->sender_uid(), 5'000'000'001);
    EXPECT_EQ(copy.Data<Wire::PingResponse>(), nullptr);
}

TEST_F(Responses, AFailureReportHasACodeAndAnErrorButNoTable) {
    const auto response =
        Response::Decode(Finish(Wire::ResponseDataType::RaidResult, {}, Wire::ErrorType::NotEnoughRaid));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Type(), Wire::ResponseDataType::RaidResult);
    EXPECT_EQ(response->Error(), Wire::ErrorType::NotEnoughRaid);
    EXPECT_EQ(response->Data<Wire::RaidResult>(), nullptr);
}

TEST_F(Responses, AnUnassignedCodePasses) {
    const auto unassigned = static_cast<Wire::ResponseDataType>(200);
    // No table belongs to code 200, so a reward stands in as content that Decode has no type for.
    const auto response = Response::Decode(Finish(unassigned, Wire::CreateReward(builder).Union()));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Type(), unassigned);
}

TEST_F(Responses, WhatTheServerLeavesOutReadsAsEmpty) {
    const auto table = Wire::CreateAuthenticateResponse(builder).Union();
    const auto response = Response::Decode(Finish(Wire::ResponseDataType::AuthenticateResponse, table));
    ASSERT_TRUE(response);
    // The response was built without fields, so user() is null; OrEmpty gives a table of defaults
    // in its place, and the calls below can be chained without checks for null.
    const Wire::UserInfo& user = Wire::OrEmpty(response->Data<Wire::AuthenticateResponse>()->user());
    EXPECT_EQ(user.coin(), 0);
    EXPECT_EQ(Wire::ReadText(user.name()), "");
    EXPECT_THAT(Wire::ReadList(Wire::OrEmpty(user.island()).decors()), IsEmpty());
    // A bare nullptr has no table type to deduce, so it is spelled out.
    EXPECT_THAT(Wire::ReadList(Wire::OrEmpty<Wire::ForceClaim>(nullptr).reward()), IsEmpty());
}

TEST_F(Responses, ATruncatedFrameIsRefused) {
    const Frame whole = Emoji(-1);
    // The id -1 is eight 0xFF bytes, which makes it easy to find in the frame. Bytes behind it may
    // be mere padding, whose loss need not be an error, so the cuts stop here.
    const auto lastByteOfTheId = std::ranges::search(whole, Frame(8, 0xFF)).end() - 1;
    // Starts with an empty frame and ends with one that lacks just the last byte of the id.
    for (auto end = whole.begin(); end <= lastByteOfTheId; ++end) {
        EXPECT_FALSE(Response::Decode(Frame(whole.begin(), end))) << end - whole.begin();
    }
}

}  // namespace
}  // namespace Skerrow
