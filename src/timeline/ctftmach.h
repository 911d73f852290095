#pragma once
// CTimeMachineWin: the time-frame panel at the bottom of the time line.
// The user picks a time frame (four digits, a scale of year, decade,
// century or millennium, A.D. or B.C.) or else an era out of the era file,
// and one of nine subject categories, and presses Find: the panel turns the
// frame into its date code ("A199#D") and title ("1990's"), runs the code
// through the link manager's keyword search, keeps the unfiltered result
// of the last code (so a change of category alone queries nothing), filters
// it by category and hands it to the results view. An era lists its
// topics from the era file instead. Every frame shown is recorded as a Go
// Back entry (0x40B to the frame) and its title posted as the toolbar's
// caption (0x404); ApplyTimeFrameCode shows and runs the frame of a code
// that comes from a "tf:" link or from Go Back.
//
// Only Find runs a query; the other controls prepare the next Find. What
// each control means, what a mode shows and what Find runs are the panel's
// model's (TimeMachineModel, TimeMachineControls); the window shows what
// they answer. The panel owns its controls and the model (with the era
// tables and the kept result); the view it reports to belongs to the main
// window.

#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"
#include "timeline/ctftctrl.h"
#include "timeline/rules/TimeMachineControls.h"
#include "timeline/rules/TimeMachineModel.h"
#include "toolkit/CListWin.h"
#include "toolkit/cdibbtn.h"

#include <array>
#include <memory>

class CDib;
class TimeFrameResults;

class CTimeMachineWin : public CWnd, public TimeMachineIds {
public:
    CTimeMachineWin();
    ~CTimeMachineWin() override;

    // Creates the panel ("Time_Frame") with its controls; FALSE when the era
    // file cannot be read (GetEraFileMessage says why) or a window fails.
    BOOL Create(const RECT& rect, CWnd* parent);
    void SetResultsView(TimeFrameResults* view) { m_results = view; }

    // Find: runs the time frame or era on show.
    void OnFind();
    // Shows the frame of a date code and runs it; an empty code switches to
    // era mode and runs the era chosen.
    void ApplyTimeFrameCode(const CString& code);
    // Posts a Go Back entry of the frame on show to the frame window.
    void RecordPosition();
    // Posts the title of the frame on show as the toolbar's caption.
    void PostCaption() const;
    // 0-3 a scale, 4 era mode: which controls are shown, enabled, checked.
    void SetScaleMode(int mode);
    void CloseLists();

    const TimeFrameState& GetState() const { return m_model.State(); }
    // Takes the frame of a Go Back entry; the controls show it at once.
    void SetState(const TimeFrameState& state);
    const CString& GetDisplayTitle() const { return m_model.DisplayTitle(); }
    const CString& GetEraFileMessage() const { return m_eraFileMessage; }
    // The era file's disc was gone at creation (already said once for all).
    bool IsEraDiscMissing() const { return m_eraDiscMissing; }
    const EraTables& GetEraTables() const { return m_model.Eras(); }
    // How many keyword searches Find has run.
    int GetQueryCount() const { return m_model.QueryCount(); }
    CDibButton* GetButton(UINT id);
    CTimeFrameDigitWin& GetDigitWindow(int digit) { return m_digits[static_cast<std::size_t>(digit)]; }
    CTimeFrameChoiceWnd& GetEraLabel() { return m_eraLabel; }
    CTimeFrameChoiceWnd& GetCategoryLabel() { return m_categoryLabel; }
    CVTListWnd& GetEraList() { return m_eraList; }
    CVTListWnd& GetCategoryList() { return m_categoryList; }
    bool IsEraListOpen() const { return m_model.IsListOpen(TimeMachineModel::List::Era); }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    const CMessageMap* GetMessageMap() const override;

private:
    BOOL CreateButtons();
    BOOL CreateLists();
    void FillEraList();
    void FillCategoryList();
    void ToggleList(TimeMachineModel::List which);
    void ShowAnno();
    // A press of one of the panel's controls, carried out as CommandOf says.
    void OnControlClicked(UINT id);
    // TVN_SELCHANGED of the era and category lists.
    void OnEraSelected(NMHDR* header, LRESULT* result);
    void OnCategorySelected(NMHDR* header, LRESULT* result);
    void ShowLabels();
    void RedrawDigits();

    TimeMachineModel m_model;
    std::unique_ptr<CDib> m_background;
    CString m_eraFileMessage;
    bool m_eraDiscMissing = false;
    CVTListWnd m_eraList;
    CVTListWnd m_categoryList;
    CTimeFrameChoiceWnd m_eraLabel;
    CTimeFrameChoiceWnd m_categoryLabel;
    std::array<CTimeFrameDigitWin, 4> m_digits; // millennium, century, decade, year
    std::array<std::unique_ptr<CDibButton>, kTimeMachineButtonCount> m_buttons;
    CFont m_font;
    TimeFrameResults* m_results = nullptr;
};
