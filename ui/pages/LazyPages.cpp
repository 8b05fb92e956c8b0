// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/LazyPages.h"

#include "ui/pages/ControlLog.h"

#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace rollopack::ui {

// Starts with empty sheets and turns a page into widgets when it is shown or something on it is
// looked up. The constructor indexes sheet and control names by page and table row, and throws
// std::invalid_argument on a repeated control name. Build creates the widgets, lets onBuilt_ wire
// them and replays the writes that Keep stored; from then on Write reaches the widgets directly. A
// page's number serves both as its index in sheets_ and as its index in the stack, so the stack
// must be empty beforehand.
LazyPages::LazyPages(QStackedWidget* stack, std::vector<Page> pages, int width, int height,
                     std::function<void(QWidget* sheet)> onBuilt)
    : stack_(stack), onBuilt_(std::move(onBuilt)) {
    sheets_.resize(pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        Sheet& sheet = sheets_[p];
        sheet.sheet = new QWidget(stack_);
        sheet.sheet->setObjectName(QString::fromLatin1(pages[p].name.c_str()));
        sheet.sheet->resize(width, height);
        stack_->addWidget(sheet.sheet);
        const int page = static_cast<int>(p);
        places_.insert(sheet.sheet->objectName(), {page, -1, Kind::Panel});
        // The tables are plain data: reading them costs no widget.
        sheet.spec = pages[p].spec;
        const PageSpec spec = sheet.spec();
        for (std::size_t row = 0; row < spec.size(); ++row) {
            const QString name = QString::fromStdString(spec[row].name);
            if (places_.contains(name))
                throw std::invalid_argument("control name on two pages: " + spec[row].name);
            places_.insert(name, {page, static_cast<int>(row), spec[row].kind});
        }
    }
    // However a page comes to the front, it is built, pictures and all, before
    // it is painted.
    shown_ = QObject::connect(stack_, &QStackedWidget::currentChanged, stack_, [this](int page) {
        // The signal carries -1 when the stack has no current widget left, which must not be used
        // as an index.
        if (Known(page))
            Build(page, true);
    });
}

LazyPages::~LazyPages() {
    // The connection belongs to the stack, which may outlive this object; its lambda holds this
    // and would then run on a destroyed object.
    QObject::disconnect(shown_);
}

bool LazyPages::Known(int page) const {
    return page >= 0 && static_cast<std::size_t>(page) < sheets_.size();
}

int LazyPages::PageOf(const QString& name) const {
    const auto it = places_.constFind(name);
    return it == places_.constEnd() ? -1 : it->page;
}

bool LazyPages::IsBuilt(int page) const {
    return Known(page) && sheets_[static_cast<std::size_t>(page)].built;
}

void LazyPages::Build(int page) {
    Build(page, page == stack_->currentIndex());
}

void LazyPages::Build(int page, bool withPictures) {
    if (!Known(page))
        return;
    Sheet& sheet = sheets_[static_cast<std::size_t>(page)];
    if (sheet.built) {
        if (withPictures && !sheet.pictures) {
            sheet.pictures = true;
            GivePictures(sheet.spec(), sheet.controls, pictures_);
        }
        return;
    }
    // Set before onBuilt_ runs, so that a Find or Write on this page from inside the callback
    // reaches the new controls instead of starting a second build.
    sheet.built = true;
    sheet.pictures = withPictures;
    const PageSpec spec = sheet.spec();
    sheet.controls = BuildPage(sheet.sheet, spec, withPictures ? &pictures_ : nullptr);
    // Wired first, so that a kept write lands on the controls as it would have
    // on a page built at once.
    onBuilt_(sheet.sheet);
    std::vector<Kept> kept = std::move(sheet.kept);
    sheet.kept.clear();
    for (const Kept& k : kept) {
        const auto row = static_cast<std::size_t>(k.row);
        Apply(sheet.controls[row], spec[row].kind, k.write);
    }
}

bool LazyPages::Show(const QString& page) {
    const auto it = places_.constFind(page);
    if (it == places_.constEnd() || it->row >= 0)
        return false;
    // Built here rather than left to the signal, because setCurrentIndex emits nothing when the
    // page is already in front.
    Build(it->page, true);
    stack_->setCurrentIndex(it->page);
    return true;
}

QWidget* LazyPages::Find(const QString& name) {
    const auto it = places_.constFind(name);
    if (it == places_.constEnd())
        return nullptr;
    const Place place = *it;
    Build(place.page);
    const Sheet& sheet = sheets_[static_cast<std::size_t>(place.page)];
    return place.row < 0 ? sheet.sheet : sheet.controls[static_cast<std::size_t>(place.row)];
}

void LazyPages::Write(const QString& control, ControlWrite write) {
    const auto it = places_.constFind(control);
    if (it == places_.constEnd() || it->row < 0 || !Takes(it->kind, write.what)) {
        qCCritical(lcControls) << "no control" << control << "of the kind the game addresses";
        return;
    }
    Sheet& sheet = sheets_[static_cast<std::size_t>(it->page)];
    if (sheet.built)
        Apply(sheet.controls[static_cast<std::size_t>(it->row)], it->kind, write);
    else
        Keep(sheet, it->row, std::move(write));
}

// One write of the same kind on the same control replaces the kept one; list
// lines add up after the last clearing.
void LazyPages::Keep(Sheet& sheet, int row, ControlWrite write) {
    std::vector<Kept>& kept = sheet.kept;
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) {
        return k.row == row && k.write.what == write.what;
    });
    if (same != kept.end()) {
        // If "A", "B" with clearFirst is kept and "C" arrives without it, one write remains: "A",
        // "B", "C" with clearFirst. A new write that clears first drops the older lines.
        if (write.what == ControlWrite::What::ListLines && !write.clearFirst) {
            write.clearFirst = same->write.clearFirst;
            QStringList lines = std::move(same->write.lines);
            lines.append(write.lines);
            write.lines = std::move(lines);
        }
        // The merged write moves to the end: writes of kinds x, y, x on one control are replayed
        // as y, then x.
        kept.erase(same);
    }
    kept.push_back({row, std::move(write)});
}

} // namespace rollopack::ui
