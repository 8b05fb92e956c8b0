#include "tools/script/ScriptRunner.h"

#include "core/StateText.h"
#include "tools/script/ControlState.h"
#include "tools/script/ScriptDialogs.h"
#include "ui/Form1.h"
#include "ui/widgets/ClickableWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>

#include <charconv>
#include <regex>

namespace rollopack::script {

namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Splits off the first word; the rest keeps its inner blanks.
std::pair<std::string, std::string> FirstWord(const std::string& s) {
    const auto space = s.find(' ');
    if (space == std::string::npos)
        return {s, {}};
    return {s.substr(0, space), s.substr(space + 1)};
}

std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

QWidget* PageOf(QWidget* control, QStackedWidget* pages) {
    QWidget* w = control;
    while (w && w->parentWidget() != pages)
        w = w->parentWidget();
    return w;
}

} // namespace

ScriptRunner::ScriptRunner(ui::Form1& form, ScriptDialogs& dialogs, std::ostream& out,
                           std::ostream& err)
    : form_(form), dialogs_(dialogs), out_(out), err_(err) {}

int ScriptRunner::Run(std::istream& script) {
    std::string raw;
    int lineNumber = 0;
    while (std::getline(script, raw)) {
        ++lineNumber;
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#')
            continue;
        out_ << "> " << line << std::endl;
        const auto [command, args] = FirstWord(line);
        try {
            RunCommand(command, Trimmed(args));
        } catch (const Unreadable& e) {
            out_.flush();
            err_ << "rollopack-script: line " << lineNumber << ": " << e.reason << ": " << line
                 << std::endl;
            return 2;
        }
        // Posted work only: no timer may fire, so that nothing moves by itself.
        QCoreApplication::sendPostedEvents();
        // EXIT ends the game at once, and the script with it.
        if (!form_.isVisible())
            return 0;
    }
    return 0;
}

void ScriptRunner::RunCommand(const std::string& command, const std::string& args) {
    using Handler = void (ScriptRunner::*)(const std::string&);
    static const std::pair<const char*, Handler> Commands[] = {
        {"click", &ScriptRunner::Click},   {"answer", &ScriptRunner::Answer},
        {"tick", &ScriptRunner::Tick},     {"key", &ScriptRunner::Key},
        {"select", &ScriptRunner::Select}, {"type", &ScriptRunner::Type},
        {"show", &ScriptRunner::Show},     {"state", &ScriptRunner::State},
        {"page", &ScriptRunner::Page},     {"clock", &ScriptRunner::ClockState},
        {"shot", &ScriptRunner::Shot},
    };
    for (const auto& [name, handler] : Commands)
        if (command == name)
            return (this->*handler)(args);
    throw Unreadable{"unknown command"};
}

QWidget* ScriptRunner::Control(const std::string& name) const {
    if (name.empty() || name.find(' ') != std::string::npos)
        throw Unreadable{"expected a control name"};
    QWidget* control = form_.screen().Find(name);
    if (!control)
        throw Unreadable{"no control named " + name};
    return control;
}

bool ScriptRunner::Reachable(const std::string& name, QWidget* control) {
    QStackedWidget* pages = form_.pageControl();
    QWidget* page = PageOf(control, pages);
    if (!page || page != pages->currentWidget()) {
        out_ << "refused: " << name << " is not on the active page" << std::endl;
        return false;
    }
    if (!control->isVisibleTo(page)) {
        out_ << "refused: " << name << " is hidden" << std::endl;
        return false;
    }
    if (!control->isEnabled()) {
        out_ << "refused: " << name << " is disabled" << std::endl;
        return false;
    }
    return true;
}

void ScriptRunner::Click(const std::string& args) {
    QWidget* control = Control(args);
    auto* button = qobject_cast<QAbstractButton*>(control);
    auto* clickable = qobject_cast<ui::ClickableWidget*>(control);
    if (!button && !clickable)
        throw Unreadable{args + " cannot be clicked"};
    if (!Reachable(args, control))
        return;
    if (button)
        button->click();
    else
        clickable->click();
}

void ScriptRunner::Answer(const std::string& args) {
    if (args == "yes")
        dialogs_.QueueAnswer(true);
    else if (args == "no")
        dialogs_.QueueAnswer(false);
    else
        throw Unreadable{"expected yes or no"};
}

void ScriptRunner::Tick(const std::string& args) {
    long long count = 1;
    if (!args.empty()) {
        const auto n = Number(args);
        if (!n || *n < 0)
            throw Unreadable{"expected a number of ticks"};
        count = *n;
    }
    for (long long done = 0; done < count; ++done) {
        if (!form_.clock().Enabled()) {
            out_ << "clock off after " << done << " ticks" << std::endl;
            return;
        }
        form_.Timer1Timer();
    }
}

void ScriptRunner::Key(const std::string& args) {
    // "ctrl+F9": one key with its modifiers, in the portable key sequence text.
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(args), QKeySequence::PortableText);
    constexpr Qt::KeyboardModifiers Allowed =
        Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown ||
        (sequence[0].keyboardModifiers() & ~Allowed) != Qt::NoModifier)
        throw Unreadable{"expected a key"};
    QWidget* target = form_.KeyTarget();
    QKeyEvent release(QEvent::KeyRelease, sequence[0].key(), sequence[0].keyboardModifiers());
    QApplication::sendEvent(target, &release);
}

void ScriptRunner::Select(const std::string& args) {
    const auto [name, number] = FirstWord(args);
    auto* list = qobject_cast<QListWidget*>(Control(name));
    if (!list)
        throw Unreadable{name + " is no list box"};
    const auto n = Number(Trimmed(number));
    if (!n || *n < 0 || *n > list->count())
        throw Unreadable{"no line " + Trimmed(number) + " in " + name};
    if (!Reachable(name, list))
        return;
    QPoint where(1, 1);
    if (*n == 0) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(static_cast<int>(*n - 1));
        where = list->visualItemRect(list->item(static_cast<int>(*n - 1))).center();
    }
    QWidget* viewport = list->viewport();
    QMouseEvent release(QEvent::MouseButtonRelease, where, viewport->mapToGlobal(where),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

void ScriptRunner::Type(const std::string& args) {
    const auto [name, text] = FirstWord(args);
    auto* combo = qobject_cast<QComboBox*>(Control(name));
    if (!combo || !combo->isEditable())
        throw Unreadable{name + " is no drop-down list with editable text"};
    if (!Reachable(name, combo))
        return;
    combo->setEditText(QString::fromStdString(text));
}

void ScriptRunner::Show(const std::string& args) {
    out_ << DescribeControl(args, Control(args)) << std::endl;
}

void ScriptRunner::State(const std::string& args) {
    const Engine& engine = form_.engine();
    static const std::regex CatalogField(R"(Catalog\[(-?\d+)\]\.(Plural|Name|Kind|Width))");
    std::smatch match;
    if (args == "Difficulty") {
        out_ << args << " = " << engine.Difficulty() << std::endl;
    } else if (args == "ItemCount") {
        out_ << args << " = " << engine.Catalog().Count() << std::endl;
    } else if (std::regex_match(args, match, CatalogField)) {
        const auto index = Number(match[1].str());
        if (!index || *index < INT32_MIN || *index > INT32_MAX)
            throw Unreadable{"no catalogue entry " + match[1].str()};
        const CatalogItem& item = engine.Catalog().At(static_cast<int32_t>(*index));
        const std::string field = match[2].str();
        out_ << args << " = ";
        if (field == "Width")
            out_ << item.Width;
        else
            out_ << '"'
                 << (field == "Plural" ? item.Plural
                     : field == "Name" ? item.Name
                                       : item.Kind)
                 << '"';
        out_ << std::endl;
    } else if (const std::optional<int32_t> value = FieldValue(engine.State(), args)) {
        out_ << args << " = " << *value << std::endl;
    } else {
        throw Unreadable{"no game value named " + args};
    }
}

void ScriptRunner::Page(const std::string& args) {
    if (!args.empty())
        throw Unreadable{"page takes nothing"};
    out_ << form_.screen().ActivePage() << std::endl;
}

void ScriptRunner::ClockState(const std::string& args) {
    if (!args.empty())
        throw Unreadable{"clock takes nothing"};
    out_ << "clock " << (form_.clock().Enabled() ? "on " : "off ") << form_.clock().Interval()
         << std::endl;
}

void ScriptRunner::Shot(const std::string& args) {
    if (args.empty())
        throw Unreadable{"expected a file name"};
    if (!form_.grab().save(QString::fromStdString(args), "PNG"))
        throw Unreadable{"cannot write " + args};
}

} // namespace rollopack::script
