// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowFixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QWindow>

namespace rollopack::ui::test {

namespace {

void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            CopyTree(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

} // namespace

GameFolder::GameFolder() {
    const QDir game(QString::fromLatin1(ROLLOPACK_GAME_DIR));
    // The data: folders and files with an extension; the programs have none.
    for (const QFileInfo& entry :
         game.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = dir_.filePath(entry.fileName());
        if (entry.isDir())
            CopyTree(entry.filePath(), target);
        else if (entry.fileName().contains(QLatin1Char('.')))
            QFile::copy(entry.filePath(), target);
    }
    // The game comes without a save file.
    QFile::remove(dir_.filePath(QStringLiteral("save/rlp.sav")));
}

void GameFolder::Remove(const QString& rel) {
    ASSERT_TRUE(QFile::remove(File(rel))) << rel.toStdString();
}

WindowOptions WindowFixture::Options() {
    WindowOptions options;
    options.appDir = folder.Path();
    options.seed = 1;
    options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    options.dialogs = &dialogs;
    return options;
}

void WindowFixture::Open(bool waitForSetUp) {
    form = std::make_unique<GameWindow>(Options());
    form->show();
    if (waitForSetUp) {
        ASSERT_TRUE(WaitFor([&] { return form->activated(); })) << "the new game never ran";
    }
}

bool WindowFixture::WaitFor(const std::function<bool()>& condition) {
    // Not a pace: the limit of a wait that would never end.
    constexpr int Never = 120'000;
    return QTest::qWaitFor(condition, Never);
}

void WindowFixture::Settle() {
    // Each round delivers what the round before posted: the window system's events,
    // then the repaint they ask for, then what a paint posts.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
}

QWidget* WindowFixture::Find(const char* name) {
    return form->screen().Find(name);
}

QPoint WindowFixture::CentreOf(QWidget* control) {
    return control->mapTo(form.get(), control->rect().center());
}

void WindowFixture::ClickAt(const QPoint& pos) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

void WindowFixture::Click(const char* name) {
    QWidget* control = Find(name);
    ASSERT_NE(control, nullptr) << name;
    ASSERT_TRUE(control->isVisible()) << name << " is not where a player can reach it";
    ASSERT_TRUE(control->isEnabled()) << name << " is disabled";
    // Nothing else may lie over the control's centre.
    const QPoint centre = CentreOf(control);
    QWidget* hit = form->childAt(centre);
    ASSERT_TRUE(hit == control || control->isAncestorOf(hit)) << name << " is covered";
    ClickAt(centre);
}

} // namespace rollopack::ui::test
