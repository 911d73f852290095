#pragma once
// CNavigationService: the one way a window opens something through the
// frame. A reference opens by its kind: an article or a table in the
// article window (8001), a map in the atlas (8003), each single media kind
// (picture, picture with sound, animation, movie, panorama, simulation,
// sound) in the media window (8005); any other kind (none, an online
// mini-article, a mixture of kinds) opens nothing and is reported as "Bad
// Media Type in Topic <url>". A map also opens at a place, a table of the
// article on show in the table window (8004), and a word in the dictionary.
// The service decides; the frame is asked through CFrameRequests.
//
// What makes one window open differently from another is an OpenOptions
// value: the media offered with a media item and their Go Back selected
// value, whether results of a search are opened, whether a further item
// (0x40000) opens as media, how media reach the media window, a place for
// articles, whether a refused kind is reported, and post or send.

#include "content/chit.h"
#include "navigation/FrameRequests.h"
#include "platform/core/CString.h"

#include <functional>
#include <memory>
#include <optional>

class CArticleDocument;

// Where a reference opens.
enum class OpenTarget { Article, SearchHit, Atlas, Media, Refused };

// How media reach the media window: a Go Back entry with the media offered
// (0x402, posted), or the bare reference (0x401 to 8005), posted or sent.
enum class MediaRequest { GoBackEntry, PostedReference, SentReference };

struct OpenOptions {
    // The media offered with a media item: the window's own list, else the
    // list made when a media item opens (when set), else none.
    const CReferenceList* media = nullptr;
    std::function<std::unique_ptr<CReferenceList>()> makeMedia;
    // A made list's reference without a title gets this one (empty: none).
    CString untitledMedia;
    // The selected value of the media Go Back entry.
    int selected = 0;
    // A search result: an article opens as a search hit (0x41A) and every
    // kind but a map and an article in the media window.
    bool searchResult = false;
    // A further item (0x40000) opens in the media window; else it is refused.
    bool furtherAsMedia = true;
    MediaRequest mediaRequest = MediaRequest::GoBackEntry;
    // An article or a table opens at this place (a one-hit list).
    std::optional<CHit> articlePlace;
    // A refused kind is reported; else it is left without a word (a heading
    // line of a list, a hot spot that names nothing).
    bool reportRefused = true;
    // How 0x401 and 0x41A go to the frame.
    Delivery delivery = Delivery::Post;
};

// Where a reference of the type opens with the options.
OpenTarget OpenTargetOf(int type, const OpenOptions& options);

class CNavigationService {
public:
    explicit CNavigationService(CFrameRequests& frame) : m_frame(frame) {}

    // Opens the reference by its kind; false when the kind opens nothing.
    bool OpenReference(std::unique_ptr<CReference> reference, const OpenOptions& options = {});
    // The article window shows the article the reference names (a link
    // followed, a related article, the article of a map or of an item);
    // false when the frame did not take the request.
    bool OpenArticle(std::unique_ptr<CReference> reference, Delivery delivery = Delivery::Post);
    // The atlas shows the map (content number) at the place.
    void OpenMapAt(DWORD map, const CHit& place);
    // The table window shows the document's current table.
    void ShowTable(std::shared_ptr<CArticleDocument> document);
    // The dictionary looks the word up; an empty word looks nothing up.
    void LookUpWord(const CString& word);

private:
    void OpenMedia(std::unique_ptr<CReference> reference, const OpenOptions& options);

    CFrameRequests& m_frame;
};
