// The subject index: an input is MASTER.NDX, SSUBJECT.NDX and a typed
// title, cut at the part separator. The index is opened over the two
// files, the title searched in topic mode and in the other mode, and every
// result turned into its references; the records are also parsed straight
// from the bytes at every offset a size field could name.

#include "ContentFuzzSupport.h"

#include "content/creflst.h"
#include "content/csubjref.h"
#include "search/rules/subject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::ContentFixture();
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), 3);
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    folder.Write("disc1/MASTER.NDX", parts[0]);
    folder.Write("disc1/SSUBJECT.NDX", parts[1]);
    const std::string title(parts[2].substr(0, 300));

    const auto* bytes = reinterpret_cast<const BYTE*>(parts[1].data());
    for (std::size_t at = 0; at < parts[1].size() && at < 4096; at += 97) {
        SubjRecord record;
        subj_parse_record(bytes + at, parts[1].size() - at, record);
    }
    subj_normalize_title(title);
    subj_invert_name(subj_normalize_title(title).text);

    subj_close();
    if (subj_open() != 1)
        return 0;
    for (const std::string& query : {title, std::string("SMITH, JOHN"), title + " [x]"}) {
        subj_search(query.c_str(), 0);
        if (subj_result_count() > kSubjMaxResults)
            fuzz::Fail("more than 100 headings");
        for (int n = 0; n < subj_result_count(); ++n) {
            CSubjectIndexReference entry;
            if (!subj_get_entry(n, entry))
                fuzz::Fail("a result could not be read");
            CReferenceList list;
            subj_make_references(entry, list);
            if (list.GetCount() != static_cast<int>(subj_result(n)->subEntries.size()))
                fuzz::Fail("a sub-entry gave no reference");
        }
    }
    subj_search(title.c_str(), 1);
    subj_close();
    return 0;
}
