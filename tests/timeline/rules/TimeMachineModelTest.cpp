// The time-frame panel's model without windows: the digits a scale and a
// stepper leave, Find over a recording keyword search (one query a code,
// the kept result filtered by category), the eras' topics, the frame a date
// code gives, and the two lists.

#include "timeline/rules/TimeMachineModel.h"
#include "timeline/rules/TimeMachineControls.h"

#include "content/cref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item {
    DWORD number;
    // Subject 3 is 1 << 2 = 4; an item in subjects 1 and 3 carries 5 and is found under both.
    int category; // a bit per subject, 1 << (subject - 1)
};

class TimeMachineModelTest : public ::testing::Test {
protected:
    // The search stands in for the keyword index: it records the query and answers with the same
    // items whatever was asked. The vectors it uses are declared after the model and so are built
    // later, which holds as long as the model does not search while it is being constructed.
    TimeMachineModel model{[this](const CString& query, CReferenceList& found) {
        queries.push_back(query.str());
        for (const Item& item : items) {
            auto reference = std::make_unique<CReference>();
            reference->SetLocation(item.number, 1, 1);
            reference->SetCategory(item.category);
            found.Add(std::move(reference));
        }
    }};
    std::vector<Item> items;
    std::vector<std::string> queries;

    std::vector<DWORD> Find()
    {
        CReferenceList found;
        EXPECT_TRUE(model.Find(found));
        std::vector<DWORD> numbers;
        for (int i = 0; i < found.GetCount(); ++i)
            numbers.push_back(found.GetAt(i)->GetRin());
        return numbers;
    }

    std::string Digits() const
    {
        const TimeFrameState& s = model.State();
        return std::to_string(s.millennium) + std::to_string(s.century) + std::to_string(s.decade) +
               std::to_string(s.year);
    }
};

TEST_F(TimeMachineModelTest, AScaleSetsTheDigitsBelowItsOwnToZero)
{
    struct Case {
        int scale;
        const char* digits;
    };
    // The state starts out as 1990 and the year is set to 5, so 1995 is what the scales cut down.
    // The era mode is switched on first, as otherwise its being off afterwards would prove
    // nothing.
    const Case cases[] = {
        {kYearScale, "1995"}, {kDecadeScale, "1990"}, {kCenturyScale, "1900"}, {kMillenniumScale, "1000"}};
    for (const Case& c : cases) {
        TimeFrameState state;
        state.year = 5;
        state.eraMode = 1;
        model.SetState(state);
        model.ChooseScale(c.scale);
        EXPECT_EQ(Digits(), c.digits) << c.scale;
        EXPECT_EQ(model.State().scale, c.scale);
        EXPECT_EQ(model.State().eraMode, 0) << "a scale leaves the era mode";
        EXPECT_EQ(model.Mode(), c.scale);
    }
}

TEST_F(TimeMachineModelTest, AStepperTurnsItsDigitOnAndNineBackToZero)
{
    // From 1990: the century's 9 turns to 0 without carrying into the millennium, and the year
    // goes 0, 1, 2.
    model.StepDigit(kCenturyDigit); // 9 -> 0
    model.StepDigit(kYearDigit);
    model.StepDigit(kYearDigit);
    EXPECT_EQ(Digits(), "1092");
}

TEST_F(TimeMachineModelTest, FindAsksOnceACodeAndACategoryFiltersTheKeptResult)
{
    items = {{101, 1 << 0}, {102, 1 << 1}, {103, (1 << 0) | (1 << 2)}};
    // At the decade scale the year's place in the code is a #, so one query covers 1990 to 1999.
    EXPECT_EQ(Find(), (std::vector<DWORD>{101, 102, 103}));
    EXPECT_EQ(queries, std::vector<std::string>{"A199#D"});
    EXPECT_EQ(model.State().code, "A199#D");
    EXPECT_EQ(model.DisplayTitle(), "1990's");
    EXPECT_EQ(model.State().title, "1990's");

    EXPECT_TRUE(model.ChooseCategory(1));
    EXPECT_FALSE(model.ChooseCategory(1)) << "chosen again it changes nothing";
    // Category 1 is bit 0, which 101 and 103 carry. They are picked from the three items kept from
    // the first query, so the filter must not cut down the kept list itself.
    EXPECT_EQ(Find(), (std::vector<DWORD>{101, 103}));
    EXPECT_EQ(model.QueryCount(), 1) << "a category alone asks nothing new";

    model.ChooseScale(kCenturyScale);
    model.ChooseCategory(0);
    EXPECT_EQ(Find().size(), 3u);
    EXPECT_EQ(queries, (std::vector<std::string>{"A199#D", "A19##D"})) << "a century asks for every year in it";
    // The code kept in the state differs from the query here: A19#0D has one # and a zero for the
    // year, while A19##D leaves both lower digits open.
    EXPECT_EQ(model.State().code, "A19#0D");
    EXPECT_EQ(model.QueryCount(), 2);
}

TEST_F(TimeMachineModelTest, AnEraListsItsTopicsUnderItsTitle)
{
    const char text[] = "[Space Age: 1957 on]\r\n7|Sputnik\r\n8|Moon landing\r\n[Other: no]\r\n9|x\r\n";
    // The size leaves out the zero byte that ends the literal. A line in brackets opens an era,
    // and the topics up to the next such line are its own, so the third topic belongs to the
    // second era.
    ParseEraSort(reinterpret_cast<const BYTE*>(text), sizeof text - 1, model.Eras());
    // Eras count from 1; 0 stands for none chosen and has a name of its own, while a number past
    // the last gives an empty one.
    EXPECT_EQ(model.EraName(0), kNoErasName);
    EXPECT_EQ(model.EraName(1), "Space Age: 1957 on");
    EXPECT_EQ(model.EraName(27), "");

    model.ChooseEraMode();
    EXPECT_EQ(model.Mode(), TimeMachineIds::kEraModeScale);
    CReferenceList none;
    EXPECT_FALSE(model.Find(none)) << "no era chosen: nothing runs";
    EXPECT_EQ(none.GetCount(), 0);

    EXPECT_TRUE(model.ChooseEra(1));
    CReferenceList topics;
    ASSERT_TRUE(model.Find(topics));
    ASSERT_EQ(topics.GetCount(), 2);
    EXPECT_EQ(topics.GetAt(0)->GetTitle(), "Sputnik");
    EXPECT_EQ(topics.GetAt(1)->GetTitle(), "Moon landing");
    // The title shown is the part of the era's name before the colon.
    EXPECT_EQ(model.DisplayTitle(), "Space Age");
    EXPECT_EQ(model.State().title, "Space Age");
    EXPECT_TRUE(queries.empty()) << "an era asks the keyword index nothing";
}

TEST_F(TimeMachineModelTest, ADateCodeGivesItsFrame)
{
    struct Case {
        const char* what;
        bool eraModeBefore;
        const char* code;
        const char* digits;
        int anno;
        std::optional<int> mode; // the mode the controls must show, none when it stays
        int scale;
    };
    // A code without # is a single year and sets the year scale. B50#C fills the digits from the
    // right, with # as 0, which gives 0500. A mode comes back when the controls must change; for a
    // span that is when the era mode was on.
    const Case cases[] = {
        {"a year takes the year scale", false, "A1990D", "1990", 1, kYearScale, kYearScale},
        {"a span keeps the scale", false, "B50#C", "0500", 0, std::nullopt, kCenturyScale},
        {"a span leaves the era mode", true, "A19#0D", "1900", 1, kCenturyScale, kCenturyScale},
    };
    for (const Case& c : cases) {
        TimeFrameState state;
        state.scale = kCenturyScale;
        state.eraMode = c.eraModeBefore ? 1 : 0;
        model.SetState(state);
        EXPECT_EQ(model.ApplyCode(c.code), c.mode) << c.what;
        EXPECT_EQ(Digits(), c.digits) << c.what;
        EXPECT_EQ(model.State().anno, c.anno) << c.what;
        EXPECT_EQ(model.State().scale, c.scale) << c.what;
        EXPECT_EQ(model.State().eraMode, 0) << c.what;
    }
    EXPECT_EQ(model.ApplyCode(""), std::optional<int>(TimeMachineIds::kEraModeScale)) << "no code: the era mode";
    EXPECT_EQ(model.State().eraMode, 1);
}

TEST_F(TimeMachineModelTest, AListOpensAndClosesWithItsButtonAndAnyPressClosesBoth)
{
    using L = TimeMachineModel::List;
    EXPECT_TRUE(model.ToggleList(L::Era));
    EXPECT_TRUE(model.ToggleList(L::Category));
    EXPECT_TRUE(model.IsListOpen(L::Era));
    // ToggleList answers whether the list is now open. Opening the category list left the era list
    // open, so CloseLists still has one to close.
    EXPECT_FALSE(model.ToggleList(L::Category));
    model.CloseLists();
    EXPECT_FALSE(model.IsListOpen(L::Era));
    EXPECT_FALSE(model.IsListOpen(L::Category));
}

TEST(TimeFrameCategoryTest, CategoryNamesAndTheirFallBack)
{
    EXPECT_STREQ(TimeFrameCategoryName(0), "All Categories");
    EXPECT_STREQ(TimeFrameCategoryName(4), "Industry / Technology");
    EXPECT_STREQ(TimeFrameCategoryName(8), "Social Science");
    // The names end at 8; a number on either side of the range gets the name of 0 rather than a
    // null pointer.
    EXPECT_STREQ(TimeFrameCategoryName(9), "All Categories");
    EXPECT_STREQ(TimeFrameCategoryName(-1), "All Categories");
}

} // namespace
