/*
 * Looks up a content number through the link manager and copies a found record's fields into a
 * reference.
 */
#include "search/rules/SearchLinks.h"

#include "content/ContentServices.h"
#include "content/clinkmgr.h"
#include "content/cref.h"

bool FindKnownLinkRecord(DWORD rin, LinkRecord& record)
{
    CLinkManager* manager = ContentServices().GetLinkManager();
    // When this gives false the record may already hold another number's data, so use it only
    // after true.
    return manager && manager->GetLinkRecord(rin, record) && record.rin == rin;
}

void ApplyLinkRecord(CReference& reference, const LinkRecord& record)
{
    reference.SetLocation(record.rin, record.GetFirstBlock(), record.GetBlockCount());
    reference.SetCategory(record.GetCategoryBit());
    reference.SetType(record.GetMediaType());
    reference.SetDisc(record.GetDisc());
    reference.SetHasLinkedItem(record.HasLinkedItem());
}
