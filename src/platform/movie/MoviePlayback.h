#pragma once
// Platform-only: one decoded movie. Opening waits (a few seconds at most)
// for Qt Multimedia to load the file and, for a movie with pictures, for its
// first frame, so that the movie box and the first picture are known at
// once. Playing sends the sound to the system's default output when there
// is one; without one, a sound's time runs on a clock of our own, so that it
// still ends when it should. The owner hears of new frames and of starts
// and stops through the change callback.

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

class QMediaPlayer;
class QVideoSink;
class QAudioOutput;
class QTimer;
class QElapsedTimer;

class MoviePlayback {
public:
    enum class Change { Frame, Position, PlayState };

    MoviePlayback();
    ~MoviePlayback();
    MoviePlayback(const MoviePlayback&) = delete;
    MoviePlayback& operator=(const MoviePlayback&) = delete;

    // False when the file cannot be decoded, is refused by the movie file
    // check (MovieFileCheck.h) or takes too long to load.
    bool Open(const QString& path);

    bool HasPicture() const { return !m_naturalSize.isEmpty(); }
    QSize NaturalSize() const { return m_naturalSize; }
    const QImage& Picture() const { return m_picture; }
    long long Duration() const { return m_duration; }
    long long Position() const;
    bool IsPlaying() const { return m_playing; }

    void Play();
    void Pause();
    void Seek(long long milliseconds);

    void SetChangeCallback(std::function<void(Change)> callback) { m_onChange = std::move(callback); }

private:
    bool WaitForLoad();
    void WaitForFirstFrame();
    void ReachedEnd();
    void Notify(Change change);
    bool UsesOwnClock() const { return !m_audioOutput && !HasPicture(); }

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QAudioOutput> m_audioOutput;
    // The clock of a sound played without an audio output.
    std::unique_ptr<QTimer> m_clockTick;
    std::unique_ptr<QElapsedTimer> m_clockRunning;
    long long m_clockBase = 0;

    QSize m_naturalSize;
    QImage m_picture;
    long long m_duration = 0;
    bool m_playing = false;
    bool m_failed = false;
    std::function<void(Change)> m_onChange;
};
