#pragma once
// The small windows of the browser's panel:
// - CZozuZavadavChoiceWnd: a caption ("Content", "Category"), a tab stop,
//   that posts WM_COMMAND (its own id, 0) to its parent when clicked (the
//   browser does the same for Space, Enter and Alt+Down); setting its text
//   does not repaint it (the browser's paint redraws both captions).
// - CZozuZavadavEditListSearch: the find list's edit line; after its own
//   handling every key goes on to the parent as WM_KEYDOWN (key, 0).
// - CZozuZavadavBackdropWnd: the strip under the find list that carries
//   its close button, filled with entry 45 of the application palette.

#include "platform/core/CString.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"

class CZozuZavadavChoiceWnd : public CWnd {
public:
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    void SetText(const char* text) { m_text = text; }
    void SetText(const CString& text) { m_text = text; }
    const CString& GetText() const { return m_text; }
    // The font the caption is drawn in (the browser's 8.5-point Arial);
    // not owned.
    void SetCaptionFont(CFont* font) { m_font = font; }

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // The focus is marked round the caption's text while the caption has it.
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    CString m_text;
    CFont* m_font = nullptr;
};

class CZozuZavadavEditListSearch : public CEdit {
protected:
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
};

class CZozuZavadavBackdropWnd : public CWnd {
public:
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

protected:
    void OnPaint() override;
};
