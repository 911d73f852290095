/*
 * Puts a window around TimeMachineModel: control presses arrive as commands, CommandOf turns each
 * id into an action, the model takes the change and the window shows the model's new state.
 * Choices in the two lists come in as selection notifications and follow the same path. OnFind is
 * where the panel reaches outward: it empties the results view, lets the model search, then posts
 * the history entry and the caption and hands over the references. Creation loads the era file
 * before the controls, because the era list is filled from its tables.
 */
#include "timeline/ctftmach.h"

#include "content/clinkmgr.h"
#include "content/creflst.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "timeline/rules/CTimeFramePositionEntry.h"
#include "timeline/rules/TimeFrameResults.h"
#include "toolkit/ListItemAppend.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

namespace {

constexpr UINT kBackgroundBitmap = 7432;
constexpr int kBackgroundWidth = 640;
// In tenths of a point, the unit CreatePointFont takes: 85 is 8.5 point.
constexpr int kListFontSize = 85;

// The search the model is given at construction. With no application or link manager it leaves
// found as it was, so the caller sees no hits instead of an error.
void SearchKeywords(const CString& query, CReferenceList& found)
{
    const CVTApp* app = CVTApp::Get();
    if (CLinkManager* links = app ? app->GetLinkManager() : nullptr)
        links->SearchKeywords(query, &found);
}

} // namespace

CTimeMachineWin::CTimeMachineWin() : m_model(SearchKeywords) {}

// The window is destroyed here, while the controls and the font are still alive; as members they
// are destroyed only after this body.
CTimeMachineWin::~CTimeMachineWin() { DestroyWindow(); }

BOOL CTimeMachineWin::Create(const RECT& rect, CWnd* parent)
{
    return CWnd::Create(nullptr, "Time_Frame", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent,
                        0);
}

// m_buttons has the order of TimeMachineButtons, so the table index is also the button's index.
// The result is null for an unknown id and for a button not created yet, so callers check it.
CDibButton* CTimeMachineWin::GetButton(UINT id)
{
    const auto buttons = TimeMachineButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].id == id)
            return m_buttons[i].get();
    return nullptr;
}

// A failure to read the era file, or to create a control, returns -1 and with it ends the creation
// of the panel. The message and the disc flag are copied first, so that the creator can still ask
// for them. A missing background picture is tolerated.
int CTimeMachineWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    const CVTApp* app = CVTApp::Get();
    // With no application the path is the bare file name.
    const CString path = (app ? app->GetCDPath(1) : CString()) + "ERASORT.dat";
    const EraFileResult eras = LoadEraSort(path, m_model.Eras());
    if (!eras.read) {
        m_eraFileMessage = eras.message;
        m_eraDiscMissing = eras.discMissing;
        return -1;
    }
    try {
        m_background = std::make_unique<CDib>(kBackgroundBitmap);
    } catch (CException* e) {
        // Without its picture the panel is drawn on its plain colour.
        e->Delete();
    }
    m_font.CreatePointFont(kListFontSize, "Arial");
    for (const TimeMachineDigitPlace& place : TimeMachineDigitPlaces())
        if (!m_digits[static_cast<std::size_t>(place.digit)].Create(place.name, place.rect, this))
            return -1;
    if (!CreateButtons() || !CreateLists())
        return -1;
    // Tab goes through the panel's buttons where it stands in the window.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    // The digits show above the frame pictures laid over them.
    for (CTimeFrameDigitWin& digit : m_digits)
        digit.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RedrawDigits();
    return 0;
}

// Builds the buttons in table order, which GetButton relies on. When one cannot be created, the
// earlier ones stay owned by m_buttons and the panel's creation fails.
BOOL CTimeMachineWin::CreateButtons()
{
    using Start = TimeMachineStart;
    const auto specs = TimeMachineButtons();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const TimeMachineButton& spec = specs[i];
        auto button = std::make_unique<CDibButton>(TRUE);
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | BS_OWNERDRAW;
        // Visibility is settled by the creation style, so the switch below has nothing to do for
        // Hidden and only disables HiddenDisabled.
        if (spec.start != Start::Hidden && spec.start != Start::HiddenDisabled)
            style |= WS_VISIBLE;
        // Tab reaches the buttons that do something, not the frame pictures.
        if (CommandOf(spec.id).action != TimeMachineAction::None)
            style |= WS_TABSTOP;
        // The size of 1 by 1 is a placeholder; SizeToContent replaces it once the bitmaps are
        // loaded.
        if (!button->Create("", style, CRect(spec.at, CSize(1, 1)), this, spec.id))
            return FALSE;
        // A digit's arrow steps once for every press, however quick.
        if (CommandOf(spec.id).action == TimeMachineAction::StepDigit)
            button->SetPressOnDoubleClick(true);
        const auto& b = spec.bitmaps;
        // A missing bitmap leaves a 1 by 1 button that still works.
        if (button->LoadStateBitmaps(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]))
            button->SizeToContent();
        switch (spec.start) {
        case Start::PressedLook: button->SetState(TRUE); break;
        case Start::Checked: button->SetCheck(TRUE); break;
        case Start::Disabled:
        case Start::HiddenDisabled: button->EnableWindow(FALSE); break;
        default: break;
        }
        m_buttons[i] = std::move(button);
    }
    return TRUE;
}

// The lists are created without WS_VISIBLE and stay shut until ToggleList shows them. The labels
// are given a pointer to m_font, so the font must be created before this runs.
BOOL CTimeMachineWin::CreateLists()
{
    const DWORD listStyle = WS_CHILD | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    if (!m_eraList.Create(listStyle, 0, kTimeMachineEraListRect, this, kEraListId))
        return FALSE;
    m_eraList.SetFont(&m_font, FALSE);
    m_eraList.SetFontSize(kListFontSize);
    m_eraList.SetBorderWidth(0);
    FillEraList();
    if (!m_eraLabel.Create(kNoErasName, kTimeMachineEraLabelRect, this, kEraDropId, &m_font))
        return FALSE;
    // The era label starts hidden; SetScaleMode shows it in the modes that ask for it.
    m_eraLabel.ShowWindow(SW_HIDE);
    if (!m_categoryList.Create(listStyle, 0, kTimeMachineCategoryListRect, this, kCategoryListId))
        return FALSE;
    m_categoryList.SetFont(&m_font, FALSE);
    m_categoryList.SetFontSize(kListFontSize);
    m_categoryList.SetBorderWidth(0);
    FillCategoryList();
    return m_categoryLabel.Create(TimeFrameCategoryName(0), kTimeMachineCategoryLabelRect, this, kCategoryLabelId,
                                  &m_font);
}

// The upper bound is included here, so the list gets kOfferedEras + 1 rows, while the category
// loop stops before its bound. The number stored with each row is what OnEraSelected gets back as
// lParam.
void CTimeMachineWin::FillEraList()
{
    for (int era = 0; era <= kOfferedEras; ++era)
        AppendListItem(m_eraList, m_model.EraName(era), static_cast<DWORD>(era));
}

void CTimeMachineWin::FillCategoryList()
{
    for (int category = 0; category < kTimeFrameCategories; ++category)
        AppendListItem(m_categoryList, TimeFrameCategoryName(category), static_cast<DWORD>(category));
}

void CTimeMachineWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_background) {
        CSecondPaletteDC palette(&dc);
        // Centres the picture by its fixed width: a client width of 800 puts its left edge at 80,
        // and a width of 600 puts it at -20, cutting both sides equally.
        m_background->Draw(&dc, (client.Width() - kBackgroundWidth) / 2, client.top);
    } else {
        dc.FillSolidRect(&client, PALETTERGB(80, 40, 68));
    }
    RedrawDigits();
    if (m_eraLabel.GetSafeHwnd())
        m_eraLabel.Invalidate();
    if (m_categoryLabel.GetSafeHwnd())
        m_categoryLabel.Invalidate();
}

// The array must follow the order of m_digits, from millennium to year; the frame 1990 is shown as
// 1, 9, 9, 0.
void CTimeMachineWin::RedrawDigits()
{
    const TimeFrameState& state = m_model.State();
    const int digits[] = {state.millennium, state.century, state.decade, state.year};
    for (std::size_t digit = 0; digit < m_digits.size(); ++digit)
        m_digits[digit].ShowDigit(digits[digit]);
}

void CTimeMachineWin::OnLButtonDown(UINT, CPoint) { CloseLists(); }

// Hides the windows and tells the model as well, so that the next ToggleList starts from closed.
// The handle checks allow a call before the lists exist.
void CTimeMachineWin::CloseLists()
{
    if (m_categoryList.GetSafeHwnd())
        m_categoryList.ShowWindow(SW_HIDE);
    if (m_eraList.GetSafeHwnd())
        m_eraList.ShowWindow(SW_HIDE);
    m_model.CloseLists();
}

// The model decides: true means the list is now open, false that this press closed it. An opened
// list is raised to the top so that it covers the controls it overlaps.
void CTimeMachineWin::ToggleList(TimeMachineModel::List which)
{
    CVTListWnd& list = which == TimeMachineModel::List::Era ? m_eraList : m_categoryList;
    if (!list.GetSafeHwnd())
        return;
    if (!m_model.ToggleList(which)) {
        list.ShowWindow(SW_HIDE);
        return;
    }
    list.ShowWindow(SW_SHOW);
    list.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The controls' ids run from kEraModeId to kCategoryLabelId.
const CMessageMap* CTimeMachineWin::GetMessageMap() const
{
    using M = CMessageMap;
    // Built on the first call and shared by all panels. The category label's id ends the command
    // range, so a press on the label reaches OnControlClicked just as a button press does.
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::CommandRange(kEraModeId, kCategoryLabelId, &CTimeMachineWin::OnControlClicked),
        M::Notify(TVN_SELCHANGED, kEraListId, &CTimeMachineWin::OnEraSelected),
        M::Notify(TVN_SELCHANGED, kCategoryListId, &CTimeMachineWin::OnCategorySelected),
    });
    return &map;
}

// command.value carries the scale, the era side or the digit step, so one case serves several
// buttons. SetScaleMode changes only the controls, which is why each mode change also tells the
// model.
void CTimeMachineWin::OnControlClicked(UINT id)
{
    using A = TimeMachineAction;
    const TimeMachineCommand command = CommandOf(id);
    switch (command.action) {
    case A::EraMode:
        SetScaleMode(kEraModeScale);
        m_model.ChooseEraMode();
        break;
    case A::ToggleCategoryList: ToggleList(TimeMachineModel::List::Category); break;
    case A::ToggleEraList: ToggleList(TimeMachineModel::List::Era); break;
    case A::Find: OnFind(); break;
    case A::Scale:
        SetScaleMode(command.value);
        m_model.ChooseScale(command.value);
        RedrawDigits();
        break;
    case A::Anno:
        m_model.ChooseAnno(command.value);
        ShowAnno();
        break;
    case A::StepDigit:
        m_model.StepDigit(command.value);
        RedrawDigits();
        break;
    case A::None: break;
    }
}

// Keeps the two buttons a pair with exactly one checked: an anno of 1 checks the A.D. button, and
// every other value checks the B.C. button.
void CTimeMachineWin::ShowAnno()
{
    CloseLists();
    const bool ad = m_model.State().anno == 1;
    if (CDibButton* button = GetButton(kAnnoDominiId))
        button->SetCheck(ad);
    if (CDibButton* button = GetButton(kBeforeChristId))
        button->SetCheck(!ad);
}

// Changes what is shown, enabled and checked, but not the mode held by the model; callers set that
// themselves. Open lists are closed first, since the label they belong to may be about to
// disappear.
void CTimeMachineWin::SetScaleMode(int mode)
{
    CloseLists();
    const TimeMachineControlStates states = ControlsForMode(mode);
    for (const TimeMachineButtonState& state : states.buttons) {
        CDibButton* button = GetButton(state.id);
        if (!button)
            continue;
        // An unset value means that the mode leaves this property of the button as it is.
        if (state.shown)
            button->ShowWindow(*state.shown ? SW_SHOW : SW_HIDE);
        if (state.enabled)
            button->EnableWindow(*state.enabled);
        if (state.checked) {
            // Clears the pressed look some buttons are created with, so that afterwards only the
            // check mark tells which one is chosen.
            button->SetState(FALSE);
            button->SetCheck(*state.checked);
        }
    }
    auto showLabel = [](CTimeFrameChoiceWnd& label, bool on) {
        if (!label.GetSafeHwnd())
            return;
        label.ShowWindow(on ? SW_SHOW : SW_HIDE);
        label.EnableWindow(on);
        if (on)
            label.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    };
    showLabel(m_eraLabel, states.eraLabel);
    showLabel(m_categoryLabel, states.categoryLabel);
    for (CTimeFrameDigitWin& digit : m_digits)
        if (digit.GetSafeHwnd())
            digit.ShowWindow(states.digits ? SW_SHOW : SW_HIDE);
}

// The row's lParam is the era number stored by FillEraList. A notification without a new item is
// ignored and leaves the list open.
void CTimeMachineWin::OnEraSelected(NMHDR* header, LRESULT*)
{
    const auto& record = *reinterpret_cast<const NM_TREEVIEW*>(header);
    if (!record.itemNew.hItem)
        return;
    CloseLists();
    if (m_model.ChooseEra(static_cast<int>(record.itemNew.lParam)))
        ShowLabels();
}

// Unlike the era list, this one closes even when the notification names no item. The labels change
// only if the model accepts the category.
void CTimeMachineWin::OnCategorySelected(NMHDR* header, LRESULT*)
{
    const auto& record = *reinterpret_cast<const NM_TREEVIEW*>(header);
    CloseLists();
    if (record.itemNew.hItem && m_model.ChooseCategory(static_cast<int>(record.itemNew.lParam)))
        ShowLabels();
}

void CTimeMachineWin::ShowLabels()
{
    const TimeFrameState& state = m_model.State();
    if (m_eraLabel.GetSafeHwnd()) {
        m_eraLabel.SetText(m_model.EraName(state.eraIndex));
        m_eraLabel.Invalidate();
    }
    if (m_categoryLabel.GetSafeHwnd()) {
        m_categoryLabel.SetText(TimeFrameCategoryName(state.category));
        m_categoryLabel.Invalidate();
    }
}

// The model is set first, because the calls after it read the mode, the era side, the label texts
// and the digits from it. No search is run.
void CTimeMachineWin::SetState(const TimeFrameState& state)
{
    m_model.SetState(state);
    SetScaleMode(m_model.Mode());
    ShowAnno();
    ShowLabels();
    RedrawDigits();
}

// The entry holds its own copy of the state, so later changes on the panel do not alter it.
// Without a frame window nothing is posted.
void CTimeMachineWin::RecordPosition()
{
    if (CWnd* frame = FrameOf(*this))
        PostOwnedMessage<VTM_PUSHHISTORY>(frame, 0, std::make_unique<CTimeFramePositionEntry>(m_model.State()));
}

// Goes to the application's main window, with a copy of the title because a posted message is
// handled only later.
void CTimeMachineWin::PostCaption() const
{
    if (CWnd* main = AfxGetMainWnd())
        PostOwnedMessage<VTM_SETCAPTION>(main, 0, std::make_unique<CString>(m_model.DisplayTitle()));
}

void CTimeMachineWin::OnFind()
{
    // Cleared before the search, so the view stays empty when Find answers false; in that case no
    // history entry or caption is posted either.
    if (m_results)
        m_results->ClearForQuery();
    CWaitCursor wait;
    CReferenceList found;
    if (!m_model.Find(found))
        return;
    RecordPosition();
    PostCaption();
    if (m_results)
        m_results->ShowReferences(found);
}

// ApplyCode answers with a mode only when the controls have to switch. The controls are brought up
// to date before OnFind, so they already show the frame while the search runs. An empty code
// leaves the digits and the A.D. and B.C. buttons untouched, but still runs a search.
void CTimeMachineWin::ApplyTimeFrameCode(const CString& code)
{
    if (const std::optional<int> mode = m_model.ApplyCode(code))
        SetScaleMode(*mode);
    if (!code.IsEmpty()) {
        ShowAnno();
        RedrawDigits();
        Invalidate(TRUE);
    }
    OnFind();
}
