#pragma once
// Platform-only: plain COLORREF values to and from Qt colours. Palette
// colours must be resolved by a DC first (DcState.h).

#include "platform/core/Types.h"

#include <QColor>
#include <QRgb>

inline QRgb ToQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQRgb(QRgb c) { return RGB(static_cast<BYTE>(qRed(c)), static_cast<BYTE>(qGreen(c)), static_cast<BYTE>(qBlue(c))); }
