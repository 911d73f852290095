/*
 * Decides whether one table entry answers a message or a command; finding the entry, base tables
 * included, is left to whoever holds the map.
 */
#include "platform/ui/MessageMap.h"

#include "platform/ui/Messages.h"

CMessageMap::CMessageMap(const CMessageMap* base, std::initializer_list<Entry> entries)
    : m_base(base), m_entries(entries)
{
}

bool CMessageMap::MatchesMessage(const Entry& entry, Kind kind, UINT message)
{
    // RegisterWindowMessage returns 0 on failure, so an entry that could not register answers
    // nothing.
    return entry.kind == kind && entry.message == message && message != 0;
}

bool CMessageMap::MatchesCommand(const Entry& entry, Kind kind, int code, UINT id, const CCmdTarget& target)
{
    if (entry.kind != kind)
        return false;
    // Notification codes travel in 16 bits (the high word of WM_COMMAND's
    // wParam, the low word of a routed WM_NOTIFY code).
    const bool codeMatches = kind == Kind::UpdateCommand || static_cast<WORD>(entry.code) == static_cast<WORD>(code);
    // Reflected entries carry no id. Otherwise isId, when set, replaces the range, whose ends both
    // count.
    const bool idMatches = kind == Kind::ReflectedCommand || kind == Kind::ReflectedNotify ||
                           (entry.isId ? entry.isId(target, id) : id >= entry.firstId && id <= entry.lastId);
    return codeMatches && idMatches;
}

UINT CMessageMap::RegisteredNumber(const char* name)
{
    return RegisterWindowMessage(name);
}
