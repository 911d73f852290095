#pragma once
// CCmdTarget: the base of everything that handles commands (windows and
// the application object), with its handler table and the wait cursor.

#include "platform/core/CObject.h"
#include "platform/ui/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Routes a command through the handler table. `code` is CN_COMMAND (a
    // menu item, accelerator or button click), a control's notification
    // code, CN_UPDATE_COMMAND_UI (extra: the CCmdUI) or MAKELONG(code,
    // WM_NOTIFY) (extra: AFX_NOTIFY). With extra == HandlerProbe() a command
    // is only looked up: TRUE says a handler exists, nothing runs.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra);
    static void* HandlerProbe();

protected:
    // The class's handler table; null for a class without one.
    virtual const CMessageMap* GetMessageMap() const;

    // Runs the table entry of this message kind, if any. TRUE when an entry
    // handled it; *result then holds its answer.
    BOOL DispatchTableMessage(CMessageMap::Kind kind, UINT message, WPARAM wParam, LPARAM lParam,
                              LRESULT* result);
    // Runs the table entry for a command or notification code.
    BOOL DispatchTableCommand(CMessageMap::Kind kind, int code, UINT id, CMessageMap::Call& call);
};
