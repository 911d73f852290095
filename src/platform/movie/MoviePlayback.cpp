/*
 * Plays one movie or sound through QMediaPlayer and keeps its latest frame as an image for the
 * owner to draw. Open comes first: it loads, runs the decoder up to a first frame and only then
 * attaches sound, which settles whether UsesOwnClock holds. After that Play, Pause and Seek drive
 * either the player or a timer with an elapsed counter, and ReachedEnd takes the end from both.
 * The player's signals arrive while events are processed, so the waits inside Open run an event
 * loop.
 */
#include "platform/movie/MoviePlayback.h"

#include "platform/movie/MovieFileCheck.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr int kLoadTimeoutMs = 5000;
constexpr int kFirstFrameTimeoutMs = 1500;
// Two runs of 1500 ms bound the wait for a picture to about 3 s, on top of up to 5 s for loading.
constexpr int kFirstFrameRuns = 2;
constexpr int kClockTickMs = 40;

// Runs the event loop until `done` or the time is up. Input stays queued,
// so that the user's clicks do not re-enter the window being opened.
template <typename Done>
void WaitUntil(int timeoutMs, Done done)
{
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    // The condition is tested before any event is handled, so a state already reached costs no
    // wait. Running out of time is not reported; callers look at the state again.
    while (!done() && waited.elapsed() < timeoutMs)
        loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
}

}  // namespace

MoviePlayback::MoviePlayback()
    : m_player(std::make_unique<QMediaPlayer>())
    , m_sink(std::make_unique<QVideoSink>())
    , m_clockTick(std::make_unique<QTimer>())
    , m_clockRunning(std::make_unique<QElapsedTimer>())
{
    m_player->setVideoOutput(m_sink.get());
    QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(), [this](const QVideoFrame& frame) {
        QImage image = frame.toImage();
        // A frame that gives no image leaves the last picture standing.
        if (image.isNull())
            return;
        m_picture = image.convertToFormat(QImage::Format_RGB32);
        Notify(Change::Frame);
    });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                     [this](QMediaPlayer::Error, const QString&) { m_failed = true; });
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             ReachedEnd();
                         else if (status == QMediaPlayer::InvalidMedia)
                             m_failed = true;
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::positionChanged, m_player.get(),
                     [this](qint64) { Notify(Change::Position); });
    m_clockTick->setInterval(kClockTickMs);
    QObject::connect(m_clockTick.get(), &QTimer::timeout, m_clockTick.get(), [this] {
        if (Position() >= m_duration)
            ReachedEnd();
        else
            Notify(Change::Position);
    });
}

MoviePlayback::~MoviePlayback()
{
    // Stopping can raise signals that end in Notify; with the callback gone, none of them reaches
    // an owner that is letting go of the movie.
    m_onChange = nullptr;
    m_player->stop();
}

bool MoviePlayback::Open(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    // The decoder is given only files whose structure and timing a reader
    // of our own has found sound: a damaged one can end the process.
    if (!movie_check::IsFileSafeToDecode(QFile::encodeName(file.absoluteFilePath()).toStdString()))
        return false;
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    if (!WaitForLoad())
        return false;
    m_duration = m_player->duration();
    if (m_player->hasVideo())
        WaitForFirstFrame();
    if (m_player->hasVideo() && m_picture.isNull())
        return false;
    // From here on HasPicture tells the truth, as it rests on this size. A file without a picture
    // needs sound and a length above zero, because its end may have to be timed by the clock.
    m_naturalSize = m_picture.size();
    if (!HasPicture() && (!m_player->hasAudio() || m_duration <= 0))
        return false;
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audioOutput = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
        m_player->setAudioOutput(m_audioOutput.get());
    }
    return true;
}

bool MoviePlayback::WaitForLoad()
{
    auto settled = [this] {
        const auto status = m_player->mediaStatus();
        return m_failed || status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia;
    };
    WaitUntil(kLoadTimeoutMs, settled);
    return !m_failed && m_player->mediaStatus() == QMediaPlayer::LoadedMedia
        && (m_player->hasVideo() || m_player->hasAudio());
}

void MoviePlayback::WaitForFirstFrame()
{
    // Sound is not attached yet, so the short run that yields the first
    // frame is silent. Now and then the decoder plays on without handing
    // over a frame; a second run from a stop brings one.
    for (int run = 0; run < kFirstFrameRuns && !m_failed && m_picture.isNull(); ++run) {
        if (run > 0)
            m_player->stop();
        m_player->play();
        WaitUntil(kFirstFrameTimeoutMs, [this] { return m_failed || !m_picture.isNull(); });
    }
    m_player->pause();
    m_player->setPosition(0);
}

long long MoviePlayback::Position() const
{
    if (!UsesOwnClock())
        return m_player->position();
    // With a base of 3000 and 500 ms run since, the position is 3500; a duration of 3200 caps it
    // at 3200.
    long long position = m_clockBase + (m_playing ? m_clockRunning->elapsed() : 0);
    return position < m_duration ? position : m_duration;
}

void MoviePlayback::Play()
{
    if (m_playing)
        return;
    // Starting at the end rewinds first, while m_playing is still false, so Seek only sets the
    // base and the counter starts once below.
    if (Position() >= m_duration)
        Seek(0);
    m_playing = true;
    if (UsesOwnClock()) {
        m_clockRunning->start();
        m_clockTick->start();
    } else {
        m_player->play();
    }
    Notify(Change::PlayState);
}

void MoviePlayback::Pause()
{
    if (!m_playing)
        return;
    if (UsesOwnClock()) {
        // The time run so far must go into the base before m_playing falls, since Position adds
        // the counter only while playing.
        m_clockBase = Position();
        m_clockTick->stop();
    } else {
        m_player->pause();
    }
    m_playing = false;
    Notify(Change::PlayState);
}

void MoviePlayback::Seek(long long milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    if (milliseconds > m_duration)
        milliseconds = m_duration;
    if (UsesOwnClock()) {
        m_clockBase = milliseconds;
        // The counter starts afresh, or a seek to 5000 after 2000 ms of playing would read 7000.
        if (m_playing)
            m_clockRunning->start();
    } else {
        m_player->setPosition(milliseconds);
    }
    Notify(Change::Position);
}

void MoviePlayback::ReachedEnd()
{
    // Also drops an end of media met during the first-frame run, when Play has not been called.
    if (!m_playing)
        return;
    if (UsesOwnClock()) {
        m_clockTick->stop();
        // Resting exactly on the duration makes the next Play rewind.
        m_clockBase = m_duration;
    }
    m_playing = false;
    Notify(Change::PlayState);
}

void MoviePlayback::Notify(Change change)
{
    if (m_onChange)
        m_onChange(change);
}
