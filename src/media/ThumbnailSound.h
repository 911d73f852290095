#pragma once
// The one movie sound of the video thumbnails: the hidden CQTAudioWin that
// plays it and whether it plays. Every video thumbnail a factory makes
// plays through its factory's one ThumbnailSound, so at most one sound
// plays at a time and any of them can stop it. The thumbnail factory owns
// it, and the application destroys the factory after the windows that
// play through it; a sound still held then is closed before the movie
// service ends.

#include <memory>

class CQTAudioWin;

class ThumbnailSound {
public:
    ThumbnailSound();
    // Closes a window still held (the object is not copied: it owns it).
    ~ThumbnailSound();

    // The audio window while one is held; null otherwise.
    CQTAudioWin* Audio() const { return m_audio.get(); }
    bool IsPlaying() const { return m_playing; }

    // Takes over the audio window just created, not yet playing.
    void Hold(std::unique_ptr<CQTAudioWin> audio);
    // The held window plays.
    void SetPlaying() { m_playing = true; }
    // Destroys the audio window and its object; nothing plays then.
    void Stop();

private:
    std::unique_ptr<CQTAudioWin> m_audio;
    bool m_playing = false;
};
