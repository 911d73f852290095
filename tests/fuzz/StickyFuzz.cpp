// "sticky.nte": an input is the notes file in the program folder, loaded
// by the note set, read through its queries and saved. What the save wrote
// must load whole, with every note the set held.

#include "AnnotationFuzzSupport.h"

#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::PrepareAnnotationFile("sticky.nte", fuzz::AsText(data, size));
    int saved = 0;
    {
        CStickyRecordSet notes;
        for (int i = -1; i <= notes.GetSize(); ++i) {
            const CStickyNote* note = notes.GetNote(i);
            if (!note)
                continue;
            note->GetTitle();
            notes.FindNoteForTopic(note->GetTopic());
            notes.FindNoteAt(*note);
        }
        if (!notes.Save())
            fuzz::Fail("the notes could not be saved");
        saved = notes.GetSize();
    }
    CStickyRecordSet again;
    if (again.GetSize() != saved)
        fuzz::Fail("saved notes do not load back whole");
    if (!again.Load())
        fuzz::Fail("a saved notes file reads as damaged");
    return 0;
}
