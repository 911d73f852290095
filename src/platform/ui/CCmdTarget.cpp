/*
 * Finds the handler-table entries for a message or command and runs them, from the most derived
 * class's table down to its bases. OnCmdMsg sorts a command by its code into an update, a
 * notification or a plain command, and each kind reaches RunEntries through DispatchTableCommand.
 * The arguments and the handler's answer travel in one CMessageMap::Call. A lookup with
 * HandlerProbe() takes the HasEntry path instead, which matches entries without running them.
 */
#include "platform/ui/CCmdTarget.h"

#include "platform/ui/Cursors.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

using Kind = CMessageMap::Kind;

// Runs every matching entry, most derived table first, until one handles
// the call.
template <class Matches>
BOOL RunEntries(CCmdTarget& target, const CMessageMap* map, CMessageMap::Call& call, Matches matches)
{
    for (; map; map = map->Base()) {
        for (const CMessageMap::Entry& entry : map->Entries()) {
            if (!matches(entry))
                continue;
            // Set again before each handler: one that clears it declines the call, and the search
            // goes on with the next matching entry, in this table or a base's.
            call.handled = TRUE;
            entry.handler(target, call);
            if (call.handled)
                return TRUE;
        }
    }
    return FALSE;
}

bool HasEntry(const CCmdTarget& target, const CMessageMap* map, Kind kind, int code, UINT id)
{
    for (; map; map = map->Base())
        for (const CMessageMap::Entry& entry : map->Entries())
            if (CMessageMap::MatchesCommand(entry, kind, code, id, target))
                return true;
    return false;
}

} // namespace

const CMessageMap* CCmdTarget::GetMessageMap() const
{
    return nullptr;
}

void* CCmdTarget::HandlerProbe()
{
    // Only the address matters: as a static object it differs from any CCmdUI or AFX_NOTIFY passed
    // as extra.
    static int probe;
    return &probe;
}

BOOL CCmdTarget::DispatchTableMessage(Kind kind, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    CMessageMap::Call call;
    call.wParam = wParam;
    call.lParam = lParam;
    const BOOL handled = RunEntries(*this, GetMessageMap(), call, [&](const CMessageMap::Entry& entry) {
        return CMessageMap::MatchesMessage(entry, kind, message);
    });
    if (handled && result)
        *result = call.result;
    return handled;
}

BOOL CCmdTarget::DispatchTableCommand(Kind kind, int code, UINT id, CMessageMap::Call& call)
{
    call.id = id;
    return RunEntries(*this, GetMessageMap(), call, [&](const CMessageMap::Entry& entry) {
        return CMessageMap::MatchesCommand(entry, kind, code, id, *this);
    });
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra)
{
    CMessageMap::Call call;
    if (code == CN_UPDATE_COMMAND_UI) {
        call.cmdUI = static_cast<CCmdUI*>(extra);
        return DispatchTableCommand(Kind::UpdateCommand, 0, id, call);
    }
    // MAKELONG(5, WM_NOTIFY) carries WM_NOTIFY in the high word and the notification code 5 in the
    // low word.
    if (HIWORD(static_cast<DWORD>(code)) == WM_NOTIFY) {
        auto* notify = static_cast<AFX_NOTIFY*>(extra);
        call.header = notify ? notify->pNMHDR : nullptr;
        if (!DispatchTableCommand(Kind::Notify, LOWORD(static_cast<DWORD>(code)), id, call))
            return FALSE;
        if (notify && notify->pResult)
            *notify->pResult = call.result;
        return TRUE;
    }
    if (extra == HandlerProbe())
        return HasEntry(*this, GetMessageMap(), Kind::Command, code, id) ? TRUE : FALSE;
    return DispatchTableCommand(Kind::Command, code, id, call);
}
