# Tests of the drawing half: device contexts, GDI objects, fonts, DIBs,
# palettes, regions and resources.
list(APPEND VT_UI_TEST_SOURCES
  FontMetricsTest.cpp
  DrawTextTest.cpp
  PaletteTest.cpp
  DibTest.cpp
  PackedDibTest.cpp
  DrawingPixelTest.cpp
  GdiObjectTest.cpp
  ResourcesTest.cpp
)
