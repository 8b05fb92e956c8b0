// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a few small JPEGs (colour and grey, each subsampling, baseline and
// progressive) as seeds for the JPEG loader's fuzz target: fuzz-jpeg-seeds DIR.
#include <turbojpeg.h>

#include <cstdio>
#include <string>
#include <vector>

// Compresses one made-up 16x12 RGB picture five times with libjpeg-turbo, once for each row of the
// seed table, and writes each result under the row's name in the given folder. The exit status is
// 2 for wrong arguments and 1 when a compression fails.
int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    const int width = 16, height = 12;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 3));
    // The remainder keeps each byte within 0..250: byte 6 is 222, byte 7 is 259 % 251 = 8.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 37 % 251);
    struct Seed {
        const char* name;
        int subsamp;
        int flags;
    };
    const Seed seeds[] = {{"rgb444", TJSAMP_444, 0},
                          {"rgb420", TJSAMP_420, 0},
                          {"rgb422", TJSAMP_422, 0},
                          {"grey", TJSAMP_GRAY, 0},
                          {"progressive", TJSAMP_420, TJFLAG_PROGRESSIVE}};
    tjhandle tj = tjInitCompress();
    for (const Seed& seed : seeds) {
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        // A null buffer makes the library allocate one, which tjFree must release; pitch 0 means
        // packed rows, here 48 bytes.
        if (tjCompress2(tj, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, seed.subsamp,
                        75, seed.flags) != 0)
            return 1;
        const std::string path = std::string(argv[1]) + "/" + seed.name + ".jpg";
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(jpeg, 1, size, f);
            std::fclose(f);
        }
        tjFree(jpeg);
    }
    tjDestroy(tj);
    return 0;
}
