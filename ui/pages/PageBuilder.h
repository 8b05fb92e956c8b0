// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/pages/ControlSpec.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace rollopack::ui {

class DecodedPictures;

// What the engine writes to a control, as a value: applied to a control that
// exists, or kept until its page is built.
struct ControlWrite {
    enum class What {
        Text,
        Visible,
        Enabled,
        Color,
        Hint,
        GaugeMax,
        GaugePos,
        Picture,
        Blinking,
        Active,
        ListLines,
        ListHints,
        MemoLines,
        Checked, // the last: the kind table's masks hold one bit each
    };
    What what;
    bool on = false;         // Visible, Enabled, Blinking, Active, Checked
    int number = 0;          // GaugeMax, GaugePos
    QString text = {};       // Text, Hint; Picture: where the picture came from
    QColor color = {};       // Color
    QImage picture = {};     // Picture: a null image clears the control
    QStringList lines = {};  // MemoLines; ListLines: the lines added; ListHints: the hints
    bool clearFirst = false; // ListLines: the list is cleared before they are added
};

// Creates the widgets of a layout table on `page`, each with objectName = its
// name, at its place relative to its parent, and gives them in the table's
// order. Throws std::invalid_argument for a table fault: a repeated name or a
// parent that no earlier row creates. Pictures stored with the window come from
// `pictures`; without it the controls that show one report their picture as
// "embedded" and draw nothing until GivePictures, which no one sees on a page
// not yet shown.
std::vector<QWidget*> BuildPage(QWidget* page, const PageSpec& spec, DecodedPictures* pictures);

// Gives the controls BuildPage made without pictures their stored pictures; a
// control the game has given another picture since keeps it.
void GivePictures(const PageSpec& spec, const std::vector<QWidget*>& controls,
                  DecodedPictures& pictures);

// Whether a control of this kind takes the write: every control takes
// Visible, Enabled, Color and Hint; the rest follow from the widget it is.
bool Takes(Kind kind, ControlWrite::What what);

// Applies a write the kind takes to a control BuildPage made of that kind.
void Apply(QWidget* control, Kind kind, const ControlWrite& write);

} // namespace rollopack::ui
