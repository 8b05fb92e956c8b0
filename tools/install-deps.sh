#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs, but only those that are missing.
set -euo pipefail
packages=(g++ make cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
          # the developer's loop (make check): a faster build tool and the compiler cache
          ninja-build ccache
          libturbojpeg0-dev libjpeg62-turbo-dev fonts-liberation2 libgtest-dev
          dpkg-dev desktop-file-utils appstream lintian hyperfine libbenchmark-dev time
          clang libclang-rt-dev
          # the tests on a real X server: the server, a window manager, the player's hands
          python3 xvfb openbox xdotool x11-xserver-utils x11-utils)
# One query for all of them: this runs before every make command.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
            awk '/install ok installed$/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
    [[ $'\n'"$installed"$'\n' == *$'\n'"$p"$'\n'* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
