/*
 * Turns the choices made on the time-frame panel into a list of references. The frame is four
 * digits plus an era letter, or an era index in era mode, and a category filters the time-frame
 * results. The Choose and Step methods and ApplyCode only edit m_state; Find reads it, takes the
 * era or the date path and rewrites the code and titles. The date path keeps its last search
 * result, so searching again for the same code costs only a filtered copy.
 */
#include "timeline/rules/TimeMachineModel.h"

#include "content/cref.h"
#include "timeline/rules/TimeMachineControls.h"

namespace {

constexpr const char* kCategoryNames[kTimeFrameCategories] = {
    "All Categories",          "Geography",  "History",       "Humanities", "Industry / Technology", "Life Science",
    "Physical Science / Math", "Recreation", "Social Science"};

// A digit number other than the three named selects the year, so the reference is bound to a real
// field for every input.
int& DigitOf(TimeFrameState& state, int digit)
{
    switch (digit) {
    case kMillenniumDigit: return state.millennium;
    case kCenturyDigit: return state.century;
    case kDecadeDigit: return state.decade;
    default: return state.year;
    }
}

} // namespace

const char* TimeFrameCategoryName(int category)
{
    return category >= 0 && category < kTimeFrameCategories ? kCategoryNames[category] : kCategoryNames[0];
}

TimeMachineModel::TimeMachineModel(KeywordSearch search) : m_search(std::move(search)) {}

// Era mode hides the scale but does not overwrite it, which lets ApplyCode go back to it later.
int TimeMachineModel::Mode() const { return m_state.eraMode == 1 ? TimeMachineIds::kEraModeScale : m_state.scale; }

CString TimeMachineModel::EraName(int eraIndex) const
{
    if (eraIndex == 0)
        return kNoErasName;
    if (eraIndex < 1 || eraIndex > TimeMachineIds::kOfferedEras)
        return {};
    return m_eras.sections[static_cast<std::size_t>(eraIndex - 1)].name;
}

void TimeMachineModel::ChooseScale(int scale)
{
    // The tests below add up, so they need scale constants that rise from year to millennium: the
    // largest scale passes all three and clears century, decade and year.
    m_state.scale = scale;
    m_state.eraMode = 0;
    // The digits below the scale's own become 0.
    if (scale >= kMillenniumScale)
        m_state.century = 0;
    if (scale >= kCenturyScale)
        m_state.decade = 0;
    if (scale >= kDecadeScale)
        m_state.year = 0;
}

void TimeMachineModel::StepDigit(int digit)
{
    int& value = DigitOf(m_state, digit);
    // There is no carry into the next digit: stepping the decade of 1-9-9-0 gives 1-9-0-0.
    value = (value + 1) % 10;
}

bool TimeMachineModel::ChooseEra(int eraIndex)
{
    if (eraIndex == m_state.eraIndex)
        return false;
    m_state.eraIndex = eraIndex;
    return true;
}

bool TimeMachineModel::ChooseCategory(int category)
{
    if (category == m_state.category)
        return false;
    m_state.category = category;
    return true;
}

bool TimeMachineModel::ToggleList(List list)
{
    bool& open = list == List::Era ? m_eraListOpen : m_categoryListOpen;
    open = !open;
    return open;
}

std::optional<int> TimeMachineModel::ApplyCode(const CString& code)
{
    if (code.IsEmpty()) {
        ChooseEraMode();
        return TimeMachineIds::kEraModeScale;
    }
    const ReadCode read = ReadTimeFrameCode(code);
    m_state.millennium = read.millennium;
    m_state.century = read.century;
    m_state.decade = read.decade;
    m_state.year = read.year;
    m_state.anno = read.anno;
    if (!read.span) {
        ChooseScale(kYearScale);
        return kYearScale;
    }
    if (m_state.eraMode == 1) {
        // A span leaves the scale as it is, but the digits must show: era
        // mode gives way to the scale it kept.
        m_state.eraMode = 0;
        return m_state.scale;
    }
    // The panel was already on a scale and stays on it, so the caller has no mode to change.
    return std::nullopt;
}

bool TimeMachineModel::Find(CReferenceList& items)
{
    // Cleared first, so an era run leaves the code empty and a refused run shows no title from the
    // run before.
    m_state.code.Empty();
    m_displayTitle.Empty();
    if (m_state.eraMode == 1) {
        if (m_state.eraIndex == 0)
            return false;
        FindEra(items);
        return true;
    }
    FindTimeFrame(items);
    return true;
}

void TimeMachineModel::FindEra(CReferenceList& items)
{
    // Era indexes start at 1 because 0 means no era; the tables start at 0, so era 1 reads section
    // 0.
    for (const EraEntry& entry : EraEntriesOf(m_eras, m_state.eraIndex - 1)) {
        auto reference = std::make_unique<CReference>(static_cast<DWORD>(entry.topicId), CString());
        reference->SetTitle(entry.text);
        items.Add(std::move(reference));
    }
    m_displayTitle = EraTitle(EraName(m_state.eraIndex));
    m_state.title = m_displayTitle;
}

void TimeMachineModel::FindTimeFrame(CReferenceList& items)
{
    const TimeFrameCode made = MakeTimeFrameCode(m_state);
    m_state.code = made.code;
    m_state.title = made.title;
    m_displayTitle = made.title;
    // The null test forces the first search, whatever code m_lastQueryCode starts with.
    if (!m_cachedResult || m_state.code != m_lastQueryCode) {
        m_cachedResult = std::make_unique<CReferenceList>();
        if (m_search)
            m_search(DateQueryOfCode(m_state.code), *m_cachedResult);
        m_lastQueryCode = m_state.code;
        ++m_queryCount;
    }
    // Categories 1 to 8 map to bits 0 to 7, so category 3 filters with 1 << 2 = 4. Category 0 has
    // no bit and takes the whole result.
    if (m_state.category >= 1 && m_state.category < kTimeFrameCategories)
        m_cachedResult->AppendCopiesByCategory(&items, 1 << (m_state.category - 1));
    else
        m_cachedResult->AppendCopiesTo(&items);
}
