# The standard controls: buttons, edits, list boxes, combo boxes, statics,
# progress bars and the rich-text display with its RTF reader.
list(APPEND VT_UI_SOURCES
  ControlSupport.cpp
  ControlClasses.cpp
  StandardBarPress.cpp
  StandardBarRouting.cpp
  TextMessageAnswers.cpp
  ButtonLook.cpp
  CButton.cpp
  CStatic.cpp
  CProgressCtrl.cpp
  ListBoxItems.cpp
  CListBox.cpp
  ListBoxMessages.cpp
  ListBoxView.cpp
  ListBoxInput.cpp
  ComboDropList.cpp
  CComboBox.cpp
  TextEditors.cpp
  EditorBridge.cpp
  EditControl.cpp
  EditorMouse.cpp
  CEdit.cpp
  EditMessages.cpp
  RtfReader.cpp
  RichTextView.cpp
  CRichEditCtrl.cpp
  RichEditMessages.cpp
)
