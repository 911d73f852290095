#pragma once
// CRichEditCtrl: a read-only display of formatted text, fed with
// StreamIn: RTF (SF_RTF, read by RtfReader.h) or plain text (SF_TEXT),
// replacing the whole text or, with SFF_SELECTION, the selection. The
// user can select and copy its text; typing and pasting are refused.
// Positions count a paragraph end as one character; the window text is
// the plain text with CR LF between paragraphs.
//
// The owner hears of EN_SETFOCUS and EN_KILLFOCUS always, and as the
// event mask (EM_SETEVENTMASK) asks of EN_CHANGE (ENM_CHANGE), EN_VSCROLL
// and EN_HSCROLL (ENM_SCROLL), EN_SELCHANGE (ENM_SELCHANGE, WM_NOTIFY)
// and EN_REQUESTRESIZE (ENM_REQUESTRESIZE, WM_NOTIFY with the size the
// text needs at the control's width). The background is the window
// colour until EM_SETBKGNDCOLOR sets one. The control's own scroll
// state (in pixels) follows the text; WM_VSCROLL and WM_HSCROLL scroll it.

#include "platform/ui/CWnd.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/EditorMouse.h"
#include "platform/ui/RichEditDefs.h"

#include <memory>

class RichTextView;

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl();
    ~CRichEditCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Reads the stream to its end (or the callback's error, kept in
    // dwError); returns the characters the text then holds from the stream.
    long StreamIn(int format, EDITSTREAM& stream);
    COLORREF SetBackgroundColor(BOOL systemColour, COLORREF colour);
    DWORD SetEventMask(DWORD mask);
    void LimitText(long maxChars = 0);
    long GetLimitText() const;
    void GetSel(long& start, long& end) const;
    void SetSel(long start, long end);
    CString GetSelText() const;
    // The attributes that hold for the whole selection (CFM_* bits).
    DWORD GetSelectionCharFormat(CHARFORMAT& format) const;
    DWORD GetParaFormat(PARAFORMAT& format) const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    int GetLineCount() const;
    int GetFirstVisibleLine() const;
    long GetTextLength() const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT ReadStream(int format, EDITSTREAM* stream);
    void OnContentChanged();
    void OnSelectionChanged();
    void SendResizeRequest();
    void OnCharacter(unsigned char ch);

    // RichEditMessages.cpp: the window procedure and its handlers.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CreateView(WPARAM wParam, LPARAM lParam);
    void SetPlainText(LPCTSTR text);
    LRESULT ChangeFont(WPARAM wParam, LPARAM lParam);
    void OnFocus(bool focused);
    LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void ScrollByWheel(short delta);
    void ScrollByBar(int bar, WPARAM wParam);
    LRESULT SetBackgroundByMessage(bool systemColour, COLORREF colour);
    LRESULT AnswerGetSel(WPARAM startOut, LPARAM endOut) const;
    void CopySelectionOut(CHARRANGE* range) const;
    void SelectRange(const CHARRANGE* range);
    LRESULT CopyCharFormatOut(CHARFORMAT* format) const;
    LRESULT CopyParaFormatOut(PARAFORMAT* format) const;
    void RecordReadOnly(bool readOnly);

    std::unique_ptr<RichTextView> m_view;
    EditorMouse m_mouse;
    DWORD m_eventMask = 0;
    long m_limit = 32767;
};
