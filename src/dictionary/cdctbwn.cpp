#include "dictionary/cdctbwn.h"

#include "dictionary/cdcdefn.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/cdclb.h"
#include "dictionary/cdcsreng.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "toolkit/ArialFont.h"
#include "toolkit/palsel.h"

#include <algorithm>

namespace {

constexpr CPoint kTabBottomRight{220, 461};
constexpr int kHeaderHeight = 94;
constexpr int kViewTop = 108;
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
    const CRect rect(point, kTabBottomRight);
    return CreatePanel("dictionary", point, rect.Size(), parent, IDW_DICTIONARYTAB);
}

CDictionarySearchEngine* CDictionaryTabWin::Engine() const
{
    CVTApp* app = CVTApp::Get();
    return app ? dynamic_cast<CDictionarySearchEngine*>(app->GetDictionaryEngine()) : nullptr;
}

int CDictionaryTabWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CDictionaryTabWinBase::OnCreate(cs) == -1)
        return -1;
    if (GetSystemMetrics(SM_CXSCREEN) > 640)
        m_margin = 13;
    CreateArialFont(m_labelFont, *this, 8, FW_BOLD);
    CreateArialFont(m_entryFont, *this, 8, FW_BOLD);
    m_entryLine.Create(WS_CHILD | WS_VISIBLE, CRect(m_margin, 22, 150, 85), this, kEntryLineId);
    m_entryLine.SetFonts(&m_entryFont, FALSE);
    m_goButton.CreateAt(kGoId, CPoint(99, 75), this, kGoArt.normal, kGoArt.pressed);
    m_closeButton.CreateAt(kCloseId, CPoint(11, 79), this, kCloseArt.normal, kCloseArt.pressed);
    m_wordListButton.CreateAt(kToggleId, CPoint(104, 50), this, kWordListArt.normal, kWordListArt.pressed);
    m_creationLookUpPending = true;
    LayoutControls();
    m_entryLine.SetFocusToEdit();
    return 0;
}

BOOL CDictionaryTabWin::IsDictionaryWindow(HWND window)
{
    return IsTabWindow(window);
}

void CDictionaryTabWin::LookUpWord(const CString& word)
{
    if (word.IsEmpty())
        return;
    m_pendingWord = word;
    ShowAndLookUp();
}

void CDictionaryTabWin::ShowAndLookUp()
{
    if (CWnd* frame = GetTopLevelParent(); frame && frame != this)
        frame->SendMessage(WM_COMMAND, ID_TB_DICTIONARY, 0);
    OnLookUp();
    if (GetSafeHwnd() && !IsWindowVisible())
        ShowWindow(SW_SHOW);
}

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
    m_currentWord = word;
    m_pendingWord = word;
    OnLookUp();
}

void CDictionaryTabWin::RunCreationLookUp()
{
    if (!m_creationLookUpPending)
        return;
    m_creationLookUpPending = false;
    // With nothing typed: "a", whatever word waits for the look-up after it.
    const CString waiting = m_pendingWord;
    m_pendingWord.Empty();
    OnLookUp();
    m_pendingWord = waiting;
}

void CDictionaryTabWin::OnLookUp()
{
    RunCreationLookUp();
    if (!m_pendingWord.IsEmpty()) {
        m_currentWord = m_pendingWord;
        m_pendingWord.Empty();
    } else {
        m_currentWord = GetEntryText();
        m_currentWord.TrimLeft();
        m_currentWord.TrimRight();
        if (m_currentWord.IsEmpty())
            m_currentWord = "a";
    }
    m_currentWord = m_currentWord.Left(CDictionaryDoc::kLongestHeadword);
    if (m_entryLine.GetSafeHwnd()) {
        m_entryLine.SetFocusToEdit();
        const bool listed = std::any_of(m_earlierWords.begin(), m_earlierWords.end(),
                                        [this](const CString& word) { return word.CompareNoCase(m_currentWord) == 0; });
        if (!listed) {
            m_earlierWords.push_back(m_currentWord);
            m_entryLine.AddString(m_currentWord);
        }
        m_entryLine.SetEditText(m_currentWord);
        m_entryLine.SetSel(0, -1);
    }
    m_viewMode = WordListShown;
    LocateWord();
    m_skipOnce = true;
    OnToggleView();
}

void CDictionaryTabWin::LocateWord()
{
    CWaitCursor wait;
    CDictionarySearchEngine* engine = Engine();
    const DWORD offset = engine ? engine->LookUpWord(m_currentWord) : 0;
    GetDocument()->LocateEntry(offset);
}

void CDictionaryTabWin::OnToggleView()
{
    m_entryLine.HideList();
    if (!m_skipOnce) {
        const CString headword = m_viewMode == DefinitionsShown
            ? (m_definitionView ? m_definitionView->GetDefinitionHeadword() : CString())
            : (m_wordListView ? m_wordListView->GetWordListHeadword() : CString());
        if (!headword.IsEmpty()) {
            m_currentWord = headword;
            GetDocument()->m_currentHeadword = headword;
        }
        LocateWord();
    } else {
        m_skipOnce = false;
    }
    if (m_viewMode == DefinitionsShown) {
        if (!m_wordListView) {
            m_wordListView = std::make_unique<CDictionaryWordListWin>(*this);
            if (!m_wordListView->Create(this))
                m_wordListView.reset();
            LayoutControls();
        }
        if (m_definitionView)
            m_definitionView->ShowWindow(SW_HIDE);
        if (m_wordListView) {
            m_wordListView->ShowWindow(SW_SHOW);
            m_wordListView->ShowWordList();
        }
        if (!m_definitionsButton.GetSafeHwnd()) {
            m_definitionsButton.CreateAt(kToggleId, CPoint(104, 50), this, kDefinitionsArt.normal,
                                         kDefinitionsArt.pressed);
            LayoutControls();
        }
        m_wordListButton.ShowWindow(SW_HIDE);
        m_definitionsButton.ShowWindow(SW_SHOW);
        m_viewMode = WordListShown;
    } else {
        if (!m_definitionView) {
            m_definitionView = std::make_unique<CDictionaryDefnWin>(*this);
            if (!m_definitionView->Create(this))
                m_definitionView.reset();
            LayoutControls();
        }
        if (m_wordListView)
            m_wordListView->ShowWindow(SW_HIDE);
        if (m_definitionView) {
            m_definitionView->ShowWindow(SW_SHOW);
            m_definitionView->ShowDefinition();
        }
        if (m_definitionsButton.GetSafeHwnd())
            m_definitionsButton.ShowWindow(SW_HIDE);
        m_wordListButton.ShowWindow(SW_SHOW);
        m_viewMode = DefinitionsShown;
    }
}

LRESULT CDictionaryTabWin::OnSwitchView()
{
    m_viewMode = m_viewMode == DefinitionsShown ? WordListShown : DefinitionsShown;
    CDictionaryDoc* doc = GetDocument();
    if (!doc->m_currentHeadword.IsEmpty())
        m_currentWord = doc->m_currentHeadword;
    LocateWord();
    m_skipOnce = true;
    OnToggleView();
    return 1;
}

void CDictionaryTabWin::OnCloseTab()
{
    ShowWindow(SW_HIDE);
    if (CWnd* frame = GetTopLevelParent(); frame && frame != this)
        frame->SendMessage(VTM_TABCLOSED, 0, kDictionaryTabKind);
}

void CDictionaryTabWin::Print()
{
    RunCreationLookUp();
    if (m_viewMode == DefinitionsShown) {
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
    const int width = client.Width();
    const int m = m_margin;
    if (m_entryLine.GetSafeHwnd()) {
        CRect entry;
        m_entryLine.GetWindowRect(&entry);
        m_entryLine.MoveWindow(m, 22, std::max(1, width - 2 * m), entry.Height());
    }
    for (CWnd* view : {static_cast<CWnd*>(m_definitionView.get()), static_cast<CWnd*>(m_wordListView.get())})
        if (view && view->GetSafeHwnd())
            view->MoveWindow(0, kViewTop, client.right, std::max<int>(1, client.bottom - kViewTop));
    const int closeWidth = WidthOf(m_closeButton);
    const int goWidth = WidthOf(m_goButton);
    int x2 = 0;
    if (goWidth + closeWidth + 2 * m > width) {
        m_closeButton.SetWindowPos(nullptr, 1, 78, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        x2 = closeWidth + 1;
    } else {
        m_closeButton.SetWindowPos(nullptr, m, 78, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        x2 = closeWidth + m;
    }
    const int goX = m + goWidth + x2 + 2 < width ? width - goWidth - m + 2 : x2 - 3;
    m_goButton.SetWindowPos(nullptr, goX, 76, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    for (CDibButton* toggle : {&m_definitionsButton, &m_wordListButton})
        if (toggle->GetSafeHwnd())
            toggle->SetWindowPos(&CWnd::wndBottom, width - goWidth - m + 5, 50, 0, 0, SWP_NOSIZE);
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
    dc.FillSolidRect(CRect(0, 0, client.right, kHeaderHeight), kCream);
    dc.FillSolidRect(CRect(0, kHeaderHeight, client.right, kViewTop), kCream);
    dc.SetBkColor(kCream);
    if (m_entryLine.GetSafeHwnd()) {
        CRect entry;
        m_entryLine.GetWindowRect(&entry);
        ScreenToClient(&entry);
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
        dc.SelectObject(&white);
        dc.MoveTo(entry.left + 1, entry.bottom - 2);
        dc.LineTo(entry.left + 1, entry.top + 1);
        dc.LineTo(entry.right - 1, entry.top + 1);
        dc.MoveTo(entry.right + 1, entry.top);
        dc.LineTo(entry.right + 1, entry.bottom);
        dc.MoveTo(entry.left, entry.bottom);
        dc.LineTo(entry.right + 1, entry.bottom);
        dc.SelectObject(previous);
    }
    CFont* previousFont = dc.SelectObject(&m_labelFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(PALETTERGB(0, 0, 0));
    dc.TextOut(28, 3, CString("ENTER WORD "));
    dc.TextOut(0, kHeaderHeight, CString(kRule));
    dc.SelectObject(previousFont);
}

void CDictionaryTabWin::OnShowWindow(BOOL show, UINT status)
{
    CDictionaryTabWinBase::OnShowWindow(show, status);
    if (show)
        RunCreationLookUp();
    CDictionarySearchEngine* engine = Engine();
    if (show) {
        if (m_document && !m_document->IsFileOpen())
            m_document->ReopenDefinitionsFile();
        if (engine && !engine->IsIndexOpen())
            engine->ReopenIndex();
        if (m_entryLine.GetSafeHwnd())
            SetEntryText(m_currentWord);
    } else {
        if (m_document && m_document->IsFileOpen())
            m_document->CloseDefinitionsFile();
        if (engine && engine->IsIndexOpen())
            engine->CloseIndex();
    }
}

void CDictionaryTabWin::SendScroll(UINT code)
{
    CWnd* view = m_viewMode == WordListShown ? static_cast<CWnd*>(m_wordListView.get())
                                             : static_cast<CWnd*>(m_definitionView.get());
    if (view && view->GetSafeHwnd())
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0);
}

void CDictionaryTabWin::OnKeyDown(UINT ch, UINT, UINT)
{
    if (!IsWindowVisible())
        return;
    switch (ch) {
    case VK_RETURN: OnLookUp(); break;
    case VK_ESCAPE: OnCloseTab(); break;
    case VK_PRIOR: m_entryLine.ClearText(); SendScroll(SB_PAGEUP); break;
    case VK_NEXT: m_entryLine.ClearText(); SendScroll(SB_PAGEDOWN); break;
    case VK_UP: m_entryLine.ClearText(); SendScroll(SB_LINEUP); break;
    case VK_DOWN: m_entryLine.ClearText(); SendScroll(SB_LINEDOWN); break;
    case VK_HOME: SendScroll(SB_TOP); break;
    case VK_END: SendScroll(SB_BOTTOM); break;
    default: break;
    }
}

void CDictionaryTabWin::OnLButtonDown(UINT, CPoint)
{
    SetFocus();
}

BOOL CDictionaryTabWin::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kToggleId: OnToggleView(); return TRUE;
    case kGoId: OnLookUp(); return TRUE;
    case kCloseId: OnCloseTab(); return TRUE;
    default: return CDictionaryTabWinBase::OnCommand(wParam, lParam);
    }
}

LRESULT CDictionaryTabWin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kDictionarySwitchViewMessage)
        return OnSwitchView();
    return CDictionaryTabWinBase::WindowProc(message, wParam, lParam);
}
