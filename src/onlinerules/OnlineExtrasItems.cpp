/*
 * Keeps the link between list items and what they open. Each Add call appends a record and returns
 * its place, counted from 1, as item data, which Open turns back into the record. Item data holds
 * only until Clear, after which the numbering starts at 1 again. GroupOf and GroupHeading share
 * one fixed table whose index is the group number.
 */
#include "onlinerules/OnlineExtrasItems.h"

#include "platform/core/Exceptions.h"

#include <array>

namespace {

struct Group {
    const char* category;
    const char* heading;
};
// The order sets the group numbers: kWebSites is 2, so "WS" has to stay third.
constexpr std::array<Group, OnlineExtrasItems::kGroupCount> kGroups = {
    {{"OC", "Aeonfold"}, {"OL", "Online Library"}, {"WS", "Web Sites"}}};

} // namespace

const char* OnlineExtrasItems::GroupHeading(int group)
{
    return group >= 0 && group < kGroupCount ? kGroups[static_cast<size_t>(group)].heading : "";
}

int OnlineExtrasItems::GroupOf(const CString& category)
{
    for (size_t g = 0; g < kGroups.size(); ++g) {
        if (category.CompareNoCase(kGroups[g].category) == 0)
            return static_cast<int>(g);
    }
    return -1;
}

bool OnlineExtrasItems::ShowsMissingPicture(int group, bool fileInCache)
{
    return group == kWebSites || !fileInCache;
}

DWORD OnlineExtrasItems::AddExtra(LONG offset)
{
    m_items.push_back({false, offset, 0});
    // The size after the push is the new item's data: the first item gets 1, which leaves 0 to
    // mean no item.
    return static_cast<DWORD>(m_items.size());
}

DWORD OnlineExtrasItems::AddUpdatedArticle(int position)
{
    m_items.push_back({true, 0, position});
    return static_cast<DWORD>(m_items.size());
}

OnlineExtrasItems::Opening OnlineExtrasItems::Open(DWORD data) const
{
    // Data is unsigned, so 0 must be turned away before the subtraction below would wrap.
    if (data == 0 || data > m_items.size())
        return {};
    const Item& item = m_items[data - 1];
    if (item.updatedArticle)
        return {Opening::kUpdatedArticle, 0, item.position};
    return {Opening::kExtra, item.offset, 0};
}

CString FlagFileErrorText(int cause)
{
    const char* text = "Unknown or unexpected problem.";
    switch (cause) {
    case CFileException::fileNotFound: text = "The file could not be located."; break;
    case CFileException::badPath: text = "All or part of the path is invalid."; break;
    case CFileException::tooManyOpenFiles: text = "The permitted number of open files was exceeded."; break;
    case CFileException::accessDenied: text = "The file could not be accessed."; break;
    default: break;
    }
    return CString("An error ocurred accessing the flag file: ") + text;
}
