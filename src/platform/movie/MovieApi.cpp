/*
 * Keeps the open file references, the movies and the controllers in one service object and hands
 * out plain pointers to its records as handles. Calls that take a movie or a controller look it up
 * in these lists first, so a pointer that is not listed is never followed. The usual path is
 * initialise, enter, open a file, make a movie, attach a controller. Playback reports its changes
 * through a callback that repaints the controller, while painting and input are passed on to the
 * controller's own functions.
 */
#include "platform/movie/MovieApi.h"

#include "platform/core/PathResolver.h"
#include "platform/core/QtPath.h"
#include "platform/movie/MovieRecords.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinMessages.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// A picture this many times as wide as it is high is a panorama.
constexpr int kPanoramaAspect = 3;
// The view of a panorama: as high as its picture, 4 wide to 3 high.
constexpr int kViewWide = 4;
constexpr int kViewHigh = 3;

// Owns the records through unique_ptr, so a record keeps its address while the vectors grow; the
// handles given to callers and the pointers between records rely on that.
struct MovieService {
    bool initialised = false;
    bool entered = false;
    long lastError = kMovieNoError;
    short nextFileReference = 1;
    std::map<short, QString> files;
    std::vector<std::unique_ptr<VtMovieRecord>> movies;
    std::vector<std::unique_ptr<VtControllerRecord>> controllers;
};

MovieService& Service()
{
    static MovieService service;
    return service;
}

// Stores the error for VT_GetMoviesError and returns it, so a caller can fail in one statement.
long Fail(long error)
{
    Service().lastError = error;
    return error;
}

// Compares addresses without following `wanted`, so a null or unlisted pointer simply gives null.
template <typename Record>
Record* Find(const std::vector<std::unique_ptr<Record>>& records, const Record* wanted)
{
    for (const auto& record : records)
        if (record.get() == wanted)
            return record.get();
    return nullptr;
}

// Destroys the record as well as unlisting it; pointers to it held elsewhere must be cleared
// first.
template <typename Record>
void Remove(std::vector<std::unique_ptr<Record>>& records, const Record* gone)
{
    std::erase_if(records, [gone](const auto& record) { return record.get() == gone; });
}

// RECT's right and bottom lie one past the area, while QRect::right() is the last column inside
// it, so the edges are built from width and height: 100 by 50 at (10, 20) gives {10, 20, 110, 70}.
RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// A picture of 1200 by 300 gets a view of 400 by 300. The multiplication comes first because 4 / 3
// in integers would be 1.
QSize PanoramaViewSize(QSize picture)
{
    return QSize(std::min(picture.width(), picture.height() * kViewWide / kViewHigh), picture.height());
}

// Used both for VT_GetMovieBox and for a new controller, so the size a caller is told is the size
// the controller takes.
QSize BoxSize(const VtMovieRecord& movie)
{
    const QSize natural = movie.playback.NaturalSize();
    return movie.panorama ? PanoramaViewSize(natural) : natural;
}

// The callback holds the plain controller pointer, so it must be taken off the playback before the
// controller's record is destroyed, as VT_DisposeMovieController does.
void WatchPlayback(VtControllerRecord* controller)
{
    controller->movie->playback.SetChangeCallback([controller](MoviePlayback::Change change) {
        InvalidateController(*controller);
        // The window procedure of the movie's window learns of a start or
        // an end from a message of its own.
        if (change == MoviePlayback::Change::PlayState)
            PostMessage(controller->window, WM_NULL, 0, 0);
    });
}

}  // namespace

// The variable has to be set before Qt Multimedia loads its back end, so this call must come
// before the first movie is made. A back end already chosen in the environment is kept.
long VT_QTInitialize(long)
{
    // Qt's FFmpeg back end decodes the movie files without further plug-ins.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    Service().initialised = true;
    Service().lastError = kMovieNoError;
    return kMovieNoError;
}

long VT_EnterMovies()
{
    if (!Service().initialised)
        return Fail(kMovieNotInitialised);
    Service().entered = true;
    return kMovieNoError;
}

// The count of file references is not set back, so references given after a new VT_EnterMovies go
// on from the earlier ones.
void VT_ExitMovies()
{
    MovieService& service = Service();
    service.controllers.clear();
    service.movies.clear();
    service.files.clear();
    service.entered = false;
}

void VT_QTTerminate()
{
    VT_ExitMovies();
    Service().initialised = false;
}

long VT_OpenMovieFile(const char* path, short* fileReference, int)
{
    MovieService& service = Service();
    if (fileReference)
        *fileReference = 0;
    if (!service.entered)
        return Fail(kMovieNotInitialised);
    const ResolvedPath resolved = ResolvePath(path ? path : "");
    if (!resolved || !fileReference)
        return Fail(kMovieFileNotFound);
    const QString native = ToQPath(resolved.native);
    if (!QFileInfo(native).isFile())
        return Fail(kMovieFileNotFound);
    short reference = service.nextFileReference;
    // Zero is skipped because it is what a failed call leaves in the caller's variable. After
    // 32767 the count wraps to -32768 and climbs again, passing over references still in use.
    while (reference == 0 || service.files.count(reference))
        ++reference;
    service.nextFileReference = static_cast<short>(reference + 1);
    // Only the path is kept under the reference; the file itself is opened when a movie is made
    // from it.
    service.files[reference] = native;
    *fileReference = reference;
    service.lastError = kMovieNoError;
    return kMovieNoError;
}

long VT_NewMovieFromFile(Movie* movie, short fileReference, short*, char*, short, BOOL*)
{
    MovieService& service = Service();
    if (movie)
        *movie = nullptr;
    const auto file = service.files.find(fileReference);
    if (!service.entered || !movie || file == service.files.end())
        return Fail(kMovieBadFileReference);
    auto record = std::make_unique<VtMovieRecord>();
    // The movie has its own copy of the path, so the file reference may be closed while the movie
    // lives on.
    record->path = file->second;
    // On failure the record goes with its unique_ptr, and the caller's movie stays null as set
    // above.
    if (!record->playback.Open(record->path))
        return Fail(kMovieCannotDecode);
    const QSize natural = record->playback.NaturalSize();
    // HasPicture is asked because an empty size would pass the comparison too (0 >= 3 * 0) and
    // make a sound a panorama. At a height of 300, a width of 900 is a panorama and 899 is not.
    record->panorama = record->playback.HasPicture() && natural.width() >= kPanoramaAspect * natural.height();
    *movie = record.get();
    service.movies.push_back(std::move(record));
    service.lastError = kMovieNoError;
    return kMovieNoError;
}

long VT_CloseMovieFile(short fileReference)
{
    if (Service().files.erase(fileReference) == 0)
        return Fail(kMovieBadFileReference);
    return kMovieNoError;
}

void VT_GetMovieBox(Movie movie, RECT* box)
{
    VtMovieRecord* record = Find(Service().movies, movie);
    if (!box)
        return;
    // There is no result to return, so an unknown movie shows as an empty box and as the error
    // kept for VT_GetMoviesError.
    if (!record) {
        *box = RECT{};
        Fail(kMovieBadFileReference);
        return;
    }
    const QSize size = BoxSize(*record);
    *box = RECT{0, 0, size.width(), size.height()};
    Service().lastError = kMovieNoError;
}

long VT_GetMoviesError() { return Service().lastError; }

MovieController VT_NewMovieController(Movie movie, const RECT* box, long flags, HWND window)
{
    VtMovieRecord* record = Find(Service().movies, movie);
    if (!record || !CWnd::FromHandle(window)) {
        Fail(kMovieBadController);
        return nullptr;
    }
    // A movie has one controller at a time; disposing of the earlier one also pauses the movie.
    if (record->controller)
        VT_DisposeMovieController(record->controller);
    auto controller = std::make_unique<VtControllerRecord>();
    controller->movie = record;
    controller->window = window;
    controller->flags = flags;
    const QSize size = BoxSize(*record);
    // Only the top left of `box` is used. The picture starts at its natural size, and
    // kMcActionFitToMovie changes it later.
    const QPoint origin = box ? QPoint(box->left, box->top) : QPoint(0, 0);
    controller->picture = QRect(origin, size);
    if (record->panorama)
        controller->panorama = PanoramaView(record->playback.NaturalSize(), size);
    record->controller = controller.get();
    WatchPlayback(controller.get());
    Service().controllers.push_back(std::move(controller));
    return record->controller;
}

// `params` is a number, a RECT* or a long* depending on the action, so each case casts it in its
// own way.
long VT_MCDoAction(MovieController controller, short action, void* params)
{
    VtControllerRecord* record = Find(Service().controllers, controller);
    if (!record)
        return Fail(kMovieBadController);
    switch (action) {
    case kMcActionSetRate:
        // A panorama has no time to play through.
        if (record->movie->panorama)
            return kMovieNoError;
        // Only the sign of the rate counts: 0x8000 starts the movie just as 0x10000 does, and 0 or
        // less pauses it.
        if (reinterpret_cast<std::intptr_t>(params) > 0)
            record->movie->playback.Play();
        else
            record->movie->playback.Pause();
        return kMovieNoError;
    case kMcActionFitToMovie: {
        auto* rect = static_cast<RECT*>(params);
        // The rectangle covers picture and bar together: {0, 0, 320, 258} leaves a picture of 320
        // by 240 above the 18 rows of the bar. One too low to leave a picture row is treated like
        // an empty one, and the top left stays where it was.
        if (rect && rect->right > rect->left && rect->bottom - rect->top > kMovieControllerBarHeight)
            record->picture = QRect(rect->left, rect->top, rect->right - rect->left,
                                    rect->bottom - rect->top - kMovieControllerBarHeight);
        else
            record->picture = QRect(record->picture.topLeft(), BoxSize(*record->movie));
        // The view is built anew from the two sizes alone, so the heading and zoom reached before
        // are not carried over.
        if (record->movie->panorama)
            record->panorama = PanoramaView(record->movie->playback.NaturalSize(), record->picture.size());
        InvalidateController(*record);
        return kMovieNoError;
    }
    case kMcActionSetFlags:
        record->flags = static_cast<long>(reinterpret_cast<std::intptr_t>(params));
        return kMovieNoError;
    case kMcActionGetFlags:
        if (!params)
            return Fail(kMovieUnknownAction);
        *static_cast<long*>(params) = record->flags;
        return kMovieNoError;
    default:
        return Fail(kMovieUnknownAction);
    }
}

long VT_MCGetControllerBoundsRect(MovieController controller, RECT* bounds)
{
    VtControllerRecord* record = Find(Service().controllers, controller);
    if (!record || !bounds)
        return Fail(kMovieBadController);
    *bounds = ToRect(record->Bounds());
    return kMovieNoError;
}

long VT_MCGetControllerInfo(MovieController controller, long* info)
{
    VtControllerRecord* record = Find(Service().controllers, controller);
    if (!record || !info)
        return Fail(kMovieBadController);
    *info = record->movie->playback.IsPlaying() ? kMcInfoIsPlaying : 0;
    return kMovieNoError;
}

// Zero leaves the message to the window procedure. A message for another window is not looked at
// further.
long VT_MCIsPlayerMessage(MovieController controller, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    VtControllerRecord* record = Find(Service().controllers, controller);
    if (!record || window != record->window)
        return 0;
    if (message == WM_PAINT) {
        PaintController(*record);
        return 1;
    }
    return HandleControllerInput(*record, message, wParam, lParam) ? 1 : 0;
}

// An inactive movie takes no new clicks or keys, but it is still painted, and a drag already begun
// can be finished.
void VT_SetMovieActive(Movie movie, BOOL active)
{
    if (VtMovieRecord* record = Find(Service().movies, movie))
        record->active = active != FALSE;
}

void VT_DisposeMovieController(MovieController controller)
{
    VtControllerRecord* record = Find(Service().controllers, controller);
    if (!record)
        return;
    // The callback goes first, so that the pause on the next line cannot call back into a
    // controller that is being taken down.
    record->movie->playback.SetChangeCallback(nullptr);
    record->movie->playback.Pause();
    record->movie->controller = nullptr;
    Remove(Service().controllers, record);
}

void VT_DisposeMovie(Movie movie)
{
    VtMovieRecord* record = Find(Service().movies, movie);
    if (!record)
        return;
    // The controller goes first because its disposal still uses the movie's playback.
    if (record->controller)
        VT_DisposeMovieController(record->controller);
    Remove(Service().movies, record);
}
