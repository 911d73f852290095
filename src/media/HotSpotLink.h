#pragma once
// How a hot-spot link of a picture or a movie opens its item through the
// navigation service: articles and tables in the article window, maps in
// the atlas, each single media kind in the media window, each as the bare
// reference posted to the frame; any other kind is a link that opens
// nothing, without a word.

#include "navigation/NavigationService.h"

OpenOptions HotSpotLinkOptions();
