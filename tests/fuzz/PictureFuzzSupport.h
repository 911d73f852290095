#pragma once
// For the picture targets: the Qt application on the offscreen platform,
// message boxes answered at once, quiet toolkit services, and a decoded
// bitmap read through its accessors and drawn (whole, stretched and in
// part) into a small memory device context.

class CDib;

namespace fuzz {

// Once per process.
void PreparePictures();
// Every byte of the bitmap's rows is read; its colours are replaced and it
// is drawn.
void ExamineBitmap(CDib& dib);

} // namespace fuzz
