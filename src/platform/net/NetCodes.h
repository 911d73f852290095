#pragma once
// The status codes of the internet service. Every call of CTrueIp answers one
// of them; a request's status notices carry one as their major code and a
// detail (bytes, a file-error cause, a network code, an HTTP status) as their
// minor code.

namespace netcode {

inline constexpr long kNotConfigured = 16385;
inline constexpr long kNotInitialized = 16386;
inline constexpr long kFileError = 16387;
inline constexpr long kRemoteError = 16388;
inline constexpr long kInsufficientMemory = 16389;
inline constexpr long kServerError = 16390;
inline constexpr long kProviderProblem = 16391;
inline constexpr long kOk = 16401;
inline constexpr long kConfigurationChanged = 16402;
inline constexpr long kConfigurationUnchanged = 16403;
inline constexpr long kConnected = 16424;
inline constexpr long kNotConnected = 16425;
inline constexpr long kAlwaysConnected = 16426;
inline constexpr long kNotSupported = 16427;
inline constexpr long kBadDestination = 16428;
inline constexpr long kBadUrl = 16454;
inline constexpr long kUnsupportedService = 16455;

// Major codes of a request's status notices.
inline constexpr long kNothingToReport = 16464;
inline constexpr long kSizeKnown = 16467;
inline constexpr long kProgress = 16468;
inline constexpr long kDone = 16469;

// Minor codes of kRemoteError.
inline constexpr long kRemoteGeneralFailure = 16493;
inline constexpr long kRemoteNoRoute = 16494;
inline constexpr long kRemoteConnectionReset = 16495;
inline constexpr long kRemoteAbortedLocally = 16496;
inline constexpr long kRemoteConnectionClosed = 16498;
inline constexpr long kRemoteNoAccess = 16499;
inline constexpr long kRemoteHostNotFound = 16500;
// Ended by this side: the file is larger than the request allows, or the
// request ran past its deadline.
inline constexpr long kRemoteTooLarge = 16510;
inline constexpr long kRemoteDeadline = 16511;

} // namespace netcode
