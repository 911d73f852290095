/*
 * Builds an RTF text in memory and feeds it to a rich-edit control in pieces of the size the
 * control asks for. Begin, AddLine and End must run in that order, since only End closes the RTF
 * group and moves the read position from -1 to 0. StreamInto then passes the builder itself as the
 * cookie, and each callback moves the read position on, so one build serves one streaming.
 */
#include "online/cvtpedit.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CVTPlusEdit, CRichEditCtrl)

namespace {

// Every line of a paragraph is indented by the same 180 twips on both
// sides, so that a line the control wraps lines up under the first.
constexpr const char* kHead = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2 Arial;}}"
                              "\\pard\\plain\\f4\\fs16\\li180\\ri180\\b ";
constexpr const char* kBetweenLines = "\\par ";
constexpr const char* kTail = "}";

} // namespace

void CVTPlusEditStream::Begin()
{
    m_text = kHead;
    m_readPosition = -1;
    m_firstLine = true;
}

void CVTPlusEditStream::AddLine(const char* line)
{
    if (!m_firstLine)
        m_text += kBetweenLines;
    m_text += line;
    m_firstLine = false;
}

void CVTPlusEditStream::End()
{
    m_text += kTail;
    m_readPosition = 0;
}

DWORD CVTPlusEditStream::StreamInCallback(std::uintptr_t cookie, LPBYTE buffer, LONG size, LONG* delivered)
{
    auto* stream = reinterpret_cast<CVTPlusEditStream*>(cookie);
    LONG count = 0;
    if (stream && stream->m_readPosition >= 0 && size > 0) {
        // With 300 characters and a 200-byte buffer, the calls deliver 200, 100 and then 0 bytes.
        count = std::min<LONG>(size, stream->m_text.GetLength() - stream->m_readPosition);
        if (count > 0) {
            std::memcpy(buffer, stream->m_text.GetString() + stream->m_readPosition, static_cast<size_t>(count));
            stream->m_readPosition += count;
        }
    }
    if (delivered)
        *delivered = std::max<LONG>(count, 0);
    // Zero means no error; a nonzero result would make the control abort the streaming.
    return 0;
}

void CVTPlusEditStream::StreamInto(CRichEditCtrl& control)
{
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<std::uintptr_t>(this);
    stream.pfnCallback = &CVTPlusEditStream::StreamInCallback;
    control.StreamIn(SF_RTF, stream);
}

CVTPlusEdit::~CVTPlusEdit()
{
    DestroyWindow();
}
