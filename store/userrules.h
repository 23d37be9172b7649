#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/user_users.h"

// What a row of the users table may hold: the three built-in users, levels from -1 to 2, MD5
// digests for passwords, and rights no wider than the factory user's.
namespace UserRules {

constexpr const char* kOperator = "operator";
constexpr const char* kEngineer = "engineer";
constexpr const char* kFactory = "factory";
constexpr std::int64_t kLowestLevel = -1;
constexpr std::int64_t kHighestLevel = 2;

bool isBuiltInName(const std::string& name);
// 32 lower-case hexadecimal characters.
bool isPasswordDigest(const std::string& text);

// Whether rows may stand as a users table next to a factory user with factoryRights: each of
// the three built-in users exactly once and no other, every field within its rule. Rights are
// no wider than the factory user's when every bit of them is the factory user's and, for the
// operator and the engineer, the mask is not negative: "-1" (every right) is the factory
// user's alone. On refusal why names the first row and rule broken.
bool checkUsers(const std::vector<User_users>& rows, std::int64_t factoryRights, std::string& why);

}  // namespace UserRules
