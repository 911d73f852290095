/*
 * Sorts command-line parameters, handed over one at a time, into a shell command, start-up
 * switches and names. Flags choose the command; other parameters fill the file name first and
 * then, only under FilePrintTo, the printer, driver and port in that order. Position therefore
 * matters: a printer name that comes before "pt" is dropped.
 */
#include "platform/ui/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const char* param)
{
    const CString name(param);
    // The print flags replace only FileNew, so an earlier command stays: "p" then "pt" remains
    // FilePrint. "dde" and the unregister flags overwrite whatever was set.
    if (name.CompareNoCase("pt") == 0 && m_nShellCommand == FileNew)
        m_nShellCommand = FilePrintTo;
    else if (name.CompareNoCase("p") == 0 && m_nShellCommand == FileNew)
        m_nShellCommand = FilePrint;
    else if (name.CompareNoCase("dde") == 0)
        m_nShellCommand = FileDDE;
    else if (name.CompareNoCase("Unregister") == 0 || name.CompareNoCase("Unregserver") == 0)
        m_nShellCommand = AppUnregister;
    else if (name.CompareNoCase("Embedding") == 0) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (name.CompareNoCase("Automation") == 0) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else if (name.CompareNoCase("nologo") == 0) {
        m_bShowSplash = FALSE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const char* param)
{
    if (m_strFileName.IsEmpty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(BOOL last)
{
    // Needs the last parameter already stored, so ParseParam calls it at the end. "p" with a file
    // name stays FilePrint.
    if (last && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}
