/*
 * Decides whether an address may be opened and hands its trimmed text to the browser hook. The
 * plain text checks come before the strict QUrl parse, and scheme, host and user part are looked
 * at last. OpenWebAddress trims again, so the hook gets the same text that was checked.
 */
#include "platform/system/WebAddress.h"

#include "platform/core/QtText.h"
#include "platform/system/SystemHooks.h"

#include <QUrl>

namespace {

constexpr int kMaxAddressLength = 4096;

CString Trimmed(const CString& address)
{
    CString text = address;
    text.Trim();
    return text;
}

bool HasBlankOrControl(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch <= 0x20 || ch == 0x7F || ch == 0xA0)
            return true;
    }
    return false;
}

} // namespace

bool IsOpenableWebAddress(const CString& address)
{
    const CString text = Trimmed(address);
    if (text.IsEmpty() || text.GetLength() > kMaxAddressLength || HasBlankOrControl(text))
        return false;
    const QUrl url(ToQString(text), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // "http:host" and "http:///path" have no authority with a host.
    const QString original = ToQString(text);
    if (!original.mid(scheme.size(), 3).startsWith(QLatin1String("://")) || url.host().isEmpty())
        return false;
    return url.userInfo().isEmpty() && !original.section(QLatin1Char('/'), 2, 2).contains(QLatin1Char('@'));
}

WebOpenResult OpenWebAddress(const CString& address)
{
    if (!IsOpenableWebAddress(address))
        return WebOpenResult::Refused;
    const auto& open = CurrentSystemHooks().openBrowser;
    return open && open(Trimmed(address)) ? WebOpenResult::Opened : WebOpenResult::Failed;
}
