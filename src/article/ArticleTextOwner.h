#pragma once
// What the article text view asks of the window it stands in (the article
// main window): the document on show, the online extras listed for it, the
// layout of the window, and the services of the frame and of the other
// subsystems the view hands things to. The view never owns the document.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"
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
    // Which toolbar look-up button a window is: Dictionary, Search or none.
    virtual LookupTarget GetLookupButtonKind(HWND window) = 0;
    // Whether the window is the dictionary tab or one of its windows; the
    // search tab or one of its controls.
    virtual bool IsDictionaryWindow(HWND window) = 0;
    virtual bool IsSearchControl(HWND window) = 0;
    // Hands a word to the dictionary tab (nothing without one); text to the
    // search tab, which takes it over.
    virtual void LookUpWord(const CString& word) = 0;
    virtual void SetSearchText(std::unique_ptr<CString> text) = 0;
};
