#include "search/SearchRegistration.h"

#include "search/CKeywordSearch.h"
#include "search/CSubjectIndexSearch.h"

#include "shell/ShellRegistry.h"

void RegisterSearch(ShellRegistry& registry)
{
    registry.subjectIndexSearch = [] { return std::make_unique<CSubjectIndexSearch>(); };
    registry.keywordSearch = [] { return std::make_unique<CKeywordSearch>(); };
}
