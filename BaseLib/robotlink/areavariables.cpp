// Compile-time proof that the accessor lists of areavariables.h agree with the register table:
// every row but the status block's counter has exactly one accessor pair, in table order (so the
// virtual slots follow the table), named after the variable, in the class of its group.

#include "robotlink/areavariables.h"

#include <iterator>
#include <string_view>

namespace MurakRobot {
namespace {

constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The accessor suffix is the name with its first letter in upper case and no trailing blank.
constexpr bool suffixMatches(std::string_view suffix, std::string_view name) {
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    if (name.empty() || suffix.size() != name.size() || suffix[0] != upper(name[0])) {
        return false;
    }
    return suffix.substr(1) == name.substr(1);
}

#define MURAK_CHECK_SUFFIX(Suffix, name) \
    static_assert(suffixMatches(#Suffix, name), "accessor " #Suffix " is not named after " name);
MURAK_BASEHIGHINFO_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_AXIS_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_CONTROLL_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_PROGRAMMGR_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_TOOL_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_EXTRA_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_WORK_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_STATEMGR_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_WELD_VARIABLES(MURAK_CHECK_SUFFIX)
MURAK_HANDWHEEL_VARIABLES(MURAK_CHECK_SUFFIX)
#undef MURAK_CHECK_SUFFIX

#define MURAK_ROW_OF(Suffix, name) MURAK_ROW(name),
constexpr int kListedRows[] = {
    MURAK_BASEHIGHINFO_VARIABLES(MURAK_ROW_OF) MURAK_AXIS_VARIABLES(MURAK_ROW_OF)
        MURAK_CONTROLL_VARIABLES(MURAK_ROW_OF) MURAK_PROGRAMMGR_VARIABLES(MURAK_ROW_OF)
            MURAK_TOOL_VARIABLES(MURAK_ROW_OF) MURAK_EXTRA_VARIABLES(MURAK_ROW_OF)
                MURAK_WORK_VARIABLES(MURAK_ROW_OF) MURAK_STATEMGR_VARIABLES(MURAK_ROW_OF)
                    MURAK_WELD_VARIABLES(MURAK_ROW_OF) MURAK_HANDWHEEL_VARIABLES(MURAK_ROW_OF)};

constexpr bool listedInTableOrder() {
    // Row 0 is the status block's change counter, which has no accessor.
    for (std::size_t i = 0; i < std::size(kListedRows); ++i) {
        if (kListedRows[i] != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(kRegisterRows[0].name == "updateIndex", "the table opens with the status counter");
static_assert(std::size(kListedRows) + 1 == kRegisterRowCount, "one accessor pair per row");
static_assert(listedInTableOrder(), "accessors follow the register table");

// Every variable of a class belongs to one of the class's groups.
template <std::size_t N>
constexpr bool groupsIn(const int (&rows)[N], int first, int last) {
    for (int row : rows) {
        if (kRegisterRows[row].group < first || kRegisterRows[row].group > last) {
            return false;
        }
    }
    return true;
}

#define MURAK_CHECK_GROUPS(LIST, first, last, what)                                    \
    namespace LIST##_check {                                                           \
    constexpr int rows[] = {MURAK_##LIST##_VARIABLES(MURAK_ROW_OF)};                   \
    static_assert(groupsIn(rows, first, last), what " holds only its own groups");     \
    }
MURAK_CHECK_GROUPS(BASEHIGHINFO, 0, 0, "BaseHighInfo")
MURAK_CHECK_GROUPS(AXIS, 1000, 1001, "Axis")
MURAK_CHECK_GROUPS(CONTROLL, 1002, 1002, "Controll")
MURAK_CHECK_GROUPS(PROGRAMMGR, 1003, 1003, "ProgramMgr")
MURAK_CHECK_GROUPS(TOOL, 1004, 1004, "Tool")
MURAK_CHECK_GROUPS(EXTRA, 1005, 1005, "Extra")
MURAK_CHECK_GROUPS(WORK, 1006, 1006, "Work")
MURAK_CHECK_GROUPS(STATEMGR, 1007, 1008, "StateMgr")
MURAK_CHECK_GROUPS(WELD, 1009, 1009, "Weld")
MURAK_CHECK_GROUPS(HANDWHEEL, 1010, 1010, "HandWheel")
#undef MURAK_CHECK_GROUPS
#undef MURAK_ROW_OF

}  // namespace
}  // namespace MurakRobot
