// SPDX-License-Identifier: GPL-3.0-or-later
// The script driver's command parser: any line is a command or a reason why not.
#include "tools/script/ScriptCommand.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace rollopack::script;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string line = Trimmed(std::string(reinterpret_cast<const char*>(data), size));
    if (line.empty() || line[0] == '#')
        return 0;
    try {
        const ScriptCommand c = ParseScriptCommand(line);
        if (c.kind == CommandKind::Tick && (!c.number || *c.number < 0))
            std::abort();
        if ((c.kind == CommandKind::Click || c.kind == CommandKind::Show) &&
            (c.name.empty() || c.name.find(' ') != std::string::npos))
            std::abort();
    } catch (const Unreadable& e) {
        if (e.reason.empty())
            std::abort();
    }
    return 0;
}
