/*
 * Puts three factories into the shell's registry. Nothing is built here; each call of a factory
 * makes a new object and passes its ownership on.
 */
#include "search/SearchRegistration.h"

#include "search/rules/CKeywordSearch.h"
#include "search/CSearchTabWin.h"
#include "search/rules/CSubjectIndexSearch.h"

#include "shell/ShellRegistry.h"

void RegisterSearch(ShellRegistry& registry)
{
    registry.subjectIndexSearch = [] { return std::make_unique<CSubjectIndexSearch>(); };
    registry.searchTab = [] { return std::make_unique<CSearchTabWin>(); };
    registry.keywordSearch = [] { return std::make_unique<CKeywordSearch>(); };
}
