# Tests of the window half: messages, the loop and idle, timers, windows,
# painting, the non-client area, input, dialogs and menus.
list(APPEND VT_UI_TEST_SOURCES
  ApplicationTest.cpp
  DisplayLossTest.cpp
  MessageLoopTest.cpp
  MessagePayloadTest.cpp
  IdleTest.cpp
  TimerTest.cpp
  WindowTest.cpp
  FramePlacementTest.cpp
  PaintTest.cpp
  NonClientTest.cpp
  InputTest.cpp
  KeyboardHookTest.cpp
  DialogTest.cpp
  ModalOwnerTest.cpp
  MenuTest.cpp
)
