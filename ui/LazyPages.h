// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ControlName.h"
#include "ui/ControlSpec.h"
#include "ui/PageBuilder.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QStackedWidget;
class QWidget;

namespace rollopack::ui {

// The window's pages, each built from its layout table when it is first shown
// or first looked at, so that start-up builds only the title page. Until then
// the engine's writes to its controls are kept, the last of each kind per
// control, and applied in their order when the page is built: nothing a player
// sees differs from pages built at once.
class LazyPages {
public:
    struct Page {
        PageName name;
        PageSpec (*spec)();
    };
    using Write = std::function<void(QWidget* control)>;

    // Makes the empty sheets; onBuilt runs once for each page, after its
    // widgets exist and the kept writes are applied.
    LazyPages(QStackedWidget* stack, std::vector<Page> pages, int width, int height,
              std::function<void(QWidget* sheet)> onBuilt);
    ~LazyPages();
    LazyPages(const LazyPages&) = delete;
    LazyPages& operator=(const LazyPages&) = delete;

    // The page whose sheet or control carries the name; -1 for none.
    int PageOf(const QString& name) const;
    bool IsBuilt(int page) const { return built_[Index(page)]; }
    // The kind of a control its page's table makes; empty for a page's name or
    // a name no table holds.
    std::optional<Kind> KindOf(const QString& control) const;
    // Builds a page, if not yet built. A page about to be shown, or not shown at
    // all, decodes its stored pictures when first shown; one already on the
    // screen decodes them now.
    void Build(int page, Decode decode = Decode::OnFirstShow);

    // Keeps a write to a control of a page not yet built; one of the same kind
    // (key) on the same control replaces it. `after` chains it to the kept one
    // instead, for writes that add up (list lines).
    void Keep(int page, const QString& control, const char* key, Write write, bool after = false);

private:
    struct Kept {
        QString control;
        const char* key;
        Write write;
    };
    std::size_t Index(int page) const { return static_cast<std::size_t>(page); }

    QStackedWidget* stack_;
    std::vector<Page> pages_;
    std::vector<QWidget*> sheets_;
    std::vector<bool> built_;
    std::vector<std::vector<Kept>> kept_;
    QHash<QString, int> pageOf_;
    QHash<QString, Kind> kindOf_;
    std::function<void(QWidget*)> onBuilt_;
    QMetaObject::Connection shown_;
};

} // namespace rollopack::ui
