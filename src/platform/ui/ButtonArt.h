#pragma once
// Platform-only: the table-driven renderer of the program's button and
// picture bitmaps. A table file (res/art/*.art) has one row per bitmap:
//
//   id  state  width  height  shape  face  "label"  glyph  [ink]
//
// state: normal, pressed, checked, checkedpressed, disabled, rollover or
// focused; shape: rect, round, flat or plain (flat without a rim: a
// background tile whose edges draw no grid); face: the application palette entry
// of the button face; label: the caption ("" for none); glyph: none or
// one of the drawn symbols (back, book, globe, clock, plus, search,
// letters, up, down, left, right); ink, when given: the application palette
// entry of the label and glyph (for light lettering on a dark face), else
// the renderer's dark ink. Every state draws visibly different.
//
// A line "backdrop N" gives the rows after it the application palette entry
// of what surrounds the buttons (the toolbar's colour, say), which then
// fills the corners of round buttons; without it the face does.

#include "platform/ui/GdiTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

enum class ButtonState { Normal, Pressed, Checked, CheckedPressed, Disabled, Rollover, Focused };
enum class ButtonShape { Rect, Round, Flat, Plain };

struct ButtonArtRow {
    UINT id = 0;
    ButtonState state = ButtonState::Normal;
    int width = 0;
    int height = 0;
    ButtonShape shape = ButtonShape::Round;
    int face = 38;
    QString label;
    QString glyph;
    int ink = -1; // -1: the renderer's own
    int backdrop = -1; // -1: the face
    int labelSize = 0; // label pixel size; 0: the largest that fits
};

bool ParseButtonArt(const QByteArray& text, std::vector<ButtonArtRow>& rows, QString& error);
// Whether a row's label fits its button at `pixelSize`, on two lines at most.
bool LabelFitsAt(const ButtonArtRow& row, int pixelSize);
// Gives the buttons of one look (size, shape, with or without a glyph) one
// label size: the largest at which every label of them fits.
void ShareLabelSizes(std::vector<ButtonArtRow>& rows);
// The bitmap of a row, drawn in the colours of `palette` (the application
// palette's entries as RGB values).
QImage RenderButtonArt(const ButtonArtRow& row, const std::vector<QRgb>& palette);
