// The accessor tables, built once here for every link test that loops over them.

#include "accessortable.h"

namespace linktest {

namespace detail {

// Makes a value that depends on both the row's variant and the element's index, so that swapped
// rows or shifted elements show up. Variant 2, element 3 gives k = 65: 65.5 as a float, -66 as
// int16, 66 as uint16, 100065 as uint32.
template <typename E>
E sampleElement(int variant, int i) {
    const int k = variant * 31 + i;
    if constexpr (std::is_floating_point_v<E>) {
        // A half is exact in binary, so printing one decimal loses nothing; the largest value is
        // 499.5.
        return static_cast<E>(k % 500) + static_cast<E>(0.5);
    } else if constexpr (std::is_same_v<E, std::int16_t>) {
        // Stays within -1 to -30000, which fits 16 bits and shows a lost sign.
        return static_cast<E>(-(k % 30000) - 1);
    } else if constexpr (std::is_same_v<E, std::uint16_t>) {
        return static_cast<E>(k % 60000 + 1);
    } else if constexpr (std::is_same_v<E, std::uint32_t>) {
        // Above 65535, so a value cut to 16 bits would be noticed.
        return static_cast<E>(100000 + k);
    } else if constexpr (std::is_same_v<E, std::int64_t>) {
        // This and the unsigned case below need more than 32 bits, so losing the upper half
        // changes the value.
        return static_cast<E>(-10000000000LL - k);
    } else if constexpr (std::is_same_v<E, std::uint64_t>) {
        return static_cast<E>(5000000000ULL + static_cast<unsigned>(k));
    } else {
        return static_cast<E>(k + 1);
    }
}

// The accessor test compares this text character by character with what the command carried, so
// the format must not vary. Widening to 64 bits lets one format serve each signedness, and prints
// small integer types as numbers, not characters.
template <typename E>
std::string elementJson(E v) {
    char text[64];
    if constexpr (std::is_floating_point_v<E>) {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));  // samples end in .5
    } else if constexpr (std::is_signed_v<E>) {
        std::snprintf(text, sizeof text, "%" PRId64, static_cast<std::int64_t>(v));
    } else {
        std::snprintf(text, sizeof text, "%" PRIu64, static_cast<std::uint64_t>(v));
    }
    return text;
}

// The row's compile-time description picks the shape: text, array or single value. For a scalar,
// elements is ignored and element 0 is used.
template <int Row>
MurakRobot::Area::Var<Row> sample(int variant, int elements) {
    using V = MurakRobot::Area::Variable<Row>;
    using E = typename V::element;
    if constexpr (V::isText) {
        std::string s;
        for (int i = 0; i < elements; ++i) {
            // Letters run on from the variant and wrap after z: variant 25 with 3 elements gives
            // "zab".
            s += static_cast<char>('a' + (variant + i) % 26);
        }
        return s;
    } else if constexpr (V::row.isArray()) {
        std::vector<E> v;
        for (int i = 0; i < elements; ++i) {
            v.push_back(sampleElement<E>(variant, i));
        }
        return v;
    } else {
        return sampleElement<E>(variant, 0);
    }
}

// Calls sample() with the same arguments as the setter's lambda, so the text describes exactly the
// value that was set. Two int16 elements of variant 1 give "[-32,-33]", without blanks.
template <int Row>
std::string sampleJson(int variant, int elements) {
    using V = MurakRobot::Area::Variable<Row>;
    const auto value = sample<Row>(variant, elements);
    if constexpr (V::isText) {
        // Quoting without escaping is enough because sample() produces only the letters a to z.
        return "\"" + value + "\"";
    } else if constexpr (V::row.isArray()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            text += (i ? "," : "") + elementJson(value[i]);
        }
        return text + "]";
    } else {
        return elementJson(value);
    }
}

template <typename T>
std::string bytesOf(const T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::string(reinterpret_cast<const char*>(&v), sizeof v);
    } else {
        // sizeof does not evaluate v[0], so an empty vector is fine and gives an empty string.
        return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(v[0]));
    }
}

// Turns one compile-time row into a runtime record. The lambdas hold member pointers rather than a
// robot, so one table serves whichever robot a test passes in.
template <int Row, typename Area, typename Setter, typename Getter>
Accessor makeAccessor(const char* cls, Area* (Robot::*area)(), Setter setter, Getter getter) {
    using V = MurakRobot::Area::Variable<Row>;
    Accessor a;
    a.cls = cls;
    a.name = std::string(V::row.name);
    a.group = V::row.group;
    a.count = V::row.count;
    a.text = V::isText;
    // With nullptr as setter this block is not compiled and a.set stays empty; calling it would
    // throw std::bad_function_call.
    if constexpr (!std::is_same_v<Setter, std::nullptr_t>) {
        a.set = [area, setter](Robot& robot, int variant, int elements) {
            return ((robot.*area)()->*setter)(sample<Row>(variant, elements));
        };
    }
    a.json = [](int variant, int elements) { return sampleJson<Row>(variant, elements); };
    a.get = [area, getter](Robot& robot) { return bytesOf(((robot.*area)()->*getter)()); };
    return a;
}

// The rows of one area class, in slot order. A function per class rather than one for the whole
// table keeps each function small enough for the optimiser to get through quickly.
#define LINKTEST_ROW(Class, fn, Suffix, name)                                                        \
    out.push_back(makeAccessor<MURAK_ROW(name)>(#Class, &Robot::fn, &MurakRobot::Class::set##Suffix, \
                                                &MurakRobot::Class::get##Suffix));

// The variable list calls X once per entry, and the suffix is pasted into the accessor names: X(S,
// n) takes &Axis::setS and &Axis::getS. An entry lacking either one fails to compile. X is
// undefined afterwards so that the next function can define it for its own class.
void appendAxis(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(Axis, axis, Suffix, name)
    MURAK_AXIS_VARIABLES(X)
#undef X
}

void appendControll(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(Controll, controll, Suffix, name)
    MURAK_CONTROLL_VARIABLES(X)
#undef X
}

void appendProgramMgr(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(ProgramMgr, programMgr, Suffix, name)
    MURAK_PROGRAMMGR_VARIABLES(X)
#undef X
}

void appendTool(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(Tool, tool, Suffix, name)
    MURAK_TOOL_VARIABLES(X)
#undef X
}

void appendExtra(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(Extra, extra, Suffix, name)
    MURAK_EXTRA_VARIABLES(X)
#undef X
}

void appendWork(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(Work, work, Suffix, name)
    MURAK_WORK_VARIABLES(X)
#undef X
}

void appendStateMgr(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(StateMgr, stateMgr, Suffix, name)
    MURAK_STATEMGR_VARIABLES(X)
#undef X
}

void appendWeld(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(Weld, weld, Suffix, name)
    MURAK_WELD_VARIABLES(X)
#undef X
}

void appendHandWheel(std::vector<Accessor>& out) {
#define X(Suffix, name) LINKTEST_ROW(HandWheel, handWheel, Suffix, name)
    MURAK_HANDWHEEL_VARIABLES(X)
#undef X
}

#undef LINKTEST_ROW

}  // namespace detail

// The table is built on the first call, and the reference stays valid until the program ends. A
// new area class needs its append call here. The accessor test expects 185 rows and derives each
// row's variant from its position.
const std::vector<Accessor>& settableAccessors() {
    static const std::vector<Accessor> rows = [] {
        std::vector<Accessor> out;
        detail::appendAxis(out);
        detail::appendControll(out);
        detail::appendProgramMgr(out);
        detail::appendTool(out);
        detail::appendExtra(out);
        detail::appendWork(out);
        detail::appendStateMgr(out);
        detail::appendWeld(out);
        detail::appendHandWheel(out);
        return out;
    }();
    return rows;
}

// Built the same way, but with nullptr as setter, so set is empty in these rows and only json and
// get may be called. The accessor test expects 34 of them.
const std::vector<Accessor>& statusGetters() {
    static const std::vector<Accessor> rows = [] {
        std::vector<Accessor> out;
#define X(Suffix, name)                                                                                \
    out.push_back(detail::makeAccessor<MURAK_ROW(name)>("BaseHighInfo", &Robot::baseHighInfo, nullptr, \
                                                        &MurakRobot::BaseHighInfo::get##Suffix));
        MURAK_BASEHIGHINFO_VARIABLES(X)
#undef X
        return out;
    }();
    return rows;
}

}  // namespace linktest
