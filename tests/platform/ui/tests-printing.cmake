# Tests of printing and the clipboard.
list(APPEND VT_UI_TEST_SOURCES
  PrintJobTest.cpp
  PrintDialogTest.cpp
  PrintJobOpeningTest.cpp
  ClipboardTest.cpp
)
