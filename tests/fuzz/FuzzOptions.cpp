// SPDX-License-Identifier: GPL-3.0-or-later
// AddressSanitizer's defaults for the fuzz targets: no fill of every new block
// and a small quarantine, which together halve the cost of an input that
// allocates a lot. ASAN_OPTIONS in the environment still wins.
extern "C" const char* __asan_default_options() {
    return "max_malloc_fill_size=0:quarantine_size_mb=4";
}
