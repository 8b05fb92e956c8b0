// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace rollopack::script {

// What `show` prints for a control: "NAME: key=value ..." and, for lists and
// memos, one more line per line of text.
std::string DescribeControl(const std::string& name, const QWidget* control);

} // namespace rollopack::script
