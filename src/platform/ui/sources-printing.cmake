# Printing and the clipboard: the print dialog, printer device contexts,
# global memory blocks and the clipboard.
list(APPEND VT_UI_SOURCES
  PrinterChoice.cpp
  PrinterDevice.cpp
  PrinterTarget.cpp
  CDCPrint.cpp
  PrintDialogWindow.cpp
  CPrintDialog.cpp
  PrintJob.cpp
  PrintCommand.cpp
  CWinAppPrint.cpp
  GlobalMemory.cpp
  ClipboardFormats.cpp
  Clipboard.cpp
)
