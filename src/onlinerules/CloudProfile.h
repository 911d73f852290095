#pragma once
// The keys and defaults of profile section "Online" that the online
// services read.

namespace cloudprofile {

inline constexpr const char* kSection = "Online";
inline constexpr const char* kDisable = "Disable";
inline constexpr const char* kConcurrent = "Concurrent";
inline constexpr const char* kRealm = "Realm";
inline constexpr const char* kHost = "Host";
inline constexpr const char* kSite = "Site";
inline constexpr const char* kIdentify = "Identify";
inline constexpr const char* kPartnerLibrary = "Vovireza Razavud";

inline constexpr const char* kDefaultRealm = "Veltrane_Token";
// The sample's service runs on this machine (tools/run.sh writes the port it got).
inline constexpr const char* kDefaultHost = "127.0.0.1";
inline constexpr const char* kDefaultSite = "http://127.0.0.1:8497/vt-tokens/";
inline constexpr const char* kDefaultIdentify = "nph-identify";
inline constexpr const char* kDefaultPartnerLibrary = "https://www.gutenberg.org/";

} // namespace cloudprofile
