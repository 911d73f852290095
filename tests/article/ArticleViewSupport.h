#pragma once
// The article text view's host in tests: a top-level window standing for
// the article window and the frame.

#include "TempAnnotations.h"
#include "article/ArticleTextOwner.h"
#include "article/cartxtwn.h"
#include "content/cartdoc.h"
#include "content/creflst.h"
#include "platform/ui/Messages.h"
#include "shell/Cthmbn.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A thumbnail of the default size that draws nothing.
class PlainThumbnail : public CThumbnail {
public:
    using CThumbnail::CThumbnail;
    int GetWidth() const override { return kDefaultWidth; }
    int GetHeight() const override { return kDefaultHeight; }
};

// A top-level window standing for the article window and the frame: it
// holds the document, takes the navigation messages the view posts and
// records what the view asks of it.
class FakeArticleWindow : public CWnd, public ArticleTextOwner {
public:
    ~FakeArticleWindow() override { DestroyWindow(); }

    CArticleDocument* GetArticleDocument() override { return document.get(); }
    CReferenceList* GetOnlineExtras() override { return nullptr; }
    bool IsTallLayout() override { return true; }
    std::unique_ptr<CThumbnail> CreateThumbnail(const CReference& reference) override
    {
        return std::make_unique<PlainThumbnail>(reference);
    }
    void SetArticleCopy(int flag) override { articleCopy = flag; }
    LookupTarget DropTargetAt(CPoint) override { return LookupTarget::None; }
    void LookUpWord(const CString& word) override { words.push_back(word.str()); }
    void DeliverDroppedWord(const DroppedWord& dropped) override
    {
        if (dropped.target == LookupTarget::Dictionary)
            words.push_back(dropped.word.str());
        else if (dropped.target == LookupTarget::Search)
            words.push_back("search:" + dropped.word.str());
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_SHOWITEM) {
            std::unique_ptr<CReference> reference = TakeMessagePayload<VTM_SHOWITEM>(lParam);
            shown.push_back({static_cast<int>(wParam), reference->GetUrl().str()});
            if (onShow)
                onShow();
            return 0;
        }
        if (message == VTM_SHOWTIMEFRAME) {
            std::unique_ptr<CString> text = TakeMessagePayload<VTM_SHOWTIMEFRAME>(lParam);
            timeFrames.push_back(text->str());
            return 0;
        }
        if (message == CArticleTextWin::kSectionShown)
            sections.push_back(static_cast<int>(lParam));
        if (message == WM_PAINT && onPaint)
            onPaint();
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::unique_ptr<CArticleDocument> document;
    CArticleTextWin view;
    int articleCopy = 0;
    std::vector<std::string> words;
    std::vector<std::pair<int, std::string>> shown;
    std::vector<std::string> timeFrames;
    std::vector<int> sections;
    std::function<void()> onShow;
    std::function<void()> onPaint;
};
