// "hilite.dat": an input is the marks file in the program folder, loaded
// by the mark set, read through its queries and saved. What the save wrote
// must load whole, with every record that holds a mark.

#include "AnnotationFuzzSupport.h"

#include "annotationrules/chilst.h"
#include "annotationrules/chltrcst.h"
#include "annotationrules/chltrec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::PrepareAnnotationFile("hilite.dat", fuzz::AsText(data, size));
    int saved = 0;
    {
        CHiliteRecordSet marks;
        for (int i = -1; i <= marks.GetSize(); ++i) {
            CHiliteRecord* record = marks.GetRecord(i);
            if (!record)
                continue;
            const CHiliteList& list = record->GetMarks();
            for (int m = 0; m < list.GetCount(); ++m)
                if (const CStoredHilite* mark = list.GetAt(m))
                    marks.FindMark(record->GetTopic(), *mark);
            marks.FindRecord(record->GetTopic());
        }
        if (!marks.Save())
            fuzz::Fail("the marks could not be saved");
        // The save leaves the records without marks in the set, out of the file.
        for (int i = 0; i < marks.GetSize(); ++i)
            if (marks.GetRecord(i)->GetMarks().GetCount() > 0)
                ++saved;
    }
    CHiliteRecordSet again;
    if (again.GetSize() != saved)
        fuzz::Fail("saved marks do not load back whole");
    if (!again.Load())
        fuzz::Fail("a saved marks file reads as damaged");
    return 0;
}
