// Link strings and content-number names: an input is a link, turned into a
// reference by the factory, and a text name, read as a content number. A
// name that reads must give the same number when the number's own name is
// read back; every kind test of a number answers or throws its exception.

#include "ContentFuzzSupport.h"

#include "content/creffact.h"
#include "content/crin.h"
#include "content/cref.h"

#include <string>

namespace {

void ExamineNumber(DWORD value)
{
    const CRin rin(value);
    rin.IsOnline();
    fuzz::WithoutThrow([&] {
        rin.FindRow();
        rin.GetKindNumber();
        rin.IsTextKind();
        rin.IsGrfKind();
        rin.IsPictureKind();
        rin.IsMapKind();
        rin.IsMovieKind();
        rin.IsSoundKind();
        rin.IsSimulationKind();
        const CString name = rin.FormatName();
        CRin again;
        again.ParseName(name, 0);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::ContentFixture();
    const std::string text(fuzz::AsText(data, size));
    const CString link(text.c_str());

    CReferenceFactory factory;
    fuzz::WithoutThrow([&] {
        const std::unique_ptr<CReference> reference = factory.CreateFromUrl(link);
        if (!reference)
            fuzz::Fail("the factory gave no reference and threw nothing");
        reference->GetType();
        reference->GetUrl();
        if (CHitList* hits = reference->GetHitList())
            hits->GetCount();
    });

    for (int online : {0, 1}) {
        CRin rin;
        if (!fuzz::WithoutThrow([&] { rin.ParseName(text.c_str(), online); }))
            continue;
        const DWORD value = rin.GetValue();
        fuzz::WithoutThrow([&] {
            CRin again;
            again.ParseName(rin.FormatName(), online);
            if (again.GetValue() != value)
                fuzz::Fail("a content number does not read back from its own name");
        });
        ExamineNumber(value);
    }
    if (size >= 4)
        ExamineNumber(static_cast<DWORD>(data[0]) | static_cast<DWORD>(data[1]) << 8 |
                      static_cast<DWORD>(data[2]) << 16 | static_cast<DWORD>(data[3]) << 24);
    return 0;
}
