#pragma once

#include <string>

#include "store/storage.h"
#include "store/user_sysinfoevent.h"
#include "store/user_users.h"

using UserStorage = Storage<User_users>;
using EventStorage = Storage<User_sysinfoevent>;

// The two storage definitions. Without a path they use the database file that SQLPath holds at
// the moment of the call; a fresh storage is built right before each operation.
UserStorage makeUserStorage();
UserStorage makeUserStorage(const std::string& path);
EventStorage makeEventStorage();
EventStorage makeEventStorage(const std::string& path);
