#pragma once
// CVideoThumbnail: previews an item with a movie of its own by its picture
// with a play button and a play strip below it. A press on the button or
// the strip plays the movie file as sound through the ThumbnailSound the
// thumbnail is given (its factory's, shared by every video thumbnail the
// factory makes), so at most one sound plays at a time; a second press,
// any press while it plays, the end of the sound or the destruction of a
// video thumbnail stop it. Any other press opens the item as every
// thumbnail does (0x403 to the parent). Making a thumbnail never touches
// the sound, so a sound playing while new thumbnails are made goes on and
// can still be stopped.
// Messages: WM_CREATE (button and strip), WM_PAINT, WM_LBUTTONDOWN,
// WM_MOUSEMOVE, WM_COMMAND 29004 (the button) and 0x3B9 (the sound ended).

#include "media/ThumbnailSound.h"
#include "shell/Cthmbn.h"
#include "toolkit/cdib.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CQTAudioWin;

class CVideoThumbnail : public CThumbnail {
    DECLARE_DYNAMIC(CVideoThumbnail)
public:
    static constexpr UINT kPlayButtonId = 29004;
    static constexpr UINT kSoundCursor = 170;
    // The olive frame round the picture and the strip.
    static constexpr int kFrameWidth = 2;

    // Plays through `sound` (not owned; it outlives the thumbnail), takes
    // the picture (may be null) and copies the rest. Throws the framework's
    // file exception (file not found, with the path) when no file lies at
    // the movie path.
    CVideoThumbnail(ThumbnailSound& sound, const CString& moviePath, std::unique_ptr<CDib> picture,
                    const CReference& reference, const CString* text);
    ~CVideoThumbnail() override;

    BOOL Create(CWnd* parent, int x, int y) override;
    int GetWidth() const override;
    int GetHeight() const override;

    // Starts the movie's sound, or stops the one playing.
    void Play();

    const CString& GetMoviePath() const { return m_moviePath; }
    CRect GetPlayStripRect() const { return m_stripRect; }
    CRect GetPlayButtonRect() const { return m_buttonRect; }
    // The sound playing now (of any video thumbnail of the same sound), if any.
    CQTAudioWin* GetPlayingAudio() const { return m_sound.Audio(); }
    bool IsPlaying() const { return m_sound.IsPlaying(); }

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void PaintThumbnail(CDC& dc) override;
    int BorderWidth() const override { return kFrameWidth; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    LRESULT OnSoundEnded(WPARAM wParam, LPARAM lParam);
    void StopSound();
    int PictureWidth() const;
    int PictureHeight() const;

    ThumbnailSound& m_sound;
    std::unique_ptr<CDibButton> m_playButton;
    std::unique_ptr<CDib> m_stripPicture;
    CString m_moviePath;
    std::unique_ptr<CDib> m_picture;
    CRect m_buttonRect;
    CRect m_stripRect;
};
