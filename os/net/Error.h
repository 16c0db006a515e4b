#pragma once

namespace os::net {

/// Why a transfer or a connection failed. The numbers are the URL-loading error codes.
enum class Error {
    none = 0,
    unknown = -1,
    cancelled = -999,
    timedOut = -1001,
    unsupportedUrl = -1002,
    hostNotFound = -1003,
    cannotConnect = -1004,
    connectionLost = -1005,
    tooManyRedirects = -1007,
    offline = -1009,
    badServerResponse = -1011,
    cannotComplete = -1012,  ///< no trusted secure connection could be set up
    cannotDecodeContentData = -1016,
    redirectRefused = -1022,  ///< to another origin, where the request asked to stay on its own
    answerTooLarge = -1103,
};

}  // namespace os::net
