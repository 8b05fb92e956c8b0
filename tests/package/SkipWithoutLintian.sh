#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command when lintian can run; otherwise skips (status 77, ctest's
# SKIP_RETURN_CODE), except in CI, where a missing lintian is a failure.
if ! command -v lintian >/dev/null 2>&1; then
    if [ -n "${CI:-}" ]; then
        echo "lintian is missing in CI: tools/install-deps.sh installs it" >&2
        exit 1
    fi
    echo "lintian is missing: skipped (tools/install-deps.sh installs it)"
    exit 77
fi
exec "$@"
