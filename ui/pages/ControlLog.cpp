// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/ControlLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rollopack::ui {

// Defines the category for control faults and a message handler that passes each message on, then
// aborts the program if the message belongs to that category.
Q_LOGGING_CATEGORY(lcControls, "rollopack.controls")

namespace {

QtMessageHandler previousHandler = nullptr;

void FatalForControls(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    if (context.category && std::strcmp(context.category, "rollopack.controls") == 0) {
        std::fprintf(stderr, "control fault: %s\n", qPrintable(text));
        std::fflush(stderr);
        std::abort();
    }
}

} // namespace

void MakeControlFaultsFatal() {
    QtMessageHandler previous = qInstallMessageHandler(FatalForControls);
    // On a second call the handler handed back is FatalForControls; storing it would make the
    // handler call itself without end.
    if (previous != FatalForControls)
        previousHandler = previous;
}

} // namespace rollopack::ui
