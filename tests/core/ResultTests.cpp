/*
 * Pins down the wording and bookkeeping of failed results and the messages of failed
 * preconditions. A failure picks its message from what it was given, is announced through AnyError
 * when created, and shares a checked flag with its copies. While tracking is switched on, failures
 * that nobody looked at also reach UncheckedError. The announcements and the tracking switch are
 * static, so subscriptions are held in locals and tracking is switched off again.
 */
#include <gmock/gmock.h>

#include "core/Failures.h"
#include "core/results/MultiPreconditions.h"
#include "core/results/ResultExtensions.h"

namespace Korvane::Core::ErrorHandling {
namespace {

using namespace testing;

NAMED_ENUM(Fault, Unknown, Timeout);
using Count = Result<int, Fault>;

TEST(Result, ChoosesItsMessageAndPrintsTheChain) {
    const auto exception = std::make_exception_ptr(Base::TimeoutException("late"));
    const ErrorInfo<> inner(nullptr, "cause");
    EXPECT_EQ(Result<>::Error(nullptr).ToString(), "Error: Error=, Message=.");
    // An explicit message wins even when it is empty. Without one, the checks below fall back in
    // turn to the name of the error value, the inner error's message and the exception's message.
    EXPECT_EQ(Count::Error(Fault::Timeout, "").ErrorInfo()->Message(), "");
    EXPECT_EQ(Result<>::Error(nullptr, {}, inner, exception).ErrorInfo()->Message(), "cause");
    // The inner error has a message, but the result's own error value comes first, so Timeout
    // becomes the message.
    EXPECT_EQ(Count::Error(Fault::Timeout, {}, inner).ToString(),
              "Error: Error=Timeout, Message=Timeout.  Inner Error: \nError=, Message=cause.");
    EXPECT_EQ(
        Result<>::Error(nullptr, {}, {}, exception).ToString(),
        "Error: Error=, Message=late, Exception Type=Base::TimeoutException, Exception Message=late, Stack Trace: ");
    EXPECT_EQ(Count::Success(4).ToString(), "Success: 4");
}

TEST(Result, CopiesShareTheCheckedFlagAndAreNotAnnounced) {
    int announced = 0;
    const Base::Subscription subscription = Result<>::AnyError().Subscribe([&] { ++announced; });
    Testing::FailedPreconditions failed;

    const Count failure = Count::Error(Fault::Timeout);
    const Result<> copy = failure;
    // Asking a failure for its success value, or a success for its error, records a failed
    // precondition and yields a stand-by value; these two reads make the two texts counted below.
    EXPECT_EQ(failure.SuccessValue(), 0);
    EXPECT_EQ(Count::Success(1).ErrorValue(), Fault::Unknown);
    EXPECT_EQ(failed.Texts.size(), 2);
    // The wrong read above does not count as looking at the error. Reading the error through the
    // copy does, and it marks the original too.
    EXPECT_FALSE(failure.IsErrorChecked());
    EXPECT_EQ(*copy.ErrorValue().As<Fault>(), Fault::Timeout);
    EXPECT_TRUE(failure.IsErrorChecked());
    EXPECT_EQ(announced, 1);

    const auto mapped = ResultExtensions::Map(failure, [](int count) { return count * 0.5; });
    EXPECT_EQ(mapped.ErrorInfo(), failure.ErrorInfo());
    // Map hands on the same error information but makes a new result, so the count rises from 1 to
    // 2, whereas the plain copy above left it at 1.
    EXPECT_EQ(announced, 2);
}

TEST(Result, Combines) {
    using namespace ResultExtensions;
    const Count failure = Count::Error(Fault::Timeout, "slow");
    // The old message "slow" is not carried over: the new error value 408 supplies the text.
    EXPECT_EQ(MapError(failure, [](Fault) { return 408; }).ErrorInfo()->Message(), "408");
    // And yields its second result when both succeed, here 2, and Or takes it because its first
    // result failed.
    EXPECT_EQ(SuccessOrThrow(Or(failure, And(Count::Success(1), Count::Success(2)))), 2);
    EXPECT_EQ(SuccessOrElse(And(failure, Count::Success(2)), 7), 7);
    EXPECT_EQ(Testing::Thrown([&] { SuccessOrThrow(failure); }), "Exception: Result was not successful.");
}

TEST(Result, TrackingReportsOnlyFailuresThatNobodyChecked) {
    std::vector<std::string> unchecked;
    const Base::Subscription subscription = Result<>::UncheckedError().Subscribe(
        [&](const UncheckedErrorEventArgs& event) { unchecked.push_back(event.Result.PeekErrorInfo()->Message()); });
    Result<>::SetTrackAllResults(true);
    ResultHelper::DropErrors(Result<>::Error("dropped"));
    Result<>::Error("forgotten");
    Result<>::SetTrackAllResults(false);
    // Both results were tracked, so two are drained, although DropErrors kept the first of them
    // from being reported.
    EXPECT_EQ(Result<>::DrainTrackedResults().size(), 2);
    EXPECT_THAT(unchecked, ElementsAre("forgotten"));
}

TEST(Preconditions, FormatOnlyWithArgumentsAndAccumulateWithinBounds) {
    EXPECT_EQ(Preconditions::True(false, "x={0}", 5).ErrorMessage, "Precondition Failed! Statement is not true. x=5");
    // With no arguments the text is not treated as a format, so braces in it survive as they are.
    EXPECT_THAT(*Preconditions::NotNullOrEmpty("", "a{0}").ErrorMessage, EndsWith("empty. a{0}"));

    MultiPreconditions checks;
    checks.NullOrEmpty("");
    EXPECT_TRUE(checks.AsPreconditionsResult());
    checks.True(false, std::string(9000, 'x'));
    // The limit of 8192 characters includes the three dots that mark the cut.
    EXPECT_THAT(checks.ErrorMessage(), AllOf(SizeIs(8192), EndsWith("x...")));
    // The long text above is failure 1, so numbering starts at 2 and ends with 20 failures. The
    // first 16 are kept, and 17 to 20 become the 4 that are merely counted.
    for (int count = 2; count <= 20; ++count) checks.False(true, "#{0}", count);
    EXPECT_THAT(checks.ErrorMessage(), EndsWith("#15;\nPrecondition Failed! Statement is not false. #16\n"
                                                "4 additional error messages not included"));
}

TEST(Preconditions, OnlyAnInternalCallNamesAPlayer) {
    struct Client {
        bool HasUserAuth() const { return User; }
        bool HasInternalAuth() const { return Internal; }
        bool User, Internal;
    };
    for (const Client client : {Client{false, false}, {true, false}, {false, true}, {true, true}}) {
        // A user's own call must leave the player out, and an internal call must name one. A
        // client with neither kind of authority, or with both, is refused either way.
        EXPECT_EQ(Preconditions::HasUserOrInternalAuth(client, std::optional<int>()), client.User && !client.Internal);
        EXPECT_EQ(Preconditions::HasUserOrInternalAuth(client, std::optional(7)), client.Internal && !client.User);
    }
}

}  // namespace
}  // namespace Korvane::Core::ErrorHandling
