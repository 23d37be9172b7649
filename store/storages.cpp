/*
 * Binds the row structs of the users and sysinfoevent tables to their columns: each pair joins a
 * column name with the struct member that holds its value. The overloads without a path ask
 * SQLPath for the current file and pass it to the overload that builds the storage, so each column
 * list exists only once.
 */
#include "store/storages.h"

#include "app/core/sqlpath.h"

UserStorage makeUserStorage() {
    // SQLPath is asked on every call, so a path changed there counts from the next storage built.
    return makeUserStorage(SQLPath::getInstance()->getSQLPath());
}

UserStorage makeUserStorage(const std::string& path) {
    return UserStorage(path, "users",
                       {
                           {"name", &User_users::name},
                           {"password", &User_users::password},
                           {"level", &User_users::level},
                           {"power", &User_users::power},
                       });
}

EventStorage makeEventStorage() {
    return makeEventStorage(SQLPath::getInstance()->getSQLPath());
}

EventStorage makeEventStorage(const std::string& path) {
    return EventStorage(path, "sysinfoevent",
                        {
                            {"event_time", &User_sysinfoevent::event_time},
                            {"event_user", &User_sysinfoevent::event_user},
                            {"event_type", &User_sysinfoevent::event_type},
                            {"process_code", &User_sysinfoevent::process_code},
                            {"event_info", &User_sysinfoevent::event_info},
                            {"event_cause", &User_sysinfoevent::event_cause},
                            {"event_method", &User_sysinfoevent::event_method},
                        });
}
