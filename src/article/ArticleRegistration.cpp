/*
 * Stores, under two window ids, factories that build a new article or table main window each time
 * they are called.
 */
#include "article/ArticleRegistration.h"

#include "article/cartmnwn.h"
#include "article/ctblmnwn.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"

void RegisterArticleViewer(ShellRegistry& registry)
{
    registry.mainWindows[IDW_ARTICLE] = [] { return std::make_unique<CArticleMainWin>(); };
    registry.mainWindows[IDW_TABLE] = [] { return std::make_unique<CTableMainWin>(); };
}
