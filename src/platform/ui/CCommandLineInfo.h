#pragma once
// The framework's command-line parsing: flags begin with '/' or '-', the
// first other parameter is a file name.

#include "platform/core/CString.h"

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;
    // One parameter, without its flag character; `last` on the final one.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    // Embedding and Automation starts, and "nologo", switch the splash off.
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* param);
    void ParseParamNotFlag(const char* param);
    void ParseLast(BOOL last);
};
