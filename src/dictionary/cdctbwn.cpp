/*
 * Carries a word from the entry line, another window or a view to the definition or word list on
 * show. m_state chooses the word, the engine turns it into a file offset, the document moves its
 * cursor there, and ShowView has the view start from that cursor. Both views share the one
 * document this window owns, so the cursor must be placed before a view is shown. The document,
 * the views and the DEFINITIONS button are made only when first needed, hence the tests for null
 * and for a window handle.
 */
#include "dictionary/cdctbwn.h"

#include "dictionary/cdcdefn.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/cdclb.h"
#include "dictionary/rules/cdcsreng.h"
#include "dictionary/rules/DictionaryTabLayout.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "toolkit/ArialFont.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr COLORREF kCream = PALETTERGB(255, 249, 224);
constexpr COLORREF kEntryFrame = PALETTERGB(189, 185, 155);
constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr const char* kRule = "__________________________________________________________";

struct ButtonArt {
    UINT normal;
    UINT pressed;
};
constexpr ButtonArt kGoArt{7287, 7286};
constexpr ButtonArt kCloseArt{7281, 7280};
constexpr ButtonArt kWordListArt{7290, 7289};
constexpr ButtonArt kDefinitionsArt{7284, 7283};

// The keys the tab answers.
constexpr struct {
    UINT virtualKey;
    DictionaryKey key;
} kKeys[] = {
    {VK_RETURN, DictionaryKey::Enter}, {VK_ESCAPE, DictionaryKey::Escape}, {VK_PRIOR, DictionaryKey::PageUp},
    {VK_NEXT, DictionaryKey::PageDown}, {VK_UP, DictionaryKey::Up},        {VK_DOWN, DictionaryKey::Down},
    {VK_HOME, DictionaryKey::Home},    {VK_END, DictionaryKey::End},
};

// Gives 0 for a control without a window, so that the layout can still be worked out.
int WidthOf(const CWnd& window)
{
    if (!window.GetSafeHwnd())
        return 0;
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Width();
}

} // namespace

CDictionaryTabWin::CDictionaryTabWin() = default;

// The views go first, since they hold this window as their owner and reach the document through
// it; the file closes before the document goes.
CDictionaryTabWin::~CDictionaryTabWin()
{
    m_definitionView.reset();
    m_wordListView.reset();
    if (m_document)
        m_document->CloseDefinitionsFile();
    m_document.reset();
    DestroyWindow();
}

BOOL CDictionaryTabWin::Create(POINT point, CWnd* parent)
{
    const CRect rect(point, kDictionaryTabBottomRight);
    return CreatePanel("dictionary", point, rect.Size(), parent, IDW_DICTIONARYTAB);
}

// Null when there is no application object or its engine is of another class; callers then go on
// without an index.
CDictionarySearchEngine* CDictionaryTabWin::Engine() const
{
    CVTApp* app = CVTApp::Get();
    return app ? dynamic_cast<CDictionarySearchEngine*>(app->GetDictionaryEngine()) : nullptr;
}

int CDictionaryTabWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CDictionaryTabWinBase::OnCreate(cs) == -1)
        return -1;
    m_margin = DictionaryTabMargin(GetSystemMetrics(SM_CXSCREEN));
    CreateArialFont(m_labelFont, *this, 8, FW_BOLD);
    CreateArialFont(m_entryFont, *this, 8, FW_BOLD);
    // Tab goes from the entry line to GO and CLOSE (the order they are made
    // in) and then to the view toggle, which the layout keeps at the bottom
    // of the panel's windows.
    m_entryLine.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(m_margin, kDictionaryEntryTop, 150, 85), this,
                       kEntryLineId);
    m_entryLine.SetFonts(&m_entryFont, FALSE);
    m_goButton.CreateAt(kGoId, kDictionaryGoStart, this, kGoArt.normal, kGoArt.pressed);
    m_closeButton.CreateAt(kCloseId, kDictionaryCloseStart, this, kCloseArt.normal, kCloseArt.pressed);
    m_wordListButton.CreateAt(kToggleId, kDictionaryToggleStart, this, kWordListArt.normal, kWordListArt.pressed);
    for (CDibButton* button : {&m_goButton, &m_closeButton, &m_wordListButton})
        button->ModifyStyle(0, WS_TABSTOP);
    // Only files the request; RunCreationLookUp carries it out later, so creating the panel
    // locates no word.
    m_state.AskForCreationLookUp();
    LayoutControls();
    m_entryLine.SetFocusToEdit();
    return 0;
}

void CDictionaryTabWin::LookUpWord(const CString& word)
{
    if (word.IsEmpty())
        return;
    m_state.SetPendingWord(word);
    ShowAndLookUp();
}

void CDictionaryTabWin::ShowAndLookUp()
{
    // Sent, not posted, so the frame is done before the look-up starts. If this shows the panel,
    // the creation look-up may run at once; it sets the pending word aside and puts it back.
    if (CWnd* frame = FrameOf(*this))
        frame->SendMessage(WM_COMMAND, ID_TB_DICTIONARY, 0);
    LookUp();
    if (GetSafeHwnd() && !IsWindowVisible())
        ShowWindow(SW_SHOW);
}

// Made on the first call, so callers get no null, though m_document itself may be null.
CDictionaryDoc* CDictionaryTabWin::GetDocument()
{
    if (!m_document)
        m_document = std::make_unique<CDictionaryDoc>();
    return m_document.get();
}

CString CDictionaryTabWin::GetEntryText() const
{
    CString text;
    m_entryLine.GetEditText(text);
    return text;
}

void CDictionaryTabWin::SetEntryText(const CString& text)
{
    m_entryLine.SetFocusToEdit();
    m_entryLine.ClearText();
    m_entryLine.SetEditText(text);
    m_entryLine.SetSel(0, -1);
}

void CDictionaryTabWin::LookUpFromView(const CString& word)
{
    SetEntryText(word);
    m_state.PickWord(word);
    LookUp();
}

void CDictionaryTabWin::RunCreationLookUp()
{
    // LookUp calls back into this method, so taking the request has to clear it; the nested call
    // then returns here and the recursion ends.
    if (!m_state.TakeCreationLookUp())
        return;
    // With nothing typed: "a", whatever word waits for the look-up after it.
    const CString waiting = m_state.TakePendingWord();
    LookUp();
    // Kept for a LookUp that called this: on a fresh panel, LookUpWord with "cat" first looks up
    // "a" here and then goes on with "cat".
    m_state.SetPendingWord(waiting);
}

void CDictionaryTabWin::LookUp()
{
    RunCreationLookUp();
    const CString word = m_state.LookUp(GetEntryText());
    if (m_entryLine.GetSafeHwnd()) {
        m_entryLine.SetFocusToEdit();
        if (m_state.RememberWord(word))
            m_entryLine.AddString(word);
        m_entryLine.SetEditText(word);
        m_entryLine.SetSel(0, -1);
    }
    // Locate, then show: the view starts from the document's cursor, so the other order would
    // display the preceding word's entry.
    LocateWord();
    ShowView(m_state.Shown());
}

void CDictionaryTabWin::LocateWord()
{
    CWaitCursor wait;
    CDictionarySearchEngine* engine = Engine();
    // Without an engine the document is sent to offset 0, which is also what DictionaryIndexLookUp
    // gives when it finds no entry.
    const DWORD offset = engine ? engine->LookUpWord(m_state.CurrentWord()) : 0;
    GetDocument()->LocateEntry(offset);
}

void CDictionaryTabWin::OnToggleView()
{
    const bool definitions = m_state.Shown() == DictionaryView::Definitions;
    // Read before Toggle moves the state on, from the view still on show. A view that was never
    // made gives an empty headword.
    const CString headword = definitions
        ? (m_definitionView ? m_definitionView->GetDefinitionHeadword() : CString())
        : (m_wordListView ? m_wordListView->GetWordListHeadword() : CString());
    const DictionaryView next = m_state.Toggle(headword);
    if (!headword.IsEmpty())
        GetDocument()->m_currentHeadword = headword;
    LocateWord();
    ShowView(next);
}

LRESULT CDictionaryTabWin::OnSwitchView(WPARAM, LPARAM)
{
    const DictionaryView view = m_state.Reload(GetDocument()->m_currentHeadword);
    LocateWord();
    ShowView(view);
    return 1;
}

template <class View>
View* CDictionaryTabWin::EnsureView(std::unique_ptr<View>& view)
{
    if (!view) {
        view = std::make_unique<View>(*this);
        // A view whose window can't be created is dropped, so the caller gets null and the next
        // call tries again.
        if (!view->Create(this))
            view.reset();
        LayoutControls();
    }
    return view.get();
}

void CDictionaryTabWin::ShowView(DictionaryView view)
{
    m_entryLine.HideList();
    const bool wordList = view == DictionaryView::WordList;
    CDictionaryScrollView* shown = wordList ? static_cast<CDictionaryScrollView*>(EnsureView(m_wordListView))
                                            : static_cast<CDictionaryScrollView*>(EnsureView(m_definitionView));
    CWnd* hidden = wordList ? static_cast<CWnd*>(m_definitionView.get()) : static_cast<CWnd*>(m_wordListView.get());
    if (hidden)
        hidden->ShowWindow(SW_HIDE);
    // Null when the view's window could not be made; the toggle below still changes and offers the
    // way back.
    if (shown) {
        shown->ShowWindow(SW_SHOW);
        shown->ShowFromCursor();
    }
    // The toggle names the other view; DEFINITIONS is made when first offered.
    if (wordList && !m_definitionsButton.GetSafeHwnd()) {
        m_definitionsButton.CreateAt(kToggleId, kDictionaryToggleStart, this, kDefinitionsArt.normal,
                                     kDefinitionsArt.pressed);
        m_definitionsButton.ModifyStyle(0, WS_TABSTOP);
        LayoutControls();
    }
    // Both toggles share one id and one place, so OnToggleView answers either and just one may be
    // visible. WORD LIST exists since OnCreate, DEFINITIONS since the step above.
    CDibButton& offered = wordList ? m_definitionsButton : m_wordListButton;
    CDibButton& withdrawn = wordList ? m_wordListButton : m_definitionsButton;
    if (withdrawn.GetSafeHwnd())
        withdrawn.ShowWindow(SW_HIDE);
    offered.ShowWindow(SW_SHOW);
}

void CDictionaryTabWin::CloseTab()
{
    // Hides the panel without destroying it, so its word and views remain. For a visible panel
    // this brings on OnShowWindow, which closes the dictionary files.
    ShowWindow(SW_HIDE);
    if (CWnd* frame = FrameOf(*this))
        frame->SendMessage(VTM_TABCLOSED, 0, kDictionaryTabKind);
}

void CDictionaryTabWin::Print()
{
    // A panel that was never shown may have no view yet; the creation look-up makes one, so there
    // is something to print.
    RunCreationLookUp();
    if (m_state.Shown() == DictionaryView::Definitions) {
        if (m_definitionView)
            m_definitionView->Print();
    } else if (m_wordListView) {
        m_wordListView->Print();
    }
}

COLORREF CDictionaryTabWin::GetCaptionColor()
{
    return PALETTERGB(80, 40, 68);
}

COLORREF CDictionaryTabWin::GetCaptionTextColor()
{
    return PALETTERGB(255, 255, 255);
}

void CDictionaryTabWin::LayoutControls()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    CRect entry;
    if (m_entryLine.GetSafeHwnd())
        m_entryLine.GetWindowRect(&entry);
    const DictionaryTabLayout layout = LayOutDictionaryTab(client.Width(), client.bottom, m_margin, entry.Height(),
                                                           WidthOf(m_closeButton), WidthOf(m_goButton));
    if (m_entryLine.GetSafeHwnd())
        m_entryLine.MoveWindow(layout.entryLine.left, layout.entryLine.top, layout.entryLine.right,
                               layout.entryLine.bottom);
    for (CWnd* view : {static_cast<CWnd*>(m_definitionView.get()), static_cast<CWnd*>(m_wordListView.get())})
        if (view && view->GetSafeHwnd())
            view->MoveWindow(layout.views.left, layout.views.top, layout.views.right, layout.views.bottom);
    m_closeButton.SetWindowPos(nullptr, layout.close.x, layout.close.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_goButton.SetWindowPos(nullptr, layout.go.x, layout.go.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // SWP_NOZORDER is left out here, unlike for the buttons above: at the bottom of the z-order
    // the toggles stay last in tab order, even after a view has been added.
    for (CDibButton* toggle : {&m_definitionsButton, &m_wordListButton})
        if (toggle->GetSafeHwnd())
            toggle->SetWindowPos(&CWnd::wndBottom, layout.toggle.x, layout.toggle.y, 0, 0, SWP_NOSIZE);
}

void CDictionaryTabWin::OnSize(UINT type, int cx, int cy)
{
    CDictionaryTabWinBase::OnSize(type, cx, cy);
    LayoutControls();
    Invalidate(TRUE);
}

void CDictionaryTabWin::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    CRect client;
    GetClientRect(&client);
    // OnEraseBkgnd paints nothing, so the header and the entry band are filled here; from
    // kDictionaryViewTop down the area is left to the views.
    dc.FillSolidRect(CRect(0, 0, client.right, kDictionaryHeaderHeight), kCream);
    dc.FillSolidRect(CRect(0, kDictionaryHeaderHeight, client.right, kDictionaryViewTop), kCream);
    dc.SetBkColor(kCream);
    if (m_entryLine.GetSafeHwnd()) {
        CRect entry;
        m_entryLine.GetWindowRect(&entry);
        ScreenToClient(&entry);
        // The frame assumes a height of 20, whatever the control's own height. With a top of 30
        // the bottom becomes 50, and widening by 3 makes the rectangle run from 27 to 53.
        entry.bottom = entry.top + 20;
        entry.InflateRect(3, 3);
        CPen frame(PS_SOLID, 1, kEntryFrame);
        CPen white(PS_SOLID, 1, kWhite);
        CPen* previous = dc.SelectObject(&frame);
        dc.MoveTo(entry.left, entry.bottom - 1);
        dc.LineTo(entry.left, entry.top);
        dc.LineTo(entry.right, entry.top);
        dc.LineTo(entry.right, entry.bottom - 1);
        dc.LineTo(entry.left, entry.bottom - 1);
        // White lines just inside the left and top edges and just outside the right and bottom
        // ones make the frame look engraved.
        dc.SelectObject(&white);
        dc.MoveTo(entry.left + 1, entry.bottom - 2);
        dc.LineTo(entry.left + 1, entry.top + 1);
        dc.LineTo(entry.right - 1, entry.top + 1);
        dc.MoveTo(entry.right + 1, entry.top);
        dc.LineTo(entry.right + 1, entry.bottom);
        dc.MoveTo(entry.left, entry.bottom);
        dc.LineTo(entry.right + 1, entry.bottom);
        // The old pen goes back before the two local pens are destroyed, as a pen must not be
        // deleted while selected.
        dc.SelectObject(previous);
    }
    CFont* previousFont = dc.SelectObject(&m_labelFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(PALETTERGB(0, 0, 0));
    dc.TextOut(28, 3, CString("ENTER WORD "));
    dc.TextOut(0, kDictionaryHeaderHeight, CString(kRule));
    dc.SelectObject(previousFont);
}

void CDictionaryTabWin::OnShowWindow(BOOL show, UINT status)
{
    CDictionaryTabWinBase::OnShowWindow(show, status);
    // On the first showing this makes the document and locates a word, so it comes before the
    // tests for closed files.
    if (show)
        RunCreationLookUp();
    CDictionarySearchEngine* engine = Engine();
    if (show) {
        if (m_document && !m_document->IsFileOpen())
            m_document->ReopenDefinitionsFile();
        if (engine && !engine->IsIndexOpen())
            engine->ReopenIndex();
        if (m_entryLine.GetSafeHwnd())
            SetEntryText(m_state.CurrentWord());
    } else {
        // Only the files close; the document, the views and the word stay, ready for the next
        // showing.
        if (m_document && m_document->IsFileOpen())
            m_document->CloseDefinitionsFile();
        if (engine && engine->IsIndexOpen())
            engine->CloseIndex();
    }
}

void CDictionaryTabWin::SendScroll(UINT code)
{
    CWnd* view = m_state.Shown() == DictionaryView::WordList ? static_cast<CWnd*>(m_wordListView.get())
                                                            : static_cast<CWnd*>(m_definitionView.get());
    // Keys travel as the message a scroll bar sends, so the view needs one scrolling path. Without
    // a view the key does nothing.
    if (view && view->GetSafeHwnd())
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0);
}

void CDictionaryTabWin::OnKeyDown(UINT ch, UINT, UINT)
{
    if (!IsWindowVisible())
        return;
    const auto known = std::find_if(std::begin(kKeys), std::end(kKeys), [ch](const auto& k) { return k.virtualKey == ch; });
    if (known == std::end(kKeys))
        return;
    const DictionaryKeyAction action = DictionaryKeyActionOf(known->key);
    switch (action.kind) {
    case DictionaryKeyAction::Kind::LookUp: LookUp(); break;
    case DictionaryKeyAction::Kind::Close: CloseTab(); break;
    case DictionaryKeyAction::Kind::Scroll:
        if (action.clearsEntry)
            m_entryLine.ClearText();
        SendScroll(action.scroll);
        break;
    }
}

// A click on the bare panel gives it the focus, so that keys arrive at OnKeyDown.
void CDictionaryTabWin::OnLButtonDown(UINT, CPoint)
{
    SetFocus();
}

const CMessageMap* CDictionaryTabWin::GetMessageMap() const
{
    using M = CMessageMap;
    // Built once, at the first call; messages it doesn't list are left to the base class's map.
    static const CMessageMap map(CDictionaryTabWinBase::GetMessageMap(), {
        M::Command(kToggleId, &CDictionaryTabWin::OnToggleView),
        M::Command(kGoId, &CDictionaryTabWin::LookUp),
        M::Command(kCloseId, &CDictionaryTabWin::CloseTab),
        M::Message(kDictionarySwitchViewMessage, &CDictionaryTabWin::OnSwitchView),
    });
    return &map;
}
