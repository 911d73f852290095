/*
 * Makes the tab from a registered maker, and falls back to the base when no maker is set or the
 * maker returns null.
 */
#include "article/OnlineExtrasTab.h"

namespace {

OnlineExtrasTabMaker& Maker()
{
    // Built on first use, so registering works even during static initialisation.
    static OnlineExtrasTabMaker maker;
    return maker;
}

} // namespace

int COnlineExtrasWinBase::SetArticle(DWORD, CReferenceList*)
{
    return 0;
}

void COnlineExtrasWinBase::Print(const CArticleDocument&) {}

std::unique_ptr<COnlineExtrasWinBase> MakeOnlineExtrasTab()
{
    if (Maker())
        if (auto tab = Maker()())
            return tab;
    return std::make_unique<COnlineExtrasWinBase>();
}

void RegisterOnlineExtrasTab(OnlineExtrasTabMaker maker)
{
    Maker() = std::move(maker);
}
