#pragma once
// What the article text view asks of the window it stands in (the article
// main window): the document on show, the online extras listed for it, the
// layout of the window, and the services of the frame and of the other
// subsystems the view hands things to. The view never owns the document.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "shell/rules/DroppedWord.h"

#include <memory>

class CArticleDocument;
class CReference;
class CReferenceList;
class CThumbnail;

class ArticleTextOwner {
public:
    virtual ~ArticleTextOwner() = default;

    // The document on show; null when there is none.
    virtual CArticleDocument* GetArticleDocument() = 0;
    // The online extras of the article; null when there are none.
    virtual CReferenceList* GetOnlineExtras() = 0;
    // The window is taller than 420 pixels.
    virtual bool IsTallLayout() = 0;

    // A thumbnail for the reference from the application's factory, not
    // yet created as a window; null when the kind has none.
    virtual std::unique_ptr<CThumbnail> CreateThumbnail(const CReference& reference) = 0;
    // The frame's article-copy flag (Edit Copy copies the article text).
    virtual void SetArticleCopy(int flag) = 0;
    // The look-up target under a screen point: the toolbar's Dictionary or
    // Search button, or the search or dictionary tab on show there.
    virtual LookupTarget DropTargetAt(CPoint screenPoint) = 0;
    // Hands a word to the dictionary tab (nothing without one).
    virtual void LookUpWord(const CString& word) = 0;
    // Hands a dropped word to its target: the dictionary looks it up, the
    // search tab takes it as its text.
    virtual void DeliverDroppedWord(const DroppedWord& dropped) = 0;
};
