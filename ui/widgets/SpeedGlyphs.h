// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace rollopack::ui {

// The pictures of the flat picture buttons, drawn in code.
enum class GlyphKind {
    Load,       // a blue arrow pointing right on a grey square
    ArrowLeft,  // a small triangle pointing left
    ArrowRight, // a small triangle pointing right
    Start,      // a green square lamp
    Stop,       // a red square lamp
};

// The four looks of a picture button.
enum class GlyphLook { Up, Disabled, Down, Held };

// The glyph, square, in the given look; a held lamp is lit.
QImage DrawGlyph(GlyphKind kind, GlyphLook look);

} // namespace rollopack::ui
