#pragma once

#include <QString>

#include "robotlink/value.h"

// How a value text became a typed value.
enum class TextConversion {
    Converted,
    UnknownType,  // the type text names no row type; the value has no type
    NotANumber,   // no number at the start of the text, or one outside its reading
};

// Converts a value text by its element type text ("uint16", "int16", "uint32", "int32", "uint64",
// "int64", "float"). Blanks are skipped, a sign is taken and the longest leading number is read
// (12abc is 12); a number outside its type's range (70000 or -1 as "uint16") is no number of that
// type, never wrapped around into another value.
TextConversion valueFromText(const QString& text, const QString& type, MurakRobot::Value& out);
