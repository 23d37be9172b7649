#pragma once

#include <cstdint>
#include <string>

#include <QMetaType>

// One row of the sysinfoevent table: an event of the event log. Texts are UTF-8.
struct User_sysinfoevent {
    std::string event_time;  // "yyyy-MM-dd hh:mm:ss.z", the key
    std::string event_user;
    std::int32_t event_type = 0;    // level: 0 information, 1 warning, 2 error
    std::int32_t process_code = 0;  // module = process_code / 100000
    std::string event_info;
    std::string event_cause;
    std::string event_method;
};

// New records travel to the event-log page through queued signals.
Q_DECLARE_METATYPE(User_sysinfoevent)
