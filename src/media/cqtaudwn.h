#pragma once
// CQTAudioWin: a hidden CQTWin that plays one sound file and tells its
// parent when the sound has ended, by posting the media-notify message
// (wParam 1, lParam 0) once. The end is noticed in the window procedure as
// messages arrive for the window (the movie service posts one when the
// sound stops). It never draws through the window's palette.

#include "media/cqtwin.h"

inline constexpr UINT kMediaNotifyMessage = 0x3B9;
inline constexpr WPARAM kMediaNotifySuccessful = 1;
// What the sound windows' owners say when a sound cannot be played.
inline constexpr const char* kAudioPlayError =
    "An error has occurred while attempting to play a Quicktime\naudio file.  If this error persists, please "
    "reinstall the\nVeltrane Multimedia Encyclopedia to ensure that you\nhave the correct version of Quicktime "
    "installed.\n";

class CQTAudioWin : public CQTWin {
    DECLARE_DYNAMIC(CQTAudioWin)
public:
    CQTAudioWin();

    using CQTWin::Create;
    // The hidden child window "QTAudioWin", control id 1.
    BOOL Create(CWnd* parent);
    // Opens the sound (closing one open before) and plays it: 0 when it
    // plays, else the movie service's error.
    long Play(const char* path);
    void Stop();
    BOOL IsPlaying() const { return m_playing; }

    // Every message that reaches the window first checks whether the sound
    // has ended, so the end is noticed whatever message the movie service
    // sends; the window's own messages go through its message map.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    const CMessageMap* GetMessageMap() const override;

private:
    // The media-notify message sent to the window itself stops the sound.
    LRESULT OnStopAsked(WPARAM, LPARAM);

    BOOL m_playing = FALSE;
};
