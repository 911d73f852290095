#include "timeline/ctftmach.h"

#include "content/clinkmgr.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "timeline/CTimeFramePositionEntry.h"
#include "timeline/TimeFrameResults.h"
#include "toolkit/ListItemAppend.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

namespace {

constexpr UINT kBackgroundBitmap = 7432;
constexpr int kBackgroundWidth = 640;
constexpr int kListFontSize = 85;
constexpr const char* kNoEras = "No ERAs";

constexpr UINT kPictureLeftId = 19028;  // beside the digits, lit in the scale modes
constexpr UINT kPictureRightId = 19029; // beside the category, lit in the scale modes
constexpr UINT kPictureEraId = 19030;   // beside the era, lit in era mode
constexpr UINT kPictureEraListId = 19019;
constexpr UINT kPictureEraModeId = 19020; // shown once era mode is chosen
constexpr UINT kFirstDigitFrameId = 19024;

// The four digits: millennium, century, decade, year.
constexpr int kMillennium = 0;
constexpr int kCentury = 1;
constexpr int kDecade = 2;
constexpr int kYear = 3;

enum class Start { Enabled, PressedLook, Checked, Unchecked, Disabled, HiddenDisabled, Shown, Hidden };

struct ButtonSpec {
    UINT id;
    POINT at;
    std::array<UINT, 8> bitmaps;
    Start start;
};

// The panel's buttons in the order they are made; pictures have no command.
constexpr ButtonSpec kButtons[] = {
    {CTimeMachineWin::kFindId, {293, 15}, {7413, 7412, 0, 7414}, Start::Enabled},
    {CTimeMachineWin::kYearId, {58, 75}, {7424, 7424, 0, 0, 7425, 7424}, Start::PressedLook},
    {CTimeMachineWin::kDecadeId, {89, 75}, {7408, 7408, 0, 0, 7409, 7408}, Start::Checked},
    {CTimeMachineWin::kCenturyId, {134, 75}, {7406, 7406, 0, 0, 7407, 7406}, Start::Unchecked},
    {CTimeMachineWin::kMillenniumId, {185, 75}, {7417, 7417, 0, 0, 7418, 7417}, Start::Unchecked},
    {CTimeMachineWin::kEraModeId, {258, 75}, {7422, 7422, 0, 0, 7423, 7422}, Start::PressedLook},
    {CTimeMachineWin::kAnnoDominiId, {229, 31}, {7398, 7398, 0, 7398, 7399, 7398, 0, 7398}, Start::Checked},
    {CTimeMachineWin::kBeforeChristId, {133, 31}, {7401, 7401, 0, 7401, 7402, 7401, 0, 7401}, Start::Unchecked},
    {CTimeMachineWin::kMillenniumStepId, {160, 44}, {7420, 0, 0, 7421}, Start::Enabled},
    {CTimeMachineWin::kMillenniumStepId + 1, {177, 44}, {7420, 0, 0, 7421}, Start::Enabled},
    {CTimeMachineWin::kMillenniumStepId + 2, {194, 44}, {7420, 0, 0, 7421}, Start::Enabled},
    {CTimeMachineWin::kYearStepId, {211, 44}, {7420, 0, 0, 7421}, Start::Disabled},
    {CTimeMachineWin::kEraDropId, {562, 74}, {7397}, Start::HiddenDisabled},
    {CTimeMachineWin::kCategoryDropId, {522, 32}, {7397}, Start::Enabled},
    {kPictureLeftId, {18, 33}, {7426, 0, 0, 7427}, Start::Enabled},
    {kPictureRightId, {550, 31}, {7404, 0, 0, 7405}, Start::Enabled},
    {kPictureEraId, {592, 72}, {7411, 0, 0, 7410}, Start::Disabled},
    {kPictureEraListId, {332, 65}, {7416}, Start::Shown},
    {kPictureEraModeId, {372, 23}, {7415}, Start::Hidden},
    {kFirstDigitFrameId, {211, 28}, {7428, 0, 0, 7419}, Start::Disabled},
    {kFirstDigitFrameId + 1, {194, 28}, {7428, 0, 0, 7419}, Start::Disabled},
    {kFirstDigitFrameId + 2, {177, 28}, {7428, 0, 0, 7419}, Start::Disabled},
    {kFirstDigitFrameId + 3, {160, 28}, {7428, 0, 0, 7419}, Start::Disabled},
};
static_assert(std::size(kButtons) == 23);
// A digit's stepper is kMillenniumStepId + the digit's place.
static_assert(CTimeMachineWin::kYearStepId == CTimeMachineWin::kMillenniumStepId + 3);

struct DigitSpec {
    int digit;
    const char* name;
    RECT rect;
};
// In the order they are made.
constexpr DigitSpec kDigitWindows[] = {
    {kYear, "Year_Holder", {211, 28, 230, 43}},
    {kDecade, "Decade_Holder", {194, 28, 213, 43}},
    {kCentury, "Century_Holder", {177, 28, 196, 43}},
    {kMillennium, "Milimum_Holder", {160, 28, 180, 43}},
};

constexpr RECT kEraListRect{344, 10, 575, 91};
constexpr RECT kEraLabelRect{349, 74, 561, 89};
// Reaching down as far as the era list, the category list shows six of its
// nine names at a time.
constexpr RECT kCategoryListRect{387, 0, 536, 91};
constexpr RECT kCategoryLabelRect{387, 31, 521, 47};

constexpr const char* kCategoryNames[] = {
    "All Categories",          "Geography",  "History",       "Humanities", "Industry / Technology", "Life Science",
    "Physical Science / Math", "Recreation", "Social Science"};

int& DigitOf(TimeFrameState& state, int digit)
{
    switch (digit) {
    case kMillennium: return state.millennium;
    case kCentury: return state.century;
    case kDecade: return state.decade;
    default: return state.year;
    }
}

CLinkManager* LinkManager()
{
    const CVTApp* app = CVTApp::Get();
    return app ? app->GetLinkManager() : nullptr;
}

} // namespace

CTimeMachineWin::CTimeMachineWin() : m_eras(std::make_unique<EraTables>()) {}

CTimeMachineWin::~CTimeMachineWin() { DestroyWindow(); }

const char* CTimeMachineWin::CategoryName(int category)
{
    return category >= 0 && category < static_cast<int>(std::size(kCategoryNames)) ? kCategoryNames[category]
                                                                                   : kCategoryNames[0];
}

BOOL CTimeMachineWin::Create(const RECT& rect, CWnd* parent)
{
    return CWnd::Create(nullptr, "Time_Frame", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent,
                        0);
}

CDibButton* CTimeMachineWin::GetButton(UINT id)
{
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        if (kButtons[i].id == id)
            return m_buttons[i].get();
    return nullptr;
}

int CTimeMachineWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    const CVTApp* app = CVTApp::Get();
    const CString path = (app ? app->GetCDPath(1) : CString()) + "ERASORT.dat";
    const EraFileResult eras = LoadEraSort(path, *m_eras);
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
    for (const DigitSpec& spec : kDigitWindows)
        if (!m_digits[static_cast<std::size_t>(spec.digit)].Create(spec.name, spec.rect, this))
            return -1;
    if (!CreateButtons() || !CreateLists())
        return -1;
    // The digits show above the frame pictures laid over them.
    for (CTimeFrameDigitWin& digit : m_digits)
        digit.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RedrawDigits();
    return 0;
}

BOOL CTimeMachineWin::CreateButtons()
{
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonSpec& spec = kButtons[i];
        auto button = std::make_unique<CDibButton>(TRUE);
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | BS_OWNERDRAW;
        if (spec.start != Start::Hidden && spec.start != Start::HiddenDisabled)
            style |= WS_VISIBLE;
        if (!button->Create("", style, CRect(spec.at, CSize(1, 1)), this, spec.id))
            return FALSE;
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

BOOL CTimeMachineWin::CreateLists()
{
    const DWORD listStyle = WS_CHILD | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    if (!m_eraList.Create(listStyle, 0, kEraListRect, this, kEraListId))
        return FALSE;
    m_eraList.SetFont(&m_font, FALSE);
    m_eraList.SetFontSize(kListFontSize);
    m_eraList.SetBorderWidth(0);
    FillEraList();
    if (!m_eraLabel.Create(kNoEras, kEraLabelRect, this, kEraDropId, &m_font))
        return FALSE;
    m_eraLabel.ShowWindow(SW_HIDE);
    if (!m_categoryList.Create(listStyle, 0, kCategoryListRect, this, kCategoryListId))
        return FALSE;
    m_categoryList.SetFont(&m_font, FALSE);
    m_categoryList.SetFontSize(kListFontSize);
    m_categoryList.SetBorderWidth(0);
    FillCategoryList();
    return m_categoryLabel.Create(kCategoryNames[0], kCategoryLabelRect, this, kCategoryLabelId, &m_font);
}

void CTimeMachineWin::FillEraList()
{
    AppendListItem(m_eraList, kNoEras, 0);
    for (int era = 1; era <= kOfferedEras; ++era)
        AppendListItem(m_eraList, EraName(era), static_cast<DWORD>(era));
}

void CTimeMachineWin::FillCategoryList()
{
    for (DWORD category = 0; category < std::size(kCategoryNames); ++category)
        AppendListItem(m_categoryList, kCategoryNames[category], category);
}

CString CTimeMachineWin::EraName(int eraIndex) const
{
    if (eraIndex == 0)
        return kNoEras;
    if (eraIndex < 1 || eraIndex > kOfferedEras)
        return {};
    return m_eras->sections[static_cast<std::size_t>(eraIndex - 1)].name;
}

void CTimeMachineWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_background) {
        CSecondPaletteDC palette(&dc);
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

void CTimeMachineWin::RedrawDigits()
{
    for (int digit = kMillennium; digit <= kYear; ++digit)
        m_digits[static_cast<std::size_t>(digit)].ShowDigit(DigitOf(m_state, digit));
}

void CTimeMachineWin::OnLButtonDown(UINT, CPoint) { CloseLists(); }

void CTimeMachineWin::CloseLists()
{
    if (m_categoryList.GetSafeHwnd())
        m_categoryList.ShowWindow(SW_HIDE);
    if (m_eraList.GetSafeHwnd())
        m_eraList.ShowWindow(SW_HIDE);
    m_categoryListOpen = false;
    m_eraListOpen = false;
}

void CTimeMachineWin::ToggleList(CVTListWnd& list, bool& open)
{
    if (!list.GetSafeHwnd())
        return;
    if (open) {
        list.ShowWindow(SW_HIDE);
        open = false;
        return;
    }
    list.ShowWindow(SW_SHOW);
    list.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    open = true;
}

BOOL CTimeMachineWin::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CWnd::OnCommand(wParam, lParam);
    switch (id) {
    case kEraModeId:
        SetScaleMode(kEraModeScale);
        m_state.eraMode = 1;
        return TRUE;
    case kCategoryDropId:
    case kCategoryLabelId: ToggleList(m_categoryList, m_categoryListOpen); return TRUE;
    case kEraDropId: ToggleList(m_eraList, m_eraListOpen); return TRUE;
    case kFindId: OnFind(); return TRUE;
    case kMillenniumId: OnScaleButton(kMillenniumScale); return TRUE;
    case kCenturyId: OnScaleButton(kCenturyScale); return TRUE;
    case kDecadeId: OnScaleButton(kDecadeScale); return TRUE;
    case kYearId: OnScaleButton(kYearScale); return TRUE;
    case kAnnoDominiId: OnAnnoButton(1); return TRUE;
    case kBeforeChristId: OnAnnoButton(0); return TRUE;
    default: break;
    }
    if (id >= kMillenniumStepId && id <= kYearStepId) {
        OnStepDigit(static_cast<int>(id - kMillenniumStepId));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CTimeMachineWin::OnScaleButton(int scale)
{
    SetScaleMode(scale);
    m_state.scale = scale;
    m_state.eraMode = 0;
    // The digits below the scale's own become 0.
    if (scale >= kMillenniumScale)
        m_state.century = 0;
    if (scale >= kCenturyScale)
        m_state.decade = 0;
    if (scale >= kDecadeScale)
        m_state.year = 0;
    RedrawDigits();
}

void CTimeMachineWin::OnAnnoButton(int anno)
{
    CloseLists();
    if (CDibButton* ad = GetButton(kAnnoDominiId))
        ad->SetCheck(anno == 1);
    if (CDibButton* bc = GetButton(kBeforeChristId))
        bc->SetCheck(anno == 0);
    m_state.anno = anno;
}

void CTimeMachineWin::OnStepDigit(int digit)
{
    int& value = DigitOf(m_state, digit);
    value = (value + 1) % 10;
    RedrawDigits();
}

void CTimeMachineWin::SetScaleMode(int mode)
{
    CloseLists();
    auto enable = [this](UINT id, BOOL on) {
        if (CDibButton* button = GetButton(id))
            button->EnableWindow(on);
    };
    auto show = [this](UINT id, BOOL on) {
        if (CDibButton* button = GetButton(id))
            button->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    // The pressed look the year and era buttons start with would show the
    // checked one unlit; a mode chosen shows its button checked.
    auto check = [this](UINT id, BOOL on) {
        if (CDibButton* button = GetButton(id)) {
            button->SetState(FALSE);
            button->SetCheck(on);
        }
    };
    const bool era = mode == kEraModeScale;
    enable(kPictureLeftId, !era);
    enable(kPictureRightId, !era);
    enable(kPictureEraId, era);
    show(kEraDropId, era);
    enable(kEraDropId, era);
    show(kCategoryDropId, !era);
    enable(kCategoryDropId, !era);
    if (m_eraLabel.GetSafeHwnd()) {
        m_eraLabel.ShowWindow(era ? SW_SHOW : SW_HIDE);
        m_eraLabel.EnableWindow(era);
    }
    if (m_categoryLabel.GetSafeHwnd()) {
        m_categoryLabel.ShowWindow(era ? SW_HIDE : SW_SHOW);
        m_categoryLabel.EnableWindow(!era);
        if (!era)
            m_categoryLabel.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    if (era) {
        m_eraLabel.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        show(kPictureEraModeId, TRUE);
    }
    for (CTimeFrameDigitWin& digit : m_digits)
        if (digit.GetSafeHwnd())
            digit.ShowWindow(era ? SW_HIDE : SW_SHOW);
    // The stepper of a digit works at the scales that show it.
    for (int digit = kMillennium; digit <= kYear; ++digit)
        enable(kMillenniumStepId + static_cast<UINT>(digit), !era && digit <= kYear - mode);
    enable(kAnnoDominiId, !era);
    enable(kBeforeChristId, !era);
    check(kYearId, mode == kYearScale);
    check(kDecadeId, mode == kDecadeScale);
    check(kCenturyId, mode == kCenturyScale);
    check(kMillenniumId, mode == kMillenniumScale);
    check(kEraModeId, era);
}

BOOL CTimeMachineWin::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == TVN_SELCHANGED) {
        const auto& record = *reinterpret_cast<const NM_TREEVIEW*>(lParam);
        if (header->idFrom == kEraListId) {
            OnEraSelected(record);
            return TRUE;
        }
        if (header->idFrom == kCategoryListId) {
            OnCategorySelected(record);
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

void CTimeMachineWin::OnEraSelected(const NM_TREEVIEW& record)
{
    if (!record.itemNew.hItem)
        return;
    CloseLists();
    const int era = static_cast<int>(record.itemNew.lParam);
    if (era == m_state.eraIndex)
        return;
    m_state.eraIndex = era;
    m_eraLabel.SetText(EraName(era));
    m_eraLabel.Invalidate();
}

void CTimeMachineWin::OnCategorySelected(const NM_TREEVIEW& record)
{
    CloseLists();
    if (!record.itemNew.hItem)
        return;
    const int category = static_cast<int>(record.itemNew.lParam);
    if (category == m_state.category)
        return;
    m_state.category = category;
    m_categoryLabel.SetText(CategoryName(category));
    m_categoryLabel.Invalidate();
}

void CTimeMachineWin::SetState(const TimeFrameState& state)
{
    m_state = state;
    SetScaleMode(m_state.eraMode == 1 ? kEraModeScale : m_state.scale);
    OnAnnoButton(m_state.anno);
    if (m_eraLabel.GetSafeHwnd()) {
        m_eraLabel.SetText(EraName(m_state.eraIndex));
        m_eraLabel.Invalidate();
    }
    if (m_categoryLabel.GetSafeHwnd()) {
        m_categoryLabel.SetText(CategoryName(m_state.category));
        m_categoryLabel.Invalidate();
    }
    RedrawDigits();
}

void CTimeMachineWin::RecordPosition()
{
    CWnd* frame = GetTopLevelParent();
    if (frame && frame != this)
        PostOwnedMessage<VTM_PUSHHISTORY>(frame, 0, std::make_unique<CTimeFramePositionEntry>(m_state));
}

void CTimeMachineWin::PostCaption() const
{
    if (CWnd* main = AfxGetMainWnd())
        PostOwnedMessage<VTM_SETCAPTION>(main, 0, std::make_unique<CString>(m_displayTitle));
}

void CTimeMachineWin::OnFind()
{
    m_state.code.Empty();
    m_displayTitle.Empty();
    if (m_results)
        m_results->ClearForQuery();
    CWaitCursor wait;
    if (m_state.eraMode == 1) {
        if (m_state.eraIndex != 0)
            FindEra();
        return;
    }
    FindTimeFrame();
}

void CTimeMachineWin::FindEra()
{
    CReferenceList topics;
    for (const EraEntry& entry : EraEntriesOf(*m_eras, m_state.eraIndex - 1)) {
        auto reference = std::make_unique<CReference>(static_cast<DWORD>(entry.topicId), CString());
        reference->SetTitle(entry.text);
        topics.Add(std::move(reference));
    }
    m_displayTitle = EraTitle(EraName(m_state.eraIndex));
    m_state.title = m_displayTitle;
    RecordPosition();
    PostCaption();
    if (m_results)
        m_results->ShowReferences(topics);
}

void CTimeMachineWin::FindTimeFrame()
{
    const TimeFrameCode made = MakeTimeFrameCode(m_state);
    m_state.code = made.code;
    m_state.title = made.title;
    m_displayTitle = made.title;
    RecordPosition();
    PostCaption();
    if (!m_cachedResult || m_state.code != m_lastQueryCode) {
        m_cachedResult = std::make_unique<CReferenceList>();
        if (CLinkManager* links = LinkManager())
            links->SearchKeywords(DateQueryOfCode(m_state.code), m_cachedResult.get());
        m_lastQueryCode = m_state.code;
        ++m_queryCount;
    }
    CReferenceList filtered;
    if (m_state.category >= 1 && m_state.category <= 8)
        m_cachedResult->AppendCopiesByCategory(&filtered, 1 << (m_state.category - 1));
    else
        m_cachedResult->AppendCopiesTo(&filtered);
    if (m_results)
        m_results->ShowReferences(filtered);
}

void CTimeMachineWin::ApplyTimeFrameCode(const CString& code)
{
    if (code.IsEmpty()) {
        SetScaleMode(kEraModeScale);
        m_state.eraMode = 1;
        OnFind();
        return;
    }
    const ReadCode read = ReadTimeFrameCode(code);
    m_state.millennium = read.millennium;
    m_state.century = read.century;
    m_state.decade = read.decade;
    m_state.year = read.year;
    RedrawDigits();
    OnAnnoButton(read.anno);
    Invalidate(TRUE);
    if (!read.span) {
        OnScaleButton(kYearScale);
    } else if (m_state.eraMode == 1) {
        // A span leaves the scale as it is, but the digits must show: era
        // mode gives way to the scale it kept.
        SetScaleMode(m_state.scale);
        m_state.eraMode = 0;
    }
    OnFind();
}
