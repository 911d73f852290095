#pragma once
// CMessageMap: the small per-class handler table for what the virtual
// handlers of CWnd do not cover: private messages (WM_USER and above),
// registered messages, commands, control notifications (also reflected
// back to the control that sent them), WM_NOTIFY and command update.
//
// A class lists its entries once and chains to its base class's table:
//
//   const CMessageMap* CMyWnd::GetMessageMap() const
//   {
//       using M = CMessageMap;
//       static const CMessageMap map(CWnd::GetMessageMap(), {
//           M::Message(WM_USER + 1, &CMyWnd::OnShowItem),
//           M::Registered("VTUpdateFlagFile", &CMyWnd::OnFlagFile),
//           M::Command(ID_EDIT_COPY, &CMyWnd::OnEditCopy),
//           M::UpdateCommand(ID_EDIT_COPY, &CMyWnd::OnUpdateEditCopy),
//       });
//       return &map;
//   }
//
// The first entry that matches, from the most derived table on, handles
// the message; a handler is only called on an object of its own class.

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTypes.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CCmdTarget;
class CCmdUI;

// The extra data of a routed WM_NOTIFY (OnCmdMsg with code
// MAKELONG(notification code, WM_NOTIFY)).
struct AFX_NOTIFY {
    LRESULT* pResult = nullptr;
    NMHDR* pNMHDR = nullptr;
};

class CMessageMap {
public:
    enum class Kind {
        Message,          // a message number (private or registered)
        ReflectedMessage, // a message the parent reflected back to this control
        Command,          // WM_COMMAND: code 0 (menu, accelerator, BN_CLICKED) or a control's code
        ReflectedCommand, // a control notification reflected back to the control
        Notify,           // WM_NOTIFY from a child
        ReflectedNotify,  // WM_NOTIFY reflected back to the control
        UpdateCommand,    // command update (CCmdUI)
    };

    // What a handler is called with. `handled` starts TRUE; handlers that may
    // pass the message on (the Ex forms) set it.
    struct Call {
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        UINT id = 0;
        NMHDR* header = nullptr;
        CCmdUI* cmdUI = nullptr;
        LRESULT result = 0;
        BOOL handled = TRUE;
    };
    using Handler = std::function<void(CCmdTarget&, Call&)>;

    struct Entry {
        Kind kind = Kind::Message;
        UINT message = 0; // Message kinds
        int code = 0;     // Command and Notify kinds: the notification code
        UINT firstId = 0; // Command, Notify and UpdateCommand kinds
        UINT lastId = 0;
        Handler handler;
        // Set for a control whose id the window keeps (ControlOf): the entry
        // answers that id alone, whatever firstId and lastId say.
        std::function<bool(const CCmdTarget&, UINT id)> isId = nullptr;
    };

    CMessageMap(const CMessageMap* base, std::initializer_list<Entry> entries);

    const CMessageMap* Base() const { return m_base; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Whether an entry answers this message, or this code and control id
    // on `target`.
    static bool MatchesMessage(const Entry& entry, Kind kind, UINT message);
    static bool MatchesCommand(const Entry& entry, Kind kind, int code, UINT id, const CCmdTarget& target);

    // A private or registered message: LRESULT Handler(WPARAM, LPARAM).
    template <class C>
    static Entry Message(UINT message, LRESULT (C::*fn)(WPARAM, LPARAM))
    {
        return {Kind::Message, message, 0, 0, 0, Bind<C>([fn](C& t, Call& c) { c.result = (t.*fn)(c.wParam, c.lParam); })};
    }
    // A message registered under `name` (RegisterWindowMessage).
    template <class C>
    static Entry Registered(const char* name, LRESULT (C::*fn)(WPARAM, LPARAM))
    {
        return Message(RegisteredNumber(name), fn);
    }
    // A message the parent reflects to its child control (WM_DRAWITEM,
    // WM_CTLCOLOR..., WM_HSCROLL of a scroll-bar control ...).
    template <class C>
    static Entry ReflectedMessage(UINT message, LRESULT (C::*fn)(WPARAM, LPARAM))
    {
        Entry e = Message(message, fn);
        e.kind = Kind::ReflectedMessage;
        return e;
    }

    // WM_COMMAND with code 0: a menu item, an accelerator or a button click.
    template <class C>
    static Entry Command(UINT id, void (C::*fn)())
    {
        return Control(CN_COMMAND, id, fn);
    }
    template <class C>
    static Entry CommandRange(UINT firstId, UINT lastId, void (C::*fn)(UINT))
    {
        return {Kind::Command, 0, CN_COMMAND, firstId, lastId, Bind<C>([fn](C& t, Call& c) { (t.*fn)(c.id); })};
    }
    // WM_COMMAND with a control's notification code.
    template <class C>
    static Entry Control(int code, UINT id, void (C::*fn)())
    {
        return {Kind::Command, 0, code, id, id, Bind<C>([fn](C& t, Call&) { (t.*fn)(); })};
    }
    // WM_COMMAND with a control's code from the control whose id the window
    // keeps in the member `id`: for a window whose owner chooses the id.
    template <class C>
    static Entry ControlOf(int code, UINT C::*id, void (C::*fn)())
    {
        Entry e = Control(code, 0, fn);
        e.isId = [id](const CCmdTarget& target, UINT candidate) {
            const C* object = dynamic_cast<const C*>(&target);
            return object && object->*id == candidate;
        };
        return e;
    }
    template <class C>
    static Entry ControlRange(int code, UINT firstId, UINT lastId, void (C::*fn)(UINT))
    {
        return {Kind::Command, 0, code, firstId, lastId, Bind<C>([fn](C& t, Call& c) { (t.*fn)(c.id); })};
    }
    // A notification the control handles itself; the parent no longer sees it.
    template <class C>
    static Entry ReflectedControl(int code, void (C::*fn)())
    {
        return {Kind::ReflectedCommand, 0, code, 0, 0, Bind<C>([fn](C& t, Call&) { (t.*fn)(); })};
    }

    // WM_NOTIFY from the child with control id `id`.
    template <class C>
    static Entry Notify(UINT code, UINT id, void (C::*fn)(NMHDR*, LRESULT*))
    {
        return {Kind::Notify, 0, static_cast<int>(code), id, id,
                Bind<C>([fn](C& t, Call& c) { (t.*fn)(c.header, &c.result); })};
    }
    template <class C>
    static Entry ReflectedNotify(UINT code, void (C::*fn)(NMHDR*, LRESULT*))
    {
        return {Kind::ReflectedNotify, 0, static_cast<int>(code), 0, 0,
                Bind<C>([fn](C& t, Call& c) { (t.*fn)(c.header, &c.result); })};
    }

    // Command update: asked before a menu opens and on idle.
    template <class C>
    static Entry UpdateCommand(UINT id, void (C::*fn)(CCmdUI*))
    {
        return UpdateCommandRange(id, id, fn);
    }
    template <class C>
    static Entry UpdateCommandRange(UINT firstId, UINT lastId, void (C::*fn)(CCmdUI*))
    {
        return {Kind::UpdateCommand, 0, 0, firstId, lastId, Bind<C>([fn](C& t, Call& c) { (t.*fn)(c.cmdUI); })};
    }

private:
    static UINT RegisteredNumber(const char* name);

    // Calls `fn` when the target is of class C; other targets are left alone
    // and the entry counts as not handling the message.
    template <class C, class F>
    static Handler Bind(F fn)
    {
        return [fn](CCmdTarget& target, Call& call) {
            if (C* object = dynamic_cast<C*>(&target))
                fn(*object, call);
            else
                call.handled = FALSE;
        };
    }

    const CMessageMap* m_base;
    std::vector<Entry> m_entries;
};
