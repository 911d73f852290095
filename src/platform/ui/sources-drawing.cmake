# Drawing: device contexts, GDI objects, fonts, bitmaps, palettes, regions
# and the program's resources (compiled in from res/).
list(APPEND VT_UI_SOURCES
  GdiObjectData.cpp
  CGdiObject.cpp
  CPen.cpp
  CBrush.cpp
  CFont.cpp
  CBitmap.cpp
  CRgn.cpp
  CPalette.cpp
  SysColors.cpp
  Surface.cpp
  FaceMapping.cpp
  SymbolEncoding.cpp
  FontRealizer.cpp
  DcTarget.cpp
  DcPainter.cpp
  RasterOps.cpp
  ShapeDrawing.cpp
  TextDrawing.cpp
  DibFormat.cpp
  DibImage.cpp
  CDC.cpp
  CDCDraw.cpp
  CDCBlit.cpp
  CDCText.cpp
  DrawText.cpp
  ResourceFormats.cpp
  ButtonArt.cpp
  Resources.cpp
)
qt_add_resources(VT_UI_SOURCES "${PROJECT_SOURCE_DIR}/res/vt_resources.qrc")
