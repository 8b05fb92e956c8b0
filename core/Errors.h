// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace rollopack {

// Every error the game reports in its error box. The window catches GameError
// once, at its handler boundary, and shows what() as the box's text.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened, created, read or written.
class FileError : public GameError {
public:
    using GameError::GameError;
};

// A text that should hold a whole number and does not.
class ConversionError : public GameError {
public:
    explicit ConversionError(const std::string& text)
        : GameError("'" + text + "' is not a valid integer value") {}
};

// A save or scenario file whose values the game cannot use.
class SaveFileError : public GameError {
public:
    using GameError::GameError;
};

// A picture that cannot be read.
class PictureError : public GameError {
public:
    explicit PictureError(const std::string& fileName)
        : GameError("Cannot open file " + fileName) {}
};

// An index outside its array: a fault of the program, never of the player.
class IndexError : public GameError {
public:
    using GameError::GameError;
};

} // namespace rollopack
