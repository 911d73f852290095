/*
 * Gives the shell's registry two factories; each call makes a new object and passes its ownership
 * to the caller.
 */
#include "dictionary/DictionaryRegistration.h"

#include "dictionary/rules/cdcsreng.h"
#include "dictionary/cdctbwn.h"
#include "shell/ShellRegistry.h"

void RegisterDictionary(ShellRegistry& registry)
{
    registry.dictionaryTab = [] { return std::make_unique<CDictionaryTabWin>(); };
    registry.dictionaryEngine = [] { return std::make_unique<CDictionarySearchEngine>(); };
}
