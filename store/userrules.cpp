/*
 * Decides whether a set of rows may stand as the users table. checkUsers takes the rows in order
 * and stops at the first broken rule, leaving its text in why; a last pass over the built-in names
 * finds one that no row supplied. When all rules hold, why is left as it was.
 */
#include "store/userrules.h"

namespace UserRules {

bool isBuiltInName(const std::string& name) {
    return name == kOperator || name == kEngineer || name == kFactory;
}

bool isPasswordDigest(const std::string& text) {
    if (text.size() != 32) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool checkUsers(const std::vector<User_users>& rows, std::int64_t factoryRights, std::string& why) {
    std::vector<std::string> seen;
    for (const User_users& row : rows) {
        const std::string who = "user '" + row.name + "'";
        if (!isBuiltInName(row.name)) {
            why = who + " is no built-in user";
            return false;
        }
        for (const std::string& name : seen) {
            if (name == row.name) {
                why = who + " is listed twice";
                return false;
            }
        }
        seen.push_back(row.name);
        if (row.level < kLowestLevel || row.level > kHighestLevel) {
            why = who + ": level " + std::to_string(row.level) + " is out of range";
            return false;
        }
        if (!isPasswordDigest(row.password)) {
            // The field itself stays out of the text: it may be a clear-text password.
            why = who + ": the password is no digest";
            return false;
        }
        const auto rights = static_cast<std::uint64_t>(row.power);
        // -1 has every bit set, so with factoryRights -1 the bit test below would pass it for
        // anyone; the sign test keeps it from the operator and the engineer.
        const bool negative = row.power < 0 && row.name != kFactory;
        // With factoryRights 5 (binary 101), rights 4 pass, while rights 2 leave a bit standing
        // after the mask and are refused.
        if (negative || (rights & ~static_cast<std::uint64_t>(factoryRights)) != 0) {
            why = who + ": rights " + std::to_string(row.power) + " are wider than the factory user's";
            return false;
        }
    }
    // Empty rows skip the loop above and are refused here, with the operator named as missing.
    for (const char* name : {kOperator, kEngineer, kFactory}) {
        bool found = false;
        for (const std::string& s : seen) {
            found = found || s == name;
        }
        if (!found) {
            why = std::string("the built-in user ") + name + " is missing";
            return false;
        }
    }
    return true;
}

}  // namespace UserRules
