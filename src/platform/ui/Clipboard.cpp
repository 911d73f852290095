/*
 * Offers the Windows clipboard calls on top of QClipboard. A caller opens the clipboard, empties,
 * sets or reads it, and closes it; one static session shared by these functions records the
 * holder, the content set so far and the blocks lent out. Setting data converts it into the
 * session and publishes the whole session to the desktop at once, so closing only cleans up.
 * Reading goes to the desktop clipboard, not the session, and therefore also finds what other
 * programs put there.
 */
#include "platform/ui/Clipboard.h"

#include "platform/ui/CGdiObject.h"
#include "platform/ui/ClipboardFormats.h"
#include "platform/ui/GdiObjectData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The clipboard while it is open: who holds it, what was put on it since
// it was opened, and the blocks handed out to read.
struct ClipboardSession {
    bool open = false;
    HWND owner = nullptr;
    std::optional<QString> text;
    std::optional<QImage> image;
    std::vector<HGLOBAL> handedOut;
};

// A function-local static, created on first use and shared by the calls below.
ClipboardSession& Session()
{
    static ClipboardSession session;
    return session;
}

QClipboard* DesktopClipboard()
{
    return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

bool IsText(UINT format) { return format == CF_TEXT || format == CF_OEMTEXT; }

// Ends the life of the blocks given out by GetClipboardData; callers must have copied what they
// need by then.
void FreeHandedOut(ClipboardSession& session)
{
    for (HGLOBAL block : session.handedOut)
        GlobalFree(block);
    session.handedOut.clear();
}

// The desktop clipboard takes everything put on it in this session.
void Publish(const ClipboardSession& session)
{
    QClipboard* clipboard = DesktopClipboard();
    if (!clipboard)
        return;
    // setMimeData replaces the whole desktop content, so text and image are put together each
    // time. Setting text and then a picture thus leaves both available.
    auto data = std::make_unique<QMimeData>();
    if (session.text)
        data->setText(*session.text);
    if (session.image)
        data->setImageData(*session.image);
    // QClipboard takes ownership of the object, hence the release.
    clipboard->setMimeData(data.release());
}

// The block is movable, so it has an address only while locked; the lock is dropped again before
// the handle is handed out.
HGLOBAL BlockOf(const std::vector<BYTE>& bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (void* p = GlobalLock(block)) {
        std::memcpy(p, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    return block;
}

} // namespace

BOOL OpenClipboard(HWND owner)
{
    ClipboardSession& session = Session();
    if (!DesktopClipboard())
        return FALSE;
    // Opening again with the same owner succeeds and keeps the session's content. Opens are not
    // counted, so the first CloseClipboard ends it.
    if (session.open)
        return session.owner == owner;
    session.open = true;
    session.owner = owner;
    session.text.reset();
    session.image.reset();
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardSession& session = Session();
    if (!session.open)
        return FALSE;
    // Must come before the reset, which would drop the only list of these handles and leak the
    // blocks.
    FreeHandedOut(session);
    session = ClipboardSession();
    return TRUE;
}

BOOL EmptyClipboard()
{
    ClipboardSession& session = Session();
    QClipboard* clipboard = DesktopClipboard();
    if (!session.open || !clipboard)
        return FALSE;
    FreeHandedOut(session);
    // The session is cleared along with the desktop, otherwise the next Publish would bring the
    // old content back.
    session.text.reset();
    session.image.reset();
    clipboard->clear();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HGLOBAL block)
{
    ClipboardSession& session = Session();
    if (!session.open || !(IsText(format) || format == CF_DIB))
        return nullptr;
    const std::size_t size = GlobalSize(block);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    if (!bytes)
        return nullptr;
    if (IsText(format)) {
        session.text = ClipboardTextFromBytes(bytes, size);
    } else {
        QImage image = ClipboardImageFromDib(bytes, size);
        GlobalUnlock(block);
        // A block that is no usable DIB is refused before anything is freed, so it stays the
        // caller's.
        if (image.isNull())
            return nullptr;
        session.image = std::move(image);
    }
    GlobalFree(block);
    Publish(session);
    // The handle is already freed; it only signals success and must not be used.
    return block;
}

HANDLE SetClipboardData(UINT format, HGDIOBJ object)
{
    ClipboardSession& session = Session();
    if (!session.open || !object)
        return nullptr;
    if (format == CF_BITMAP) {
        const BitmapData* bitmap = gdi::As<BitmapData>(object);
        if (!bitmap)
            return nullptr;
        // The pixels are taken into the session's own image before DeleteObject below ends the
        // bitmap. A DIB set earlier in the session is replaced, as both formats share this one
        // slot.
        session.image = bitmap->surface.LogicalImage().convertToFormat(QImage::Format_RGB32);
        Publish(session);
    } else if (format != CF_PALETTE || !gdi::As<PaletteData>(object)) {
        // Reached for other formats and for a CF_PALETTE whose object is not a palette. A real
        // palette falls through and is deleted without being published.
        return nullptr;
    }
    DeleteObject(object);
    return object;
}

HANDLE GetClipboardData(UINT format)
{
    ClipboardSession& session = Session();
    QClipboard* clipboard = DesktopClipboard();
    if (!session.open || !clipboard)
        return nullptr;
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return nullptr;
    HGLOBAL block = nullptr;
    if (IsText(format) && data->hasText())
        block = BlockOf(ClipboardTextToBytes(data->text()));
    else if (format == CF_DIB && data->hasImage())
        block = BlockOf(ClipboardImageToDib(qvariant_cast<QImage>(data->imageData())));
    // Remembered so that closing or emptying the clipboard can free it; the caller must not.
    if (block)
        session.handedOut.push_back(block);
    return block;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    QClipboard* clipboard = DesktopClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return FALSE;
    if (IsText(format))
        return data->hasText();
    if (format == CF_DIB || format == CF_BITMAP)
        return data->hasImage();
    return FALSE;
}
