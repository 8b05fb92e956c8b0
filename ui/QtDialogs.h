#pragma once

#include "core/Dialogs.h"

class QWidget;

namespace rollopack::ui {

// The game's modal boxes as Qt message boxes over the window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* window) : window_(window) {}

    void Message(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Error(const std::string& text) override;

private:
    QWidget* window_;
};

} // namespace rollopack::ui
