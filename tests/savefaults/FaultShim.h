// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace rollopack::faults {

// The system calls SAVE makes, replaced in this test program by versions that
// record themselves and fail on demand, for files under one folder only.
enum class Fault {
    None,
    Create,         // creating the new file fails with `error`
    Write,          // the first write fails with `error`
    ShortThenWrite, // the first write takes half, the next fails with `error`
    Short,          // the first write takes half, then all goes well
    Interrupted,    // the first write and the first flush are interrupted once
    FlushFile,      // flushing the new file to disk fails with `error`
    Rename,         // the rename fails with `error`
    FlushFolder,    // flushing the folder fails with `error`
    ReadOnly,       // every change in the folder fails with EROFS
};

// Arms one fault for paths under folder and clears the call log.
void Arm(Fault fault, int error, const std::string& folder);
// The same for the files under folder whose name holds `only` (their temporary
// file too), and for the folder's flush once such a file was created.
void ArmFor(Fault fault, int error, const std::string& folder, const std::string& only);
// Stops failing and recording; the log stays for Calls().
void Disarm();
// "create", "write", "fsync file", "rename", "fsync folder", "unlink", in order.
std::vector<std::string> Calls();

} // namespace rollopack::faults
