// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LazyPages.h"

#include "ui/ControlLog.h"

#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace rollopack::ui {

LazyPages::LazyPages(QStackedWidget* stack, std::vector<Page> pages, int width, int height,
                     std::function<void(QWidget* sheet)> onBuilt)
    : stack_(stack), pages_(std::move(pages)), onBuilt_(std::move(onBuilt)) {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        auto* sheet = new QWidget(stack_);
        sheet->setObjectName(QString::fromLatin1(pages_[p].name.c_str()));
        sheet->resize(width, height);
        stack_->addWidget(sheet);
        sheets_.push_back(sheet);
        const int page = static_cast<int>(p);
        // Sheets and controls share one map, and a later insert replaces an earlier one, so a name
        // used twice would lead to the last page holding it.
        pageOf_.insert(sheet->objectName(), page);
        // The tables are plain data: reading them costs no widget.
        for (const ControlSpec& control : pages_[p].spec()) {
            pageOf_.insert(QString::fromStdString(control.name), page);
            kindOf_.insert(QString::fromStdString(control.name), control.kind);
        }
    }
    built_.assign(pages_.size(), false);
    kept_.resize(pages_.size());
    // However a page comes to the front, it is built before it is painted.
    shown_ = QObject::connect(stack_, &QStackedWidget::currentChanged, stack_, [this](int page) {
        // The stack reports -1 when it has no page left.
        if (page >= 0)
            Build(page, Decode::Now);
    });
}

LazyPages::~LazyPages() {
    // The connection holds this object's address and the stack may outlive it.
    QObject::disconnect(shown_);
}

int LazyPages::PageOf(const QString& name) const {
    return pageOf_.value(name, -1);
}

std::optional<Kind> LazyPages::KindOf(const QString& control) const {
    const auto it = kindOf_.constFind(control);
    return it == kindOf_.constEnd() ? std::nullopt : std::optional<Kind>(*it);
}

void LazyPages::Build(int page, Decode decode) {
    if (page < 0 || Index(page) >= pages_.size() || built_[Index(page)])
        return;
    // Set before the work starts, so a call for the same page from within BuildPage, a kept write
    // or onBuilt returns at once.
    built_[Index(page)] = true;
    QWidget* sheet = sheets_[Index(page)];
    BuildPage(sheet, pages_[Index(page)].spec(), decode);
    std::vector<Kept> kept = std::move(kept_[Index(page)]);
    kept_[Index(page)].clear();
    for (const Kept& write : kept) {
        if (auto* control = sheet->findChild<QWidget*>(write.control))
            write.write(control);
        else
            qCCritical(lcControls) << "no control" << write.control << "on its page";
    }
    onBuilt_(sheet);
}

void LazyPages::Keep(int page, const QString& control, const char* key, Write write, bool after) {
    std::vector<Kept>& kept = kept_[Index(page)];
    // Keys are compared by their text. Only the pointer is stored, so a key must stay valid until
    // the page is built, as a string literal does.
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) {
        return std::strcmp(k.key, key) == 0 && k.control == control;
    });
    if (same != kept.end()) {
        // Lines "a" and then "b" added to one list become a single write that adds "a", then "b".
        if (after)
            write = [first = std::move(same->write), then = std::move(write)](QWidget* w) {
                first(w);
                then(w);
            };
        // The replaced write loses its place: text on A, text on B, then new text on A is applied
        // as B, A.
        kept.erase(same);
    }
    kept.push_back({control, key, std::move(write)});
}

} // namespace rollopack::ui
