#pragma once
// The article main window's surroundings in tests: a loader of the articles
// a test placed in VT.DAT, a frame that keeps the Go Back entries and
// records what is posted to it, and the window's opening and closing.

#include "TempAnnotations.h"
#include "article/rules/ArticleLoader.h"
#include "content/cartdoc.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWnd.h"
#include "shell/ShellRegistry.h"
#include "shell/rules/ShellIds.h"
#include "shell/rules/cwayback.h"
#include "toolkit/OwnedMessages.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Loads the articles the test placed in VT.DAT, by number; every other
// number fails to load.
class FixtureLoader : public ArticleLoader {
public:
    BOOL LoadArticle(CArticleDocument& document, std::unique_ptr<CReference> reference) override
    {
        loads.push_back(reference->GetRin());
        const auto found = blocks.find(reference->GetRin());
        if (found == blocks.end()) {
            document.LoadArticle(nullptr);
            return FALSE;
        }
        reference->SetLocation(reference->GetRin(), found->second.first, found->second.second);
        return document.LoadArticle(std::move(reference));
    }
    std::unique_ptr<CReference> CreateReference(DWORD rin) override
    {
        auto reference = std::make_unique<CReference>();
        reference->SetLocation(rin, 0, 0);
        reference->SetType(MEDIA_ARTICLE);
        return reference;
    }

    std::map<DWORD, std::pair<DWORD, DWORD>> blocks; // first block, block count
    std::vector<DWORD> loads;
};

// The media request the article window makes, as the shell's registry
// hands it over (the media viewers register the real entry): what it was
// made from. Registered for the test's length.
class RecordedMediaEntry : public CHistoryItem {
public:
    RecordedMediaEntry(const CReference& item, const CReferenceList* list, int selectedValue)
        : reference(item.Clone()), selected(selectedValue)
    {
        if (list)
            list->AppendCopiesTo(&media);
    }
    std::unique_ptr<CHistoryItem> Clone() const override
    {
        return std::make_unique<RecordedMediaEntry>(*reference, &media, selected);
    }

    std::unique_ptr<CReference> reference;
    CReferenceList media;
    int selected;
};

struct RecordedMediaEntries {
    RecordedMediaEntries()
    {
        TheShellRegistry().mediaEntry = [](const CReference& item, const CReferenceList* list, int selected) {
            return std::unique_ptr<CHistoryItem>(std::make_unique<RecordedMediaEntry>(item, list, selected));
        };
    }
    ~RecordedMediaEntries() { TheShellRegistry().mediaEntry = nullptr; }
};

// The frame: it keeps the Go Back entries and records what is posted to it.
class FakeFrame : public CWnd {
public:
    ~FakeFrame() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case VTM_PUSHHISTORY: history.push_back(TakeMessagePayload<VTM_PUSHHISTORY>(lParam)); return 0;
        case VTM_SETCAPTION: {
            std::unique_ptr<CString> caption = TakeMessagePayload<VTM_SETCAPTION>(lParam);
            captions.push_back(caption->str());
            return 0;
        }
        case VTM_SHOWITEM:
            // The table window is handed a share of the article window's
            // document; every other window a reference. The frame takes both.
            if (wParam == IDW_TABLE) {
                std::unique_ptr<SharedArticleDocument> share = TakeMessagePayload<VTM_SHOWITEM, IDW_TABLE>(lParam);
                tables.push_back({static_cast<int>(wParam), share ? share->document : nullptr});
            } else {
                std::unique_ptr<CReference> reference = TakeMessagePayload<VTM_SHOWITEM>(lParam);
                shown.push_back({static_cast<int>(wParam), reference->GetRin(), reference->GetUrl().str(),
                                 reference->GetTitle().str()});
            }
            return 0;
        case VTM_SHOWMEDIA: media.push_back(TakeMessagePayload<VTM_SHOWMEDIA>(lParam)); return 0;
        case VTM_SEARCHTABAGAIN:
            ++searchTabAgain;
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const auto& entry : history)
            titles.push_back(entry->GetTitle().str());
        return titles;
    }

    std::vector<std::unique_ptr<CHistoryItem>> history;
    std::vector<std::string> captions;
    std::vector<std::pair<int, std::shared_ptr<CArticleDocument>>> tables;
    struct Shown {
        int window;
        DWORD rin;
        std::string url;
        std::string title;
    };
    std::vector<Shown> shown;
    std::vector<std::unique_ptr<CHistoryItem>> media;
    int searchTabAgain = 0;
};

// The frame, and over it the article window with the loader, shown as the
// program shows it.
template <class Window>
std::unique_ptr<Window> OpenArticleWindow(FakeFrame& frame, ArticleLoader* loader)
{
    const CRect rect(0, 0, 900, 600);
    if (!frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, rect, nullptr, 0))
        return nullptr;
    auto window = std::make_unique<Window>(std::unique_ptr<ArticleLoader>(loader));
    if (!window->CreateMainWin(rect, &frame))
        return nullptr;
    window->ShowWindow(SW_SHOW);
    uitest::ProcessMessages();
    return window;
}

template <class Window>
void CloseArticleWindow(FakeFrame& frame, std::unique_ptr<Window>& window)
{
    window.reset();
    frame.DestroyWindow();
    uitest::ProcessMessages();
    uitest::DiscardPendingMessages();
}
