/*
 * Sorts an extras record by its category after copying the fields it needs. Web sites go to the
 * browser; the others must have an id that parses to a text kind before a reference is built and
 * filled in.
 */
#include "online/ExtraRecordReference.h"

#include "content/conlinrf.h"
#include "content/crin.h"
#include "content/mediakind.h"
#include "online/ccloud.h"
#include "onlinerules/CFlagFile.h"
#include "onlinerules/CPipeRecord.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBox.h"

std::unique_ptr<COnlineReference> ReferenceOfExtraRecord(const CPipeRecord& record)
{
    CString id;
    CString category;
    CString file;
    CString title;
    record.GetIdField(id);
    record.GetCategoryField(category);
    record.GetFileField(file);
    record.GetTitleField(title);
    if (category.CompareNoCase("WS") == 0) {
        if (CCloud* cloud = CCloud::Instance())
            cloud->LaunchBrowser(file);
        return nullptr;
    }
    CRin rin;
    rin.ParseName(id, 1);
    if (!rin.IsTextKind()) {
        AfxMessageBox("The selected item has an unexpected type.  Your selection cannot be displayed.");
        // This throws, so the code below runs with a text id only.
        AfxThrowUserException();
    }
    // Prefix and file name are simply joined; no separator is added between them.
    auto reference = std::make_unique<COnlineReference>(rin, CFlagFile::GetRcvPrefix() + file);
    reference->SetType(MEDIA_ARTICLE);
    reference->SetCategory(record.GetSubjectMask());
    reference->SetTitle(title);
    return reference;
}
