// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rollopack::test {

// Runs body as a user that file permissions hold for. Root passes every
// permission, so as root (CI) the body runs in a child process that has given
// root up, on a folder handed over to that user; its failures fail the test.
template <typename Body> void AsPlainUser(const std::filesystem::path& folder, Body&& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    ASSERT_EQ(::chown(folder.c_str(), Nobody, NoGroup), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        ASSERT_EQ(::lchown(entry.path().c_str(), Nobody, NoGroup), 0) << entry.path();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
            ::_exit(3);
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as a plain user failed (status " << status << ")";
}

} // namespace rollopack::test
