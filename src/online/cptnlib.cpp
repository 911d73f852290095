/*
 * Shows a picture with two picture buttons as a child window and tells the parent when it appears
 * and goes. OnCreate loads the picture and buttons and only then posts the first notice; OnDestroy
 * posts the closing one, and PostNcDestroy frees the object last. Clicks arrive as commands: one
 * asks CCloud to open the partner library, the other destroys the window.
 */
#include "online/cptnlib.h"

#include "content/WindowProtocol.h"
#include "online/ccloud.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CGdiObject.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CPartnerLibraryWin, CWnd)

namespace {

constexpr UINT kPicture = 7502;
constexpr UINT kEnterNormal = 7454;
constexpr UINT kEnterPressed = 7453;
constexpr UINT kCancelNormal = 7452;
constexpr UINT kCancelPressed = 7451;
constexpr CRect kEnterRect(23, 265, 238, 297);
constexpr CRect kCancelRect(276, 265, 371, 297);

// Makes the button first and then loads its two state pictures; FALSE from either step makes
// OnCreate fail.
BOOL MakeButton(CDibButton& button, const char* text, const CRect& rect, CWnd* parent, UINT id, UINT normal,
                UINT pressed)
{
    return button.Create(text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | BS_PUSHBUTTON, rect, parent, id) &&
           button.LoadStateBitmaps(normal, pressed);
}

} // namespace

UINT CPartnerLibraryWin::DisplayingMessage()
{
    static const UINT message = RegisterWindowMessage(kPartnerLibraryDisplayingMessage);
    return message;
}

CPartnerLibraryWin::CPartnerLibraryWin() = default;

CPartnerLibraryWin::~CPartnerLibraryWin() = default;

const CMessageMap* CPartnerLibraryWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::Command(kEnterId, &CPartnerLibraryWin::OnEnter),
        M::Command(kCancelId, &CPartnerLibraryWin::OnCancel),
    });
    return &map;
}

BOOL CPartnerLibraryWin::Create(CWnd* parent, UINT id)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                      static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    // WS_VISIBLE is left out, so the creator has to show the window itself.
    return CWnd::Create(cls, "Vovireza Razavud", WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS, CRect(0, 0, kWidth, kHeight),
                        parent, id);
}

int CPartnerLibraryWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    try {
        m_picture = std::make_unique<CDib>(kPicture);
    } catch (CException* e) {
        // A picture that cannot be loaded is reported by an exception. It is freed here and turned
        // into -1, which makes the window's creation fail.
        e->Delete();
        return -1;
    }
    if (!MakeButton(m_enterButton, "Enter Vovireza Razavud", kEnterRect, this, kEnterId, kEnterNormal, kEnterPressed) ||
        !MakeButton(m_cancelButton, "Cancel", kCancelRect, this, kCancelId, kCancelNormal, kCancelPressed))
        return -1;
    // The handle is set only after everything has loaded. If creation fails earlier it is still
    // null, and NotifyParent posts nothing, so the parent gets no closing notice for a window it
    // was never told about.
    m_parent = GetParent() ? GetParent()->GetSafeHwnd() : nullptr;
    NotifyParent(1);
    return 0;
}

void CPartnerLibraryWin::OnDestroy()
{
    NotifyParent(0);
    CWnd::OnDestroy();
}

void CPartnerLibraryWin::PostNcDestroy()
{
    // The object must come from new and must not be deleted by its owner as well. No member may be
    // touched after this line.
    delete this;
}

void CPartnerLibraryWin::NotifyParent(WPARAM shown)
{
    // The parent may be going too; a window that is gone is not posted to.
    if (m_parent && ::IsWindow(m_parent))
        ::PostMessage(m_parent, DisplayingMessage(), shown, 0);
}

BOOL CPartnerLibraryWin::OnEraseBkgnd(CDC* dc)
{
    // TRUE says the background is done: OnPaint covers it with the picture, and erasing first
    // would make it flicker.
    if (m_picture)
        return TRUE;
    return CWnd::OnEraseBkgnd(dc);
}

void CPartnerLibraryWin::OnPaint()
{
    CPaintDC dc(this);
    if (!m_picture)
        return;
    CSecondPaletteDC palette(&dc);
    m_picture->Draw(&dc, 0, 0);
}

void CPartnerLibraryWin::OnEnter()
{
    if (CCloud* cloud = CCloud::Instance())
        cloud->OpenPartnerLibrary();
}

void CPartnerLibraryWin::OnCancel()
{
    // This leads to PostNcDestroy, which deletes the object, so nothing that uses a member may
    // follow.
    DestroyWindow();
}
