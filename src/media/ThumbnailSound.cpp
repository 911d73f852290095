/*
 * Replacing the sound and destroying the holder both go through Stop, which destroys the window
 * before its object.
 */
#include "media/ThumbnailSound.h"

#include "media/cqtaudwn.h"

ThumbnailSound::ThumbnailSound() = default;

ThumbnailSound::~ThumbnailSound()
{
    Stop();
}

void ThumbnailSound::Hold(std::unique_ptr<CQTAudioWin> audio)
{
    Stop();
    m_audio = std::move(audio);
}

void ThumbnailSound::Stop()
{
    if (m_audio) {
        m_audio->DestroyWindow();
        m_audio.reset();
    }
    m_playing = false;
}
