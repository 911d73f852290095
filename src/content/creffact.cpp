#include "content/creffact.h"

#include "content/ContentServices.h"
#include "content/conlinrf.h"
#include "content/crin.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The type of an online item: the first kind test that holds, in this order.
// An online map answers the picture test first and so is typed a picture;
// online animations and QuickTime VR movies are typed videos.
int OnlineType(const CRin& rin)
{
    if (rin.IsTextKind())
        return MEDIA_ARTICLE;
    if (rin.IsPictureKind())
        return MEDIA_PICTURE;
    if (rin.IsMapKind())
        return MEDIA_MAP;
    if (rin.IsMovieKind())
        return MEDIA_VIDEO;
    if (rin.IsSimulationKind())
        return MEDIA_SIMULATION;
    if (rin.IsSoundKind())
        return MEDIA_SOUND;
    return 0;
}

std::unique_ptr<CReference> CreateOnlineReference(const CRin& rin)
{
    CString resourceName;
    if (rin.IsTextKind()) {
        resourceName = ContentServices().GetRcvPrefix() + rin.FormatName() + ".rcv";
    } else if (rin.IsGrfKind()) {
        resourceName = ContentServices().GetGrfPrefix() + rin.FormatName() + ".grf";
    } else {
        ReportMessage("Error: Reference to online resource with unexpected type.");
        AfxThrowNotSupportedException();
    }
    auto reference = std::make_unique<COnlineReference>(rin, resourceName);
    reference->SetType(OnlineType(rin));
    return reference;
}

} // namespace

std::unique_ptr<CReference> CReferenceFactory::CreateReference(DWORD rin)
{
    const CRin number(rin);
    if (!number.IsOnline())
        return std::make_unique<CReference>(rin, CString());
    return CreateOnlineReference(number);
}

std::unique_ptr<CReference> CReferenceFactory::CreateReference(DWORD rin, const CString& title)
{
    const CRin number(rin);
    if (!number.IsOnline())
        return std::make_unique<CReference>(rin, title);
    std::unique_ptr<CReference> reference = CreateOnlineReference(number);
    reference->SetTitle(title);
    return reference;
}

std::unique_ptr<CReference> CReferenceFactory::CreateFromUrl(const CString& link)
{
    static constexpr int kSchemeLength = 5;
    if (link.Left(kSchemeLength).CompareNoCase("vt://") != 0)
        AfxThrowNotSupportedException();

    const int length = link.GetLength();
    int end = kSchemeLength;
    while (end < length && IsDigit(link[end]))
        ++end;
    const CString digits = link.Mid(kSchemeLength, end - kSchemeLength);

    CString partDigits;
    if (end < length && link.Right(3).CompareNoCase("(T)") != 0) {
        if (link[end] != '(')
            AfxThrowNotSupportedException();
        // Up to but not including the last character, which is not examined.
        for (int i = end + 1; i < length - 1; ++i) {
            if (!IsDigit(link[i]))
                AfxThrowNotSupportedException();
            partDigits += link[i];
        }
    }

    CRin rin;
    rin.ParseName(digits, 0);
    std::unique_ptr<CReference> reference = CreateReference(rin.GetValue());
    reference->SetUrl(link);
    if (!partDigits.IsEmpty()) {
        UINT part = 0; // cut to 8 bits as it is read, so long digit runs cannot overflow
        for (int i = 0; i < partDigits.GetLength(); ++i)
            part = (part * 10 + static_cast<UINT>(partDigits[i] - '0')) & 0xFF;
        auto hits = std::make_unique<CHitList>();
        hits->Add(CHit(part, 0, 0));
        reference->SetHitList(std::move(hits));
    }
    return reference;
}
