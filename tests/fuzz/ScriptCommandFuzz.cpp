// SPDX-License-Identifier: GPL-3.0-or-later
// The script driver's command parser: any line is a command or a reason why not.
#include "replay/ScriptLine.h"
#include "replay/VisibleText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace rollopack::replay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    // Shown, any text is printable, whole characters, within its bound.
    const std::string shown = Visible(raw, 40);
    std::size_t chars = 0;
    for (const char ch : shown) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7f)
            std::abort();
        chars += (u & 0xc0) != 0x80 ? 1 : 0;
    }
    if (chars > 40)
        std::abort();
    const std::string line = Trimmed(raw);
    if (IsCommentOrBlank(line))
        return 0;
    try {
        const ScriptLine c = ParseScriptLine(line);
        if (c.kind == Command::Tick && (!c.number || *c.number < 0))
            std::abort();
        if ((c.kind == Command::Click || c.kind == Command::Show) &&
            (c.name.empty() || c.name.find(' ') != std::string::npos))
            std::abort();
        // What is read formats back to a line that reads the same.
        if (ParseScriptLine(Trimmed(FormatScriptLine(c))) != c)
            std::abort();
    } catch (const Unreadable& e) {
        // One short line of why, however long the line: names are bounded.
        const std::string why = e.what();
        if (why.empty() || why.size() > 1024)
            std::abort();
    }
    return 0;
}
