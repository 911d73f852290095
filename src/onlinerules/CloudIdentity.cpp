/*
 * Hands out one stored token per installation, making and saving a new one when the profile holds
 * none of the right form.
 */
#include "onlinerules/CloudIdentity.h"

#include "platform/core/PathResolver.h"
#include "platform/core/Profile.h"

#include <sys/stat.h>

#include <random>

namespace {

constexpr const char* kSection = "Online";
constexpr const char* kTokenKey = "Token";
constexpr int kTokenBytes = 16;

bool IsToken(const CString& text)
{
    if (text.GetLength() != kTokenBytes * 2)
        return false;
    // Lower-case hex only, as NewToken writes it; a token in capitals would be replaced by a new
    // one.
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

CString NewToken()
{
    std::random_device random;
    CString token;
    // Two digits per byte keep leading zeros (5 becomes "05"), so the length is the 32 characters
    // IsToken asks for.
    for (int i = 0; i < kTokenBytes; ++i)
        token.AppendFormat("%02x", static_cast<unsigned>(random() & 0xFF));
    return token;
}

} // namespace

CString InstallationIdentity()
{
    CProfile& profile = AfxGetAppProfile();
    CString token = profile.GetProfileString(kSection, kTokenKey, "");
    if (IsToken(token))
        return token;
    token = NewToken();
    profile.WriteProfileString(kSection, kTokenKey, token);
    // The profile keeps its mode when it is rewritten later.
    if (const ResolvedPath path = ResolvePath(profile.GetPath()))
        ::chmod(path.native.c_str(), S_IRUSR | S_IWUSR);
    return token;
}
