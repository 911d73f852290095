#pragma once
// TimeMachineModel: the time-frame panel's rules without its window. It
// holds the frame on show (TimeFrameState), the title the toolbar shows, the
// era tables, which of the two lists is open and the unfiltered result of
// the last date code asked for, and says what each control does to them:
// a scale sets the digits below its own to 0, a stepper turns its digit on
// (9 to 0), an era or category chosen again changes nothing. Find runs the
// era's topics or the frame's date code through the keyword search it is
// given; a change of category alone asks nothing new, the kept result is
// filtered again. ApplyCode takes the frame of a date code ("tf:" links, Go
// Back).
//
// The panel window shows what the model answers and carries out the rest
// (the Go Back entry, the caption, the results view).

#include "content/creflst.h"
#include "timeline/rules/EraFile.h"
#include "timeline/rules/TimeFrameState.h"

#include <functional>
#include <memory>
#include <optional>

// The name of a category (0 all, 1-8); "All Categories" out of range.
const char* TimeFrameCategoryName(int category);
inline constexpr int kTimeFrameCategories = 9;
inline constexpr const char* kNoErasName = "No ERAs";

class TimeMachineModel {
public:
    // Fills `found` with every item the keyword query names.
    using KeywordSearch = std::function<void(const CString& query, CReferenceList& found)>;

    explicit TimeMachineModel(KeywordSearch search);

    const TimeFrameState& State() const { return m_state; }
    // A Go Back entry's frame; the controls show it at once.
    void SetState(const TimeFrameState& state) { m_state = state; }
    // The mode the controls show for the frame: its scale, or the era mode.
    int Mode() const;
    const CString& DisplayTitle() const { return m_displayTitle; }
    // How many keyword searches Find has run.
    int QueryCount() const { return m_queryCount; }

    EraTables& Eras() { return m_eras; }
    const EraTables& Eras() const { return m_eras; }
    // "No ERAs" for 0, the section's name for 1-26, else empty.
    CString EraName(int eraIndex) const;

    void ChooseEraMode() { m_state.eraMode = 1; }
    void ChooseScale(int scale);
    void ChooseAnno(int anno) { m_state.anno = anno; }
    void StepDigit(int digit);
    // True when the choice changed the frame (the label shows it anew).
    bool ChooseEra(int eraIndex);
    bool ChooseCategory(int category);

    enum class List { Era, Category };
    // Opens the list, or closes it when it is open; answers whether it is open.
    bool ToggleList(List list);
    void CloseLists() { m_eraListOpen = m_categoryListOpen = false; }
    bool IsListOpen(List list) const { return list == List::Era ? m_eraListOpen : m_categoryListOpen; }

    // Takes the frame of a date code: its digits and era letter, and a year's
    // scale for a code without '#'; a span keeps the scale, leaving era mode.
    // An empty code chooses era mode. Answers the mode the controls must show
    // now, none when it stays.
    std::optional<int> ApplyCode(const CString& code);

    // Runs the frame on show (see above) and adds what it finds to `items`;
    // the frame's code and title are those of the run. False in era mode
    // without an era chosen: nothing is run, recorded or shown.
    bool Find(CReferenceList& items);

private:
    void FindEra(CReferenceList& items);
    void FindTimeFrame(CReferenceList& items);

    KeywordSearch m_search;
    TimeFrameState m_state;
    CString m_displayTitle = "1990's";
    CString m_lastQueryCode;
    std::unique_ptr<CReferenceList> m_cachedResult;
    int m_queryCount = 0;
    EraTables m_eras;
    bool m_eraListOpen = false;
    bool m_categoryListOpen = false;
};
