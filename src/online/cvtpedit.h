#pragma once
// The updates text of the Plus window and the small rich-text feed that
// fills it.
//
// CVTPlusEditStream builds an RTF text from lines (bold Arial 8 points,
// indented, one paragraph per line) and hands it to a rich-edit control's
// StreamIn through its callback, with the builder as the cookie; it lives
// on the caller's stack for one streaming. CVTPlusEdit is the read-only
// rich-edit control that shows the text.

#include "platform/core/CString.h"
#include "platform/ui/CRichEditCtrl.h"

#include <cstdint>

class CVTPlusEditStream {
public:
    void Begin();
    void AddLine(const char* line);
    void End();
    const CString& GetText() const { return m_text; }

    // The stream-in callback: at most `size` bytes from the read position,
    // no terminator; a call that delivers 0 bytes ends the stream.
    static DWORD StreamInCallback(std::uintptr_t cookie, LPBYTE buffer, LONG size, LONG* delivered);
    // Streams the text into the control as RTF.
    void StreamInto(CRichEditCtrl& control);

private:
    CString m_text;
    int m_readPosition = -1;
    bool m_firstLine = true;
};

class CVTPlusEdit : public CRichEditCtrl {
    DECLARE_DYNAMIC(CVTPlusEdit)
public:
    ~CVTPlusEdit() override;
};
