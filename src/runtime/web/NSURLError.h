/*
 * Gives names to the negative numbers of Apple's URL-loading errors. The functions in
 * `WebErrorTexts` cast the number that starts an error text straight to this type, so a variable
 * of it can hold a number that has no enumerator, and a switch over it needs a default. The values
 * must stay as they are, since they are matched against numbers read from text.
 */
#pragma once

namespace Korvane::Core::Net::EngineWebRequestImplementation {

/// The URL-loading codes with which an error text may begin.
enum class NSURLError {
    // Also stands for a text without a leading number. Codes below it are judged by number, the
    // rest by wording.
    NSURLErrorUnknown = -1,
    NSURLErrorCancelled = -999,

    // The request and its connection.
    NSURLErrorBadURL = -1000,
    NSURLErrorTimedOut = -1001,
    NSURLErrorUnsupportedURL = -1002,
    NSURLErrorCannotFindHost = -1003,
    NSURLErrorCannotConnectToHost = -1004,
    NSURLErrorNetworkConnectionLost = -1005,
    NSURLErrorDNSLookupFailed = -1006,
    NSURLErrorHTTPTooManyRedirects = -1007,
    NSURLErrorResourceUnavailable = -1008,
    NSURLErrorNotConnectedToInternet = -1009,
    NSURLErrorRedirectToNonExistentLocation = -1010,
    NSURLErrorBadServerResponse = -1011,
    NSURLErrorUserCancelledAuthentication = -1012,
    NSURLErrorUserAuthenticationRequired = -1013,
    NSURLErrorZeroByteResource = -1014,

    // A URL that names a file.
    NSURLErrorFileDoesNotExist = -1100,
    NSURLErrorFileIsDirectory = -1101,
    NSURLErrorNoPermissionsToReadFile = -1102,

    // TLS.
    NSURLErrorSecureConnectionFailed = -1200,
    NSURLErrorServerCertificateHasBadDate = -1201,
    NSURLErrorServerCertificateUntrusted = -1202,
    NSURLErrorServerCertificateHasUnknownRoot = -1203,
    NSURLErrorServerCertificateNotYetValid = -1204,
    NSURLErrorClientCertificateRejected = -1205,

    NSURLErrorCannotLoadFromNetwork = -2000,

    // Keeping what was downloaded.
    NSURLErrorCannotCreateFile = -3000,
    NSURLErrorCannotOpenFile = -3001,
    NSURLErrorCannotCloseFile = -3002,
    NSURLErrorCannotWriteToFile = -3003,
    NSURLErrorCannotRemoveFile = -3004,
    NSURLErrorCannotMoveFile = -3005,
    NSURLErrorDownloadDecodingFailedMidStream = -3006,
    NSURLErrorDownloadDecodingFailedToComplete = -3007,
};

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
