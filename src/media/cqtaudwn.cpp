/*
 * Plays a sound through the base class's movie and notifies the parent when it ends. Play sets
 * m_playing, WindowProc polls the controller while it is set, and Stop clears it, so polling
 * reports one ending once.
 */
#include "media/cqtaudwn.h"

#include "platform/ui/MessageMap.h"
#include "platform/ui/WinStyles.h"

IMPLEMENT_DYNAMIC(CQTAudioWin, CQTWin)

namespace {
constexpr UINT kAudioWindowId = 1;
constexpr long kOpenFailed = -1;
}  // namespace

CQTAudioWin::CQTAudioWin() { m_noPalette = TRUE; }

BOOL CQTAudioWin::Create(CWnd* parent)
{
    return CWnd::Create(nullptr, "QTAudioWin", WS_CHILD, CRect(0, 0, 0, 0), parent, kAudioWindowId);
}

long CQTAudioWin::Play(const char* path)
{
    // Cleared first: opening closes the old sound and sends window messages, which WindowProc
    // would otherwise take for an ending.
    m_playing = FALSE;
    if (!OpenMovie(path)) {
        const long error = VT_GetMoviesError();
        // OpenMovie can fail without a service error, for instance with no window; -1 keeps that
        // from reading as success.
        return error != kMovieNoError ? error : kOpenFailed;
    }
    PlayMovie();
    // Set only after the start, since a controller not yet playing looks finished.
    m_playing = TRUE;
    return kMovieNoError;
}

void CQTAudioWin::Stop()
{
    StopMovie();
    m_playing = FALSE;
    if (CWnd* parent = GetParent())
        parent->PostMessage(kMediaNotifyMessage, kMediaNotifySuccessful, 0);
}

const CMessageMap* CQTAudioWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CQTWin::GetMessageMap(),
                                 {
                                     M::Message(kMediaNotifyMessage, &CQTAudioWin::OnStopAsked),
                                 });
    return &map;
}

LRESULT CQTAudioWin::OnStopAsked(WPARAM, LPARAM)
{
    Stop();
    return 0;
}

LRESULT CQTAudioWin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_playing && GetController()) {
        long info = 0;
        if (VT_MCGetControllerInfo(GetController(), &info) == kMovieNoError && (info & kMcInfoIsPlaying) == 0)
            Stop();
    }
    return CQTWin::WindowProc(message, wParam, lParam);
}
