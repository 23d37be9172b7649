#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "store/user_sysinfoevent.h"

namespace storetests {

// The seed database the program ships, copied into place at the first start.
inline const char* const kSeed = ":/sqlite/User.sqlite";
// The factory user's default password; the tests check it against the configuration's digest.
inline const std::string kFactoryPassword = "888888";

// The event codes of the rows, in their order.
inline std::vector<int> codes(const std::vector<User_sysinfoevent>& rows) {
    std::vector<int> result;
    for (const User_sysinfoevent& r : rows) {
        result.push_back(r.process_code);
    }
    return result;
}

}  // namespace storetests

// A fresh copy of the seed database and of the default configuration in a temporary folder,
// with the database path and the configuration pointing at them, and every log line captured.
class StoreTest : public ::testing::Test {
public:
    static User_sysinfoevent event(const std::string& time, int code, const std::string& info = "info");

protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return dir_.path(); }
    std::string dbPath() const;
    // Puts a fresh seed copy in place of the database file.
    void resetDatabase();
    // Moves the database to a fresh seed copy in memory-backed storage (/dev/shm) where there is
    // one, for tests that write thousands of times: the disk's sync then sets no pace.
    void useMemoryFolder();

    // The log lines written since the test began (or since clearLog).
    std::string logText() const { return log_->str(); }
    void clearLog() { log_->str(""); }

    // Writes the records in one transaction, bypassing the models, for large fixtures.
    void fillEvents(const std::vector<User_sysinfoevent>& records);
    std::vector<User_sysinfoevent> allEvents() const;

    // The default configuration's value at users/<path...>.
    static std::string setting(const QStringList& path);

private:
    QTemporaryDir dir_;
    std::unique_ptr<QTemporaryDir> memoryDir_;
    std::shared_ptr<std::ostringstream> log_;
};
