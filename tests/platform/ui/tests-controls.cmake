# Tests of the standard controls, the RTF reader and the window handles.
list(APPEND VT_UI_TEST_SOURCES
  ButtonTest.cpp
  ComboBoxTest.cpp
  ControlDialogTest.cpp
  EditTest.cpp
  HandleNumberingTest.cpp
  ListBoxTest.cpp
  RichEditTest.cpp
  RtfReaderTest.cpp
  StaticProgressTest.cpp
)
