#pragma once
// WindowShowingKind: the main window that opens an item of a reference's
// kind when a link of a picture or a movie is followed: the article window
// for articles and tables, the atlas for maps, the media window for each
// single media kind; 0 for any other kind, a link that opens nothing.

int WindowShowingKind(int type);
