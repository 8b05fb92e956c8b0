// SPDX-License-Identifier: GPL-3.0-or-later
// The script driver's command parser: any line is a command or a reason why not.
#include "replay/ScriptLine.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace rollopack::replay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string line = Trimmed(std::string(reinterpret_cast<const char*>(data), size));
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
        if (std::string(e.what()).empty())
            std::abort();
    }
    return 0;
}
