#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "robotlink/registertable.h"

namespace MurakRobot {
namespace Area {

// C++ type of one element of a row's element type.
template <ValueType T>
struct Element;
template <>
struct Element<ValueType::Int16> {
    using type = std::int16_t;
};
template <>
struct Element<ValueType::UInt16> {
    using type = std::uint16_t;
};
template <>
struct Element<ValueType::Int32> {
    using type = std::int32_t;
};
template <>
struct Element<ValueType::UInt32> {
    using type = std::uint32_t;
};
template <>
struct Element<ValueType::Int64> {
    using type = std::int64_t;
};
template <>
struct Element<ValueType::UInt64> {
    using type = std::uint64_t;
};
template <>
struct Element<ValueType::Float> {
    using type = float;
};
template <>
struct Element<ValueType::String> {
    using type = char;
};

// Index of a row that must exist: a misspelt name stops the build here.
template <int Row>
struct CheckedRow {
    static_assert(Row >= 0, "no register row has this name");
    static constexpr int value = Row;
};

// The type an accessor of the row takes and returns: the scalar, a vector of the elements of an
// array, or the text of a text field.
template <int Row>
struct Variable {
    static constexpr const RegisterRow& row = kRegisterRows[Row];
    static constexpr bool isText = row.type == ValueType::String;
    using element = typename Element<row.type>::type;
    using type = std::conditional_t<isText, std::string,
                                    std::conditional_t<row.isArray(), std::vector<element>, element>>;
    static_assert(elementWidth(row.type) * row.elementCount() == row.size, "row size and element count agree");
};

template <int Row>
using Var = typename Variable<Row>::type;

}  // namespace Area
}  // namespace MurakRobot

// The register row of a quoted variable name, found at compile time.
#define MURAK_ROW(name) (::MurakRobot::Area::CheckedRow<::MurakRobot::findRegisterRow(name)>::value)
