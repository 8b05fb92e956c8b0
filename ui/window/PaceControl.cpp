// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/PaceControl.h"

#include "ui/pages/PaceStrip.h"
#include "ui/widgets/ColorButton.h"

#include <QCoreApplication>
#include <QLabel>

namespace rollopack::ui {

namespace {

// The speed in use stands out as the state label does; the others look like
// the page's other buttons.
const QColor ChosenFace(0x3C, 0x26, 0x06);
const QColor ChosenText(0xFF, 0xFF, 0x00);
const QColor OtherFace(0xFF, 0xDC, 0x71);
const QColor OtherText(0x00, 0x00, 0x00);

// Searches the sheet's descendants and gives nullptr when none has both the name and the type, so
// callers check before use.
template <typename W> W* Named(QWidget* sheet, const std::string& name) {
    return sheet->findChild<W*>(QString::fromStdString(name));
}

QString Words(const char* text) {
    return QCoreApplication::translate("Pace", text);
}

} // namespace

QString PaceText(const PacedClock& clock) {
    // A pause is told before anything else: a paused clock reads PAUSED even when the game has
    // stopped it too. A running clock at speed 4 gives "RUNNING x4".
    const char* state = clock.Paused()    ? "PAUSED x%1"
                        : clock.Enabled() ? "RUNNING x%1"
                                          : "STOPPED x%1";
    return Words(state).arg(clock.Speed());
}

// The sheet is the parent, so the control goes with its page. A widget the sheet lacks is left out
// and the rest still work.
PaceControl::PaceControl(QWidget* sheet, const PacedClock& clock, Hands hands, const QString& hint)
    : QObject(sheet), clock_(clock) {
    auto* state = Named<QLabel>(sheet, pace::State);
    if (state) {
        // Only ever our own words, never markup.
        state->setTextFormat(Qt::PlainText);
        state->setToolTip(hint);
    }
    state_ = state;
    pause_ = Named<ColorButton>(sheet, pace::Pause);
    if (pause_) {
        pause_->setToolTip(hint);
        // The keys pause the game; a button with the focus would take Space.
        pause_->setFocusPolicy(Qt::NoFocus);
        connect(pause_, &ColorButton::clicked, this, hands.togglePause);
    }
    for (std::size_t i = 0; i < PaceSpeeds.size(); ++i) {
        ColorButton* button = Named<ColorButton>(sheet, pace::SpeedButton(PaceSpeeds[i]));
        speeds_[i] = button;
        if (!button)
            continue;
        button->setToolTip(hint);
        button->setFocusPolicy(Qt::NoFocus);
        const int32_t speed = PaceSpeeds[i];
        // The function and the speed are copied, since the constructor's locals are gone by the
        // time of a click.
        connect(button, &ColorButton::clicked, this,
                [choose = hands.chooseSpeed, speed] { choose(speed); });
    }
    // Fills in the strip at once, without waiting for the first change.
    Show();
}

void PaceControl::Show() {
    if (auto* state = qobject_cast<QLabel*>(state_))
        state->setText(PaceText(clock_));
    // The button names what a press will do, not the present state.
    if (pause_)
        pause_->setText(Words(clock_.Paused() ? "RESUME" : "PAUSE"));
    for (std::size_t i = 0; i < PaceSpeeds.size(); ++i) {
        if (!speeds_[i])
            continue;
        // At x4 only the x4 button gets the chosen colors; a speed outside the list would leave
        // all of them plain.
        const bool chosen = PaceSpeeds[i] == clock_.Speed();
        speeds_[i]->setFaceColor(chosen ? ChosenFace : OtherFace);
        speeds_[i]->setTextColor(chosen ? ChosenText : OtherText);
    }
}

} // namespace rollopack::ui
