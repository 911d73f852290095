#pragma once
// The movie service: the VT_ functions through which every movie,
// animation, panorama and sound of the encyclopedia plays. A movie file is
// opened into a file reference, a movie is made from it (decoded through
// Qt Multimedia: frames kept as the movie's current picture, sound to the
// system's audio output when there is one, else timed by a clock of our
// own), and a movie controller ties the movie to a window: it draws the
// picture and its control bar (play and pause, a position bar that can be
// dragged, the time) into the window, takes the window's mouse and key
// messages through VT_MCIsPlayerMessage and posts WM_NULL to the window when
// the movie starts or stops, so that the window procedure notices the end.
// A movie whose picture is at least three times as wide as it is high is a
// panorama: its first frame is the panoramic picture, shown by a viewer of
// our own (drag or arrow keys to turn, + and - to zoom) and never played.
//
// The caller owns movies and controllers from their creation until
// VT_DisposeMovie and VT_DisposeMovieController; VT_ExitMovies disposes of
// whatever is still open. Every call runs on the GUI thread.

#include "platform/core/Types.h"
#include "platform/ui/WinTypes.h"

struct VtMovieRecord;
struct VtControllerRecord;
using Movie = VtMovieRecord*;
using MovieController = VtControllerRecord*;

// Results (0 is success).
inline constexpr long kMovieNoError = 0;
inline constexpr long kMovieNotInitialised = -2020;
inline constexpr long kMovieFileNotFound = -43;
inline constexpr long kMovieBadFileReference = -2019;
inline constexpr long kMovieCannotDecode = -2048;
inline constexpr long kMovieBadController = -9994;
inline constexpr long kMovieUnknownAction = -9995;

// Controller actions.
inline constexpr short kMcActionSetRate = 8;            // params: fixed-point rate, 0x10000 normal, 0 stop
inline constexpr short kMcActionFitToMovie = 25;        // params: RECT*; an empty one asks for the natural size
inline constexpr short kMcActionSetFlags = 38;          // params: the flags as a value
inline constexpr short kMcActionGetFlags = 39;          // params: long* receiving the flags
inline constexpr long kMcFlagUseWindowPalette = 8;
inline constexpr long kMcInfoIsPlaying = 0x40;
// The height of the control bar under the picture.
inline constexpr int kMovieControllerBarHeight = 18;

long VT_QTInitialize(long flags);
long VT_EnterMovies();
void VT_ExitMovies();
void VT_QTTerminate();

// permission is ignored: movies are only read.
long VT_OpenMovieFile(const char* path, short* fileReference, int permission);
// Decodes the movie of an open file; waits for the decoder (a few seconds
// at most) and fails with kMovieCannotDecode for a file it cannot play.
// The resource arguments and flags are ignored and may be null.
long VT_NewMovieFromFile(Movie* movie, short fileReference, short* resourceId, char* resourceName, short flags,
                         BOOL* dataReferenceChanged);
long VT_CloseMovieFile(short fileReference);
// The movie's picture at its natural size, with its top left at (0, 0);
// empty for a sound.
void VT_GetMovieBox(Movie movie, RECT* box);
// The result of the last call that can fail.
long VT_GetMoviesError();

// A controller showing the movie in `box` of the window, its bar below;
// none for an unknown movie or window. flags: 3 (the bar attached below).
MovieController VT_NewMovieController(Movie movie, const RECT* box, long flags, HWND window);
long VT_MCDoAction(MovieController controller, short action, void* params);
// The picture and the bar together, in the window's client coordinates.
long VT_MCGetControllerBoundsRect(MovieController controller, RECT* bounds);
long VT_MCGetControllerInfo(MovieController controller, long* info);
// Non-zero when the controller handled the message (painting, the bar's and
// the panorama's mouse and keys).
long VT_MCIsPlayerMessage(MovieController controller, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void VT_SetMovieActive(Movie movie, BOOL active);
void VT_DisposeMovieController(MovieController controller);
void VT_DisposeMovie(Movie movie);
