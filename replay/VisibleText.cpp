// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/VisibleText.h"

#include <cstdint>

namespace rollopack::replay {

namespace {

constexpr char Hex[] = "0123456789abcdef";

std::string ByteEscape(unsigned char byte) {
    return {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xf]};
}

std::string CodeEscape(uint32_t code) {
    return {'\\',
            'u',
            Hex[(code >> 12) & 0xf],
            Hex[(code >> 8) & 0xf],
            Hex[(code >> 4) & 0xf],
            Hex[code & 0xf]};
}

// Code points a terminal or a text layout acts on rather than shows.
bool IsHiddenControl(uint32_t code) {
    return (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029 || code == 0x200e ||
           code == 0x200f || (code >= 0x202a && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at text[at] (2 to 4) and its
// code point, or 0 where the bytes are no such sequence (overlong forms,
// surrogates and code points beyond U+10FFFF included).
std::size_t Sequence(std::string_view text, std::size_t at, uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    uint32_t min = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
        min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
        min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3fu);
    }
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

} // namespace

std::string Visible(std::string_view text, std::size_t maxChars) {
    static constexpr std::string_view Cut = "...";
    std::string shown;
    std::size_t chars = 0;
    // Where the text is cut should it run over: the last piece that leaves
    // room for the cut mark.
    std::size_t cutBytes = 0;
    const std::size_t keep = maxChars > Cut.size() ? maxChars - Cut.size() : 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // One piece: a character as it is, or its escape (each of its
        // characters one column).
        std::string piece;
        std::size_t pieceChars = 1;
        const auto byte = static_cast<unsigned char>(text[at]);
        uint32_t code = 0;
        if (byte < 0x20 || byte == 0x7f) {
            piece = ByteEscape(byte);
            pieceChars = piece.size();
            ++at;
        } else if (byte < 0x80) {
            piece.assign(1, static_cast<char>(byte));
            ++at;
        } else if (const std::size_t length = Sequence(text, at, code); length == 0) {
            piece = ByteEscape(byte);
            pieceChars = piece.size();
            ++at;
        } else if (IsHiddenControl(code)) {
            piece = CodeEscape(code);
            pieceChars = piece.size();
            at += length;
        } else {
            piece.assign(text.substr(at, length));
            at += length;
        }
        if (chars + pieceChars > maxChars) {
            shown.resize(cutBytes);
            shown += Cut.substr(0, maxChars < Cut.size() ? maxChars : Cut.size());
            return shown;
        }
        chars += pieceChars;
        shown += piece;
        if (chars <= keep)
            cutBytes = shown.size();
    }
    return shown;
}

} // namespace rollopack::replay
