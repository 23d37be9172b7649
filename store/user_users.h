#pragma once

#include <cstdint>
#include <string>

// One row of the users table. Texts are UTF-8; password is the MD5 digest of the password
// as 32 lower-case hexadecimal characters, never the password itself.
struct User_users {
    std::string name;
    std::string password;
    std::int64_t level = 0;
    std::int64_t power = 0;
};
