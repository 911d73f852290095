/*
 * Runs one simulation window in place of the movie service, which is down for as long as a host
 * object lives. Open finds the file and passes it to OpenFile, which stores folder, file and
 * parent so that Reopen can repeat the call after Close. m_window is null whenever no simulation
 * is open, and the other calls test it and fall back to a neutral answer.
 */
#include "media/CGrfSim.h"

#include "content/DiscPresence.h"
#include "content/cgrfdoc.h"
#include "media/cqtwin.h"
#include "platform/sim/SimApi.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinStyles.h"
#include "shell/vtapp.h"

IMPLEMENT_DYNAMIC(CGrfSim, CObject)

namespace {
constexpr long kSimulationVersion = 1;
}  // namespace

CGrfSim::CGrfSim() { CQTWin::ShutDownQuickTime(); }

CGrfSim::~CGrfSim()
{
    // The simulation closes before the movie service starts, so the two do not run side by side.
    if (m_window)
        VT_SimClose(m_window);
    CQTWin::StartUpQuickTime();
}

BOOL CGrfSim::Open(CGrfDocument* document, CWnd* parent, const RECT& rect)
{
    m_parent = parent;
    CVTApp* app = CVTApp::Get();
    if (!document || !app)
        return FALSE;
    const CString folder = app->GetCDPath(document->GetDisc() == 2 ? 2 : 1) + "Sims";
    return OpenFile(folder, document->GetMediaFileName(), parent, rect);
}

BOOL CGrfSim::OpenFile(const char* folder, const char* file, CWnd* parent, const RECT& rect)
{
    m_parent = parent;
    m_folder = folder;
    m_file = file;
    // One host holds one window: opening again closes the earlier simulation first.
    if (m_window)
        VT_SimClose(m_window);
    m_window = VT_SimOpen(m_folder, m_file, 0, parent, &rect, kSimulationVersion);
    // A simulation whose disc is gone says so once, as every disc reader
    // does; the window then stays without it. One that opens shows the disc
    // is back, so its next absence is said again.
    if (!m_window)
        MissingDiscOf(m_folder + "/" + m_file);
    else
        NoteDiscFileOpened();
    return m_window != nullptr;
}

void CGrfSim::Close()
{
    if (!m_window)
        return;
    // Taken before the close, while the window still has a place; these are screen coordinates.
    m_window->GetWindowRect(&m_rememberedRect);
    VT_SimClose(m_window);
    m_window = nullptr;
}

void CGrfSim::Reopen()
{
    if (!m_parent)
        return;
    // A child window is placed in its parent's client coordinates, so a copy is converted: with
    // the parent's client area at 100 on the screen, a left edge of 130 becomes 30. The member
    // keeps its screen coordinates for GetWindowRect.
    CRect rect = m_rememberedRect;
    m_parent->ScreenToClient(&rect);
    if (!OpenFile(m_folder, m_file, m_parent, rect))
        return;
    m_window->ShowWindow(SW_SHOW);
    m_window->Invalidate();
}

CSize CGrfSim::GetPreferredSize(int cx, int cy) const
{
    const RECT proposed{0, 0, cx, cy};
    RECT result{};
    // A result of zero width counts as no answer. For a proposed 400 by 300, a result 320 wide and
    // 240 high is returned as it is, and a zero width gives 400 by 300 back.
    if (m_window && VT_SimPreferredSize(m_window, &proposed, &result) && result.right - result.left != 0)
        return CSize(result.right - result.left, result.bottom - result.top);
    return CSize(cx, cy);
}

CPalette* CGrfSim::GetPalette() const { return m_window ? VT_SimPalette(m_window) : nullptr; }

BOOL CGrfSim::Show(int command) { return m_window ? m_window->ShowWindow(command) : FALSE; }

BOOL CGrfSim::IsVisible() const { return m_window && m_window->IsWindowVisible(); }

CRect CGrfSim::GetWindowRect() const
{
    // While closed, the host answers with the place remembered by Close.
    if (!m_window)
        return m_rememberedRect;
    CRect rect;
    m_window->GetWindowRect(&rect);
    return rect;
}

// Takes the parent's client coordinates, unlike GetWindowRect, which gives screen coordinates; a
// caller that feeds one into the other has to convert.
void CGrfSim::Move(const RECT& rect)
{
    if (!m_window)
        return;
    m_window->MoveWindow(&rect, TRUE);
}
