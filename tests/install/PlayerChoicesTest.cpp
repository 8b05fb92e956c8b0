// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/PlayerChoices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace rollopack::ui {
namespace {

// Checks the player's choices from text to disk: parsing, the place of the file, a write read
// back, and paths that hold no usable file. Parsing runs as a table with one named test per row,
// while the disk tests each use a temporary folder of their own.
struct ParseCase {
    const char* name;
    const char* text;
    PlayerChoices expected;
};

class ParseChoices : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseChoices, ReadsWhatItKnowsAndKeepsTheDefaultsElse) {
    EXPECT_EQ(ParsePlayerChoices(GetParam().text), GetParam().expected);
}

// The expected pairs are speed, then whether notices go to the log. Empty braces are the defaults,
// 1 and false, so a bad value costs only its own key: "speed=fast" leaves 1 while "notices=log"
// still counts.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseChoices,
    testing::Values(ParseCase{"Empty", "", {}},
                    ParseCase{"Both", "speed=4\nnotices=log\n", {4, true}},
                    ParseCase{"CommentsAndUnknownKeys", "# x\ncolour=red\nspeed=2\n", {2, false}},
                    ParseCase{"NotANumber", "speed=fast\nnotices=log", {1, true}},
                    ParseCase{"NumberWithTail", "speed=2x\n", {}},
                    ParseCase{"UnknownNoticeChoice", "notices=loud\n", {}},
                    ParseCase{"NoEquals", "speed\nnotices\n", {}},
                    ParseCase{"Overflow", "speed=99999999999999999999\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerChoicesFile, FollowsXdgConfigHomeAndFallsBackToHome) {
    EXPECT_EQ(PlayerChoicesFile("/x/cfg", "/home/p"), "/x/cfg/rollopack/choices.conf");
    EXPECT_EQ(PlayerChoicesFile("", "/home/p"), "/home/p/.config/rollopack/choices.conf");
    EXPECT_EQ(PlayerChoicesFile("cfg", ""), "");
}

TEST(PlayerChoicesFile, WrittenChoicesAreReadBackInANewFolder) {
    QTemporaryDir root;
    // Neither deep nor rollopack exists yet, so the write has to make both folders.
    const QString path = root.filePath("deep/rollopack/choices.conf");
    const PlayerChoices chosen{8, true};
    ASSERT_TRUE(WritePlayerChoices(path, chosen));
    EXPECT_EQ(ReadPlayerChoices(path), chosen);
}

TEST(PlayerChoicesFile, WhatIsNotAChoicesFileGivesTheDefaults) {
    QTemporaryDir root;
    const QString fifo = root.filePath("fifo");
    // Nobody writes to this FIFO, so a reader that simply opened it would wait forever.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ReadPlayerChoices(fifo), PlayerChoices{});
    EXPECT_EQ(ReadPlayerChoices(root.path()), PlayerChoices{});
    EXPECT_EQ(ReadPlayerChoices(root.filePath("missing")), PlayerChoices{});
    QFile big(root.filePath("big"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The first line alone would give speed 4. Getting the defaults shows that the file of 8200
    // bytes is refused whole, not read up to a limit.
    big.write("speed=4\n");
    big.write(QByteArray(8192, '#'));
    // Closing flushes what QFile still buffers before the file is read by name.
    big.close();
    EXPECT_EQ(ReadPlayerChoices(big.fileName()), PlayerChoices{});
}

} // namespace
} // namespace rollopack::ui
