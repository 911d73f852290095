#pragma once
// COnlineExtrasWinBase: the article window's Online Extras tab, a list tab
// whose listing the online services make. The online subsystem derives the
// tab that lists an article's extras and registers a maker
// (RegisterOnlineExtrasTab); until then the base stands in with an empty
// list. The article window owns the tab.

#include "article/ArticleListTab.h"

#include <functional>
#include <memory>

class CArticleDocument;
class CReferenceList;

class COnlineExtrasWinBase : public CArticleListTab {
public:
    static constexpr UINT kCloseButtonId = 1;

    COnlineExtrasWinBase() : CArticleListTab(kCloseButtonId) {}

    // Lists the online extras of the article and appends the references of
    // its embedded mini-articles to the list; returns how many it listed.
    virtual int SetArticle(DWORD rin, CReferenceList* list);
    // Prints the listing under the article's first section heading; the
    // base lists nothing and prints nothing.
    virtual void Print(const CArticleDocument& document);
};

using OnlineExtrasTabMaker = std::function<std::unique_ptr<COnlineExtrasWinBase>()>;

// The registered maker's tab, else the base.
std::unique_ptr<COnlineExtrasWinBase> MakeOnlineExtrasTab();
void RegisterOnlineExtrasTab(OnlineExtrasTabMaker maker);
