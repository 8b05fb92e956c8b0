// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"
#include "ui/pages/ControlSpec.h"
#include "ui/pages/PageBuilder.h"
#include "ui/pictures/DecodedPictures.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QStackedWidget;
class QWidget;

namespace rollopack::ui {

// The window's pages, each built from its layout table when it is first shown
// or first looked at, so that start-up builds only the title page. A page comes
// alive in Build: its widgets, its stored pictures and the state the engine
// last wrote to it. Until then the engine's writes to its controls are kept,
// the last of each kind per control, and applied in their order: nothing a
// player sees differs from pages built at once. A page built only to be looked
// at gets its pictures when first shown.
class LazyPages {
public:
    struct Page {
        PageName name;
        PageSpec (*spec)();
    };

    // Makes the empty sheets; onBuilt runs once for each page, after its
    // widgets exist and before the kept writes are applied.
    LazyPages(QStackedWidget* stack, std::vector<Page> pages, int width, int height,
              std::function<void(QWidget* sheet)> onBuilt);
    ~LazyPages();
    LazyPages(const LazyPages&) = delete;
    LazyPages& operator=(const LazyPages&) = delete;

    // The page whose sheet or control carries the name; -1 for none.
    int PageOf(const QString& name) const;
    bool IsBuilt(int page) const;
    // Builds a page, if not yet built; the page in front gets its pictures now.
    void Build(int page);
    // Brings the page with this name to the front, built and with its pictures;
    // false when no page has the name.
    bool Show(const QString& page);
    // The page's sheet or one of its controls, building the page first;
    // nullptr when no table holds the name.
    QWidget* Find(const QString& name);

    // Applies a write to a control, or keeps it until its page is built. A name
    // no table holds, or a write the control's kind does not take, is a fault
    // reported at once.
    void Write(const QString& control, ControlWrite write);

    // The one cache of the window's decoded pictures.
    DecodedPictures& Pictures() { return pictures_; }

private:
    // Where a name stands: its page, and its row in the page's table and the
    // row's kind (-1 and no matter for the page's sheet).
    struct Place {
        int page;
        int row;
        Kind kind;
    };
    struct Kept {
        int row;
        ControlWrite write;
    };
    // The table itself is read again when needed rather than kept: it is
    // plain data, and holding six pages' tables would cost memory at start.
    struct Sheet {
        QWidget* sheet = nullptr;
        PageSpec (*spec)() = nullptr;
        bool built = false;
        bool pictures = false;
        // Once built, the widget of each row of the table.
        std::vector<QWidget*> controls;
        std::vector<Kept> kept;
    };

    void Build(int page, bool withPictures);
    void Keep(Sheet& sheet, int row, ControlWrite write);
    bool Known(int page) const;

    QStackedWidget* stack_;
    std::vector<Sheet> sheets_;
    QHash<QString, Place> places_;
    // Every item, machine and building picture of the game's data fits, decoded.
    DecodedPictures pictures_{4 * 1024 * 1024};
    std::function<void(QWidget*)> onBuilt_;
    QMetaObject::Connection shown_;
};

} // namespace rollopack::ui
