/*
 * Keeps an event log in a database table whose records are keyed by their time text. Recording
 * builds a record, then under recordMutex_ trims the table, finds a free time and inserts, and
 * finally signals the page if its selected module covers the record. Reading and deleting turn a
 * displayed module name into a code through moduleCodes_ and leave that code in curModule_, the
 * filter that later announcements use. Import checks and trims a temporary copy beside the
 * database before that copy takes the database's place. Failures come back as ResultCode values,
 * with tipMessage signals where the operator should hear of them.
 */
#include "store/eventlogmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/sqlpath.h"
#include "catalog/alarmcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "robotlink/resultcode.h"
#include "store/databaseguard.h"
#include "store/dbmanager.h"
#include "store/storages.h"
#include "store/user_users.h"
#include "store/userrules.h"

namespace {

// These stay untranslated source texts: the macro only marks them for the translation tools, and
// moduleName looks them up at run time. The "QObject" context here must match the one in
// moduleName, or the lookup finds no translation.
const char* const kEntire = QT_TRANSLATE_NOOP("QObject", "entire");
const char* const kError = QT_TRANSLATE_NOOP("QObject", "error");
const char* const kOperation = QT_TRANSLATE_NOOP("QObject", "operation");
// Bounds the search in claimTime. Each shift is one millisecond, so a record costs at most 1000
// lookups and its time moves on by at most one second.
const int kMaxTimeShifts = 1000;

QString moduleName(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

// The text up to its first NUL byte, as a C formatter would take it.
std::string untilNul(const std::string& text) {
    // Without a NUL, find returns npos and substr then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

// The longest prefix of at most limit bytes that ends on a UTF-8 character boundary.
std::string utf8Prefix(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    // text[end] is the first byte to be dropped; while it is a continuation byte (10xxxxxx) its
    // character began earlier and must go as a whole. For "a" followed by the bytes E4 B8 AD and
    // limit 3, end goes from 3 to 2 to 1, where E4 is a lead byte, and "a" remains. The size test
    // above keeps text[end] within the text.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

// The texts a page shows of a record, cut to the import's bound; the time, the record's key, stays.
void boundShownTexts(User_sysinfoevent& record) {
    for (std::string* text :
         {&record.event_user, &record.event_info, &record.event_cause, &record.event_method}) {
        *text = utf8Prefix(*text, EventLogModel::kMaxTextBytes);
    }
}

// The message of one record as the export shows it: longer messages are cut to their first
// kInfoLimit bytes, back to the end of the last complete line within them, and marked "......".
std::string exportInfo(const std::string& info) {
    const std::string whole = untilNul(info);
    if (whole.size() <= EventLogModel::kInfoLimit) {
        return whole;
    }
    std::string cut = utf8Prefix(whole, EventLogModel::kInfoLimit);
    // In "abc\r\ndef" the last line break is at 4, so the cut keeps 3 bytes, "abc", and the begun
    // line "def" goes. A cut text without a line break stays as it is.
    const std::size_t lineBreak = cut.rfind('\n');
    if (lineBreak != std::string::npos) {
        // The line break and the byte before it (the CR of a CR LF) go.
        cut = utf8Prefix(cut, lineBreak == 0 ? 0 : lineBreak - 1);
    }
    // The mark comes on top of the limit, so a cut message can be up to 806 bytes long.
    return cut + "......";
}

// A replacement database must pass the start-up check (else the next start would move it
// aside), and its users table must keep the rules of the users table next to the present
// factory user.
int checkDatabase(const std::string& path, std::int64_t factoryRights, std::string& error) {
    // An empty text from findDamage means that nothing was found. This comes first, so the reads
    // below run only on a file that passed it.
    const std::string damage = DatabaseGuard::findDamage(path);
    if (!damage.empty()) {
        error = "the file is no sound user database: " + damage;
        return ResultCode::DbOperationFailed;
    }
    DBManager* const db = DBManager::getInstance();
    // The rows themselves are not used: reading them all proves that every event record can be
    // loaded through the storage mapping that the running program uses.
    std::vector<User_sysinfoevent> events;
    int result = db->get_all(makeEventStorage(path), User_sysinfoevent(), events, error);
    if (result != ResultCode::Success) {
        return result;
    }
    std::vector<User_users> users;
    result = db->get_all(makeUserStorage(path), User_users(), users, error);
    if (result != ResultCode::Success) {
        return result;
    }
    // factoryRights comes from the factory user of the present database, not from the file under
    // check, so the file cannot set its own measure.
    return UserRules::checkUsers(users, factoryRights, error) ? ResultCode::Success : ResultCode::Failed;
}

}  // namespace

// Qt must know both types by name before a signal can carry them through a queued connection,
// which is what a record announced from another thread needs.
EventLogModel::EventLogModel() {
    qRegisterMetaType<User_sysinfoevent>("User_sysinfoevent");
    qRegisterMetaType<LOGLEVEL>("LOGLEVEL");
    initModuleNames();
}

// Rebuilds the names in the language now installed, so it can run again after a language change;
// the selection then falls back to -1, all modules. Codes 0 and 1 are also the factor of
// kModuleSpan at which a module's range of process codes begins. The separate list keeps the
// display order, since the map sorts by name.
void EventLogModel::initModuleNames() {
    moduleCodes_.clear();
    curModule_ = -1;
    moduleCodes_[moduleName(kEntire)] = -1;
    moduleCodes_[moduleName(kError)] = 0;
    moduleCodes_[moduleName(kOperation)] = 1;
    moduleNames_ = QStringList{moduleName(kEntire), moduleName(kError), moduleName(kOperation)};
}

QStringList EventLogModel::moduleNames() const {
    return moduleNames_;
}

void EventLogModel::setPageShownCheck(std::function<bool()> check) {
    std::lock_guard<std::mutex> lock(pageMutex_);
    pageShown_ = std::move(check);
}

bool EventLogModel::pageShown() const {
    std::lock_guard<std::mutex> lock(pageMutex_);
    // The check runs while pageMutex_ is held, so it must not call setPageShownCheck or pageShown
    // itself: the mutex is not recursive and the thread would block on itself.
    return pageShown_ && pageShown_();
}

// The part after the dot is a number without leading zeros, and claimTime reads it back as such.
// Because its width varies, comparing two of these texts as strings does not give their order in
// time: ".10" sorts before ".6".
std::string EventLogModel::eventTime(const QDateTime& moment) {
    // The milliseconds as a plain count (6 ms is ".6"); Qt's own "z" would write a fraction.
    return (moment.date().toString("yyyy-MM-dd") + " " + moment.time().toString("hh:mm:ss") + "." +
            QString::number(moment.time().msec()))
        .toStdString();
}

User_sysinfoevent EventLogModel::makeRecord(LOGLEVEL type, int code, const QString& info,
                                            const QString& cause, const QString& method) const {
    User_sysinfoevent record;
    // One reading of the clock, so a record made at midnight never pairs a time with the next date.
    record.event_time = eventTime(QDateTime::currentDateTime());
    // Without a configured user the name is empty and the record is still made.
    record.event_user =
        GlobalConfig::getInstance()->getValue({"cur_user", "name"}, QString()).toString().toStdString();
    record.event_type = type;
    record.process_code = code;
    record.event_info = info.toStdString();
    record.event_cause = cause.toStdString();
    record.event_method = method.toStdString();
    return record;
}

int EventLogModel::addOperationLog(LOGLEVEL type, int process_error, QString infoText, QString causeText,
                                   QString methodText) {
    // Operation codes run from 100000 to 199999, so that dividing by kModuleSpan gives
    // kOperationModule. A code outside would show up under another module, so it is refused and
    // nothing is stored.
    if (process_error < kModuleSpan || process_error > 2 * kModuleSpan - 1) {
        return ResultCode::Failed;
    }
    return addSqliteLog(makeRecord(type, process_error, infoText, causeText, methodText));
}

// The code selects the texts through alarmText, and the arguments are handed to it to complete
// them. Unlike addOperationLog, this does not restrict the range of the code.
int EventLogModel::addLog(LOGLEVEL type, int process_error, QString infoArg, QString causeArg,
                          QString methodArg) {
    const AlarmText text = alarmText(process_error, infoArg, causeArg, methodArg);
    return addSqliteLog(makeRecord(type, process_error, text.info, text.cause, text.method));
}

// Must run under recordMutex_ together with the insert that follows, as storeRecord does;
// otherwise two threads could find the same time free.
int EventLogModel::claimTime(User_sysinfoevent& record, std::string& error) {
    DBManager* const db = DBManager::getInstance();
    for (int shift = 0; shift < kMaxTimeShifts; ++shift) {
        std::vector<User_sysinfoevent> rows;
        const int result = db->get(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::event_time,
                                   record.event_time, rows, error);
        // Covers two outcomes with one return: a failed lookup passes on its error code, and an
        // empty result means that the time is free and result is Success.
        if (result != ResultCode::Success || rows.empty()) {
            return result;
        }
        // Taken: the next millisecond. A text that is no time of ours is stored as it is.
        const QString text = QString::fromStdString(record.event_time);
        const int dot = text.lastIndexOf('.');
        // The seconds and the millisecond count are parsed apart and added up, so a carry works:
        // "10:00:00.999" gives 10:00:00 plus 1000 ms, which is written as "10:00:01.0". Without a
        // dot, left and mid both return the whole text, and the test below catches that case.
        QDateTime moment = QDateTime::fromString(text.left(dot), "yyyy-MM-dd hh:mm:ss");
        bool isNumber = false;
        const int millis = text.mid(dot + 1).toInt(&isNumber);
        if (dot < 0 || !moment.isValid() || !isNumber) {
            return ResultCode::Success;
        }
        record.event_time = eventTime(moment.addMSecs(millis + 1));
    }
    return ResultCode::Success;
}

// The record is taken by value because storeRecord may move its time; the page must get the time
// that was stored, since that is the key it can look the record up by. announce runs after
// recordMutex_ has been released, so a directly connected slot may record an event itself.
int EventLogModel::addSqliteLog(User_sysinfoevent record) {
    const int result = storeRecord(record);
    if (result != ResultCode::Success) {
        return result;
    }
    announce(record);
    return ResultCode::Success;
}

int EventLogModel::storeRecord(User_sysinfoevent& record) {
    // One lock spans trim, time search and insert. The trim comes first to make room for the new
    // record, and if it fails nothing is inserted, which keeps the table within its limit.
    std::lock_guard<std::mutex> lock(recordMutex_);
    int result = cheackLogNumber();
    if (result != ResultCode::Success) {
        LOG_ERROR(
            "[EventLogModel::addSqliteLog] If the number exceeds the threshold, the first log is deleted "
            "SQL "
            "Fail, ErrorCode={}, ErrorMsg={}",
            result, "");
        return result;
    }
    std::string error;
    result = claimTime(record, error);
    if (result == ResultCode::Success) {
        result = DBManager::getInstance()->insert(makeEventStorage(), record, error);
    }
    if (result != ResultCode::Success) {
        LOG_ERROR("[EventLogModel::addLog] LOG Insert To SQL Fail, ErrorCode={}, ErrorMsg={}", result, error);
    }
    return result;
}

bool EventLogModel::inModule(const User_sysinfoevent& record, int module) {
    // Integer division gives the module: 52 / 100000 is 0, the error module, and 100011 / 100000
    // is 1, the operation module.
    if (module == -1 || record.process_code / kModuleSpan == module) {
        return true;
    }
    // The pendant's own error records (a failed login, a lost link) are errors too.
    return module == kErrorModule && record.event_type == LOGLEVEL_ERROR &&
           record.process_code / kModuleSpan == kOperationModule;
}

// The filter is the module last chosen by getLogModule or deleteEventLog, so a page showing errors
// is not sent an ordinary operation entry.
void EventLogModel::announce(const User_sysinfoevent& record) {
    if (pageShown() && inModule(record, curModule_)) {
        emit addLogItem(record);
    }
}

// Looks up the record this key wrote last and, within the same minute, rewrites only its cause;
// otherwise it stores a new one. A rewrite is not announced, so the page receives a signal for the
// first entry only.
int EventLogModel::addRepeatedOperationLog(const std::string& key, LOGLEVEL type, int process_error,
                                           const QString& infoText,
                                           const std::function<QString(int)>& causeText,
                                           const QString& methodText) {
    if (process_error < kModuleSpan || process_error > 2 * kModuleSpan - 1) {
        return ResultCode::Failed;
    }
    // Built for every call, since its time stamp decides the minute; when the call only counts,
    // this record is dropped and the stored one keeps its time and user.
    User_sysinfoevent record = makeRecord(type, process_error, infoText, causeText(1), methodText);
    // "yyyy-MM-dd hh:mm": the minute the record was stamped in.
    const std::string minute = record.event_time.substr(0, 16);
    // Held to the end, so two calls with one key cannot both start a record or lose a count.
    // storeRecord takes recordMutex_ inside it; code that needs both must lock in this order. The
    // signal from announce is also sent under this lock, so a directly connected slot must not
    // come back into this method.
    std::lock_guard<std::mutex> lock(repeatMutex_);
    // A new key gets an entry with count 0, which fails the test below and leads to a first
    // record.
    Repeat& repeat = repeats_[key];
    if (repeat.minute == minute && repeat.count > 0) {
        DBManager* const db = DBManager::getInstance();
        std::vector<User_sysinfoevent> rows;
        std::string error;
        int result = db->get(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::event_time,
                             repeat.time, rows, error);
        // The same record only while it is still the one this key wrote (it may have been deleted).
        if (result == ResultCode::Success && rows.size() == 1 && rows.front().process_code == process_error &&
            rows.front().event_info == record.event_info) {
            const int count = repeat.count + 1;
            result = db->update(makeEventStorage(), &User_sysinfoevent::event_cause,
                                causeText(count).toStdString(), &User_sysinfoevent::event_time, repeat.time,
                                error);
            if (result != ResultCode::Success) {
                LOG_ERROR(
                    "[EventLogModel::addRepeatedOperationLog] Update SQL Fail, ErrorCode={}, ErrorMsg={}",
                    result, error);
                return result;
            }
            // Raised only after the update succeeded, so the count in memory matches the cause in
            // the table.
            repeat.count = count;
            return ResultCode::Success;
        }
        // Two cases arrive here: a failed lookup ends the call, while a record that is gone or has
        // become another one falls through and a new record is started.
        if (result != ResultCode::Success) {
            LOG_ERROR("[EventLogModel::addRepeatedOperationLog] Get SQL Fail, ErrorCode={}, ErrorMsg={}",
                      result, error);
            return result;
        }
    }
    const int result = storeRecord(record);
    if (result != ResultCode::Success) {
        return result;
    }
    // The time is taken after storeRecord, which may have moved it, because later calls find the
    // record by it. The minute stays that of the original stamp: a record stamped 10:00:59.999 may
    // be stored as 10:01:00.0 and still counts for 10:00.
    repeat = Repeat{minute, record.event_time, 1};
    announce(record);
    return ResultCode::Success;
}

int EventLogModel::cheackLogNumber() {
    // One below the limit, so the record to come fits; the oldest go first, and a larger
    // imported table loses its whole surplus in the same one delete.
    std::string error;
    // Keeping the newest 2999 leaves the table at 3000 after the insert that follows.
    const int result = DBManager::getInstance()->remove_oldest_beyond(makeEventStorage(), User_sysinfoevent(),
                                                                      kMaxRecords - 1, error);
    if (result != ResultCode::Success) {
        LOG_ERROR("[EventLogModel::cheackLogNumber] Get All Log From SQL Fail, ErrorCode={}, ErrorMsg:{}",
                  result, error);
    }
    return result;
}

void EventLogModel::loadFailure(int result, const std::string& error) {
    LOG_ERROR("[EventLogModel::getLogModule] Get All Log From SQL Fail, ErrorCode={}, ErrorMsg:{}", result,
              error);
    emit tipMessage(5, "Failed to load the event log",
                    tr("Failed to obtain the event log from the database.Please check the database."),
                    QString(), tr("affirm"));
}

int EventLogModel::getLogModule(std::string module, std::vector<User_sysinfoevent>& pdata) {
    // Cleared first, so the caller gets an empty list, not old rows, when a read fails.
    pdata.clear();
    DBManager* const db = DBManager::getInstance();
    std::vector<User_sysinfoevent> rows;
    std::string error;
    // A count checks that the table can be read without reading every row first.
    std::int64_t count = 0;
    int result = db->count(makeEventStorage(), User_sysinfoevent(), count, error);
    if (result != ResultCode::Success) {
        loadFailure(result, error);
        return result;
    }
    // An unknown name is entered as the error module.
    const auto entry = moduleCodes_.emplace(QString::fromStdString(module), 0).first;
    // Set before the rows are read, so records announced from here on are already matched against
    // the new module. A known name keeps its code, because emplace leaves an existing entry alone.
    curModule_ = entry->second;
    const int code = entry->second;
    if (code == -1 || code == kErrorModule) {
        // The error module also holds error records of the other modules: one read, filtered here,
        // keeps the table's order.
        result = db->get_all(makeEventStorage(), User_sysinfoevent(), rows, error);
        if (result == ResultCode::Success && code == kErrorModule) {
            rows.erase(
                std::remove_if(rows.begin(), rows.end(),
                               [](const User_sysinfoevent& row) { return !inModule(row, kErrorModule); }),
                rows.end());
        }
    } else {
        // Both ends belong to the range: for the operation module, 100000 to 199999.
        result = db->get(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::process_code,
                         code * kModuleSpan, code * kModuleSpan + kModuleSpan - 1, rows, error);
    }
    if (result != ResultCode::Success) {
        loadFailure(result, error);
        return result;
    }
    // A database from before the import bounds may hold a longer text: the page gets no more
    // than it can show either way.
    for (User_sysinfoevent& row : rows) {
        // Only the copies for the page are cut; the table keeps its full texts.
        boundShownTexts(row);
    }
    pdata = std::move(rows);
    return ResultCode::Success;
}

// The time text is the key and must match exactly as stored. pdata is written only on success; a
// time that no record holds gives Failed.
int EventLogModel::getLogItem(QString timeString, User_sysinfoevent& pdata) {
    std::vector<User_sysinfoevent> rows;
    std::string error;
    const int result =
        DBManager::getInstance()->get(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::event_time,
                                      timeString.toStdString(), rows, error);
    if (result != ResultCode::Success) {
        LOG_ERROR("[EventLogModel::getLogModule] Get All Log From SQL Fail, ErrorCode={}, ErrorMsg:{}",
                  result, error);
        return result;
    }
    if (rows.empty()) {
        return ResultCode::Failed;
    }
    pdata = rows.front();
    boundShownTexts(pdata);
    return ResultCode::Success;
}

// Leaves no trace of the clear itself: the entry that names the user is written by deleteEventLog,
// so a direct call ends with an empty table.
int EventLogModel::deleteLogAll() {
    std::string error;
    const int result = DBManager::getInstance()->remove_all(makeEventStorage(), User_sysinfoevent(), error);
    if (result != ResultCode::Success) {
        LOG_ERROR("[EventLogModel::deleteLogAll] Remove All Logs From SQL Fail, ErrorCode={}, ErrorMsg:{}",
                  result, error);
        emit tipMessage(5, "Failed to delete the event log. Procedure",
                        tr("Failed to delete the event log from the database.Please check the database."),
                        QString(), tr("affirm"));
        return result;
    }
    LOG_DEBUG("[EventLogModel::deleteLogAll] deleteLogAll;");
    return ResultCode::Success;
}

int EventLogModel::deleteEventLog(std::string module) {
    // The module named in the call decides what goes, whatever the page showed before.
    const auto entry = moduleCodes_.find(QString::fromStdString(module));
    if (entry == moduleCodes_.end()) {
        LOG_ERROR("[EventLogModel::deleteEventLog] No module {}, nothing deleted", module);
        return ResultCode::Failed;
    }
    const int code = entry->second;
    if (code == -1) {
        const int result = deleteLogAll();
        if (result == ResultCode::Success) {
            curModule_ = code;
            // Written after the delete, or it would be deleted along with the rest.
            recordClear(entry->first);
        }
        return result;
    }
    // The error module covers 0 to 99999 and the operation module 100000 to 199999, both ends
    // included.
    const int low = code * kModuleSpan;
    const int high = low + kModuleSpan - 1;
    std::string error;
    int result = DBManager::getInstance()->remove(makeEventStorage(), User_sysinfoevent(),
                                                  &User_sysinfoevent::process_code, low, high, error);
    // Matches the second rule of inModule: without this, error entries with operation codes would
    // still be listed under the error module after it was cleared.
    if (result == ResultCode::Success && code == kErrorModule) {
        // What the error module shows goes with it.
        result = DBManager::getInstance()->remove(
            makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::process_code,
            kOperationModule * kModuleSpan, kOperationModule * kModuleSpan + kModuleSpan - 1,
            &User_sysinfoevent::event_type, static_cast<std::int32_t>(LOGLEVEL_ERROR), error);
    }
    if (result != ResultCode::Success) {
        LOG_ERROR(
            "[EventLogModel::deleteEventLog] Remove {} EventLog From SQL Fail, ErrorCode={}, ErrorMsg:{}",
            module, result, error);
        return result;
    }
    curModule_ = code;
    LOG_DEBUG("[EventLogModel::deleteEventLog] delete {} EventLog;minValue = {}, maxValue = {}", module, low,
              high);
    // Here too the order matters, since code 100011 lies in the operation range. With the error
    // module selected the entry is stored but not sent to the page: its code belongs to the
    // operation module and its level is a warning.
    recordClear(entry->first);
    return ResultCode::Success;
}

void EventLogModel::recordClear(const QString& module) {
    // Who cleared the log stays in it: the one record after the clear.
    const QString user = GlobalConfig::getInstance()->getValue({"cur_user", "name"}, QString()).toString();
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls, a "%2" inside a user name would be replaced as well.
    addOperationLog(LOGLEVEL_WARN, kClearEventCode, tr("Event log cleared"),
                    tr("User %1 cleared the event log (%2).").arg(user, module), QString());
}

void EventLogModel::importLog(QString logName) {
    emit changeImportLog(logName);
}

bool EventLogModel::currentUserMayImport() const {
    GlobalConfig* const config = GlobalConfig::getInstance();
    // Read once, so the test and the use below see the same mask even if another thread sets a new
    // one in between.
    const std::uint64_t mask = importRightMask_;
    if (mask != 0) {
        return config->hasPower(mask);
    }
    return config->getValue({"cur_user", "name"}, QString()).toString() == QLatin1String(UserRules::kFactory);
}

bool EventLogModel::boundRecord(User_sysinfoevent& record) {
    bool cut = false;
    // Limits are in bytes, and a text of exactly the limit is left whole and does not count as
    // cut.
    const auto bound = [&cut](std::string& text, std::size_t limit) {
        if (text.size() > limit) {
            text = utf8Prefix(text, limit);
            cut = true;
        }
    };
    bound(record.event_time, kMaxTimeBytes);
    bound(record.event_user, kMaxTextBytes);
    bound(record.event_info, kMaxTextBytes);
    bound(record.event_cause, kMaxTextBytes);
    bound(record.event_method, kMaxTextBytes);
    return cut;
}

int EventLogModel::boundEventTexts(const std::string& path, int& cut, std::string& error) {
    cut = 0;
    try {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        // A file without the table is no failure here: cut stays 0.
        if (!db.tableExists("sysinfoevent")) {
            return ResultCode::Success;
        }
        // Only the records past a bound are read: the rest stays untouched on the disk.
        SQLite::Statement find(
            db,
            "SELECT rowid, event_time, event_user, event_info, event_cause, event_method FROM sysinfoevent "
            "WHERE length(CAST(event_time AS BLOB)) > ?1 OR length(CAST(event_user AS BLOB)) > ?2 OR "
            "length(CAST(event_info AS BLOB)) > ?2 OR length(CAST(event_cause AS BLOB)) > ?2 OR "
            "length(CAST(event_method AS BLOB)) > ?2");
        // length() counts characters in a text but bytes in a BLOB, hence the casts in the query:
        // 2000 Chinese characters of 3 bytes each are 6000 bytes and past the 4096 limit, though a
        // plain length() would give 2000. This way the query picks the same texts that boundRecord
        // cuts.
        find.bind(1, static_cast<std::int64_t>(kMaxTimeBytes));
        find.bind(2, static_cast<std::int64_t>(kMaxTextBytes));
        // All rows are collected before the first update, so the search never runs over rows being
        // rewritten. They are addressed by rowid because the time, the usual key, may itself be
        // cut.
        std::vector<std::pair<std::int64_t, User_sysinfoevent>> rows;
        while (find.executeStep()) {
            User_sysinfoevent record;
            record.event_time = find.getColumn(1).getString();
            record.event_user = find.getColumn(2).getString();
            record.event_info = find.getColumn(3).getString();
            record.event_cause = find.getColumn(4).getString();
            record.event_method = find.getColumn(5).getString();
            boundRecord(record);
            rows.emplace_back(find.getColumn(0).getInt64(), std::move(record));
        }
        // If an update throws, the transaction is rolled back on the way out, so either all rows
        // are cut or none.
        SQLite::Transaction transaction(db);
        SQLite::Statement update(db,
                                 "UPDATE sysinfoevent SET event_time = ?, event_user = ?, event_info = ?, "
                                 "event_cause = ?, event_method = ? WHERE rowid = ?");
        for (const auto& row : rows) {
            update.bind(1, row.second.event_time);
            update.bind(2, row.second.event_user);
            update.bind(3, row.second.event_info);
            update.bind(4, row.second.event_cause);
            update.bind(5, row.second.event_method);
            update.bind(6, row.first);
            update.exec();
            // SQLite accepts new bindings only after the statement has been reset.
            update.reset();
        }
        transaction.commit();
        // Set after the commit, so a failure reports 0 records.
        cut = static_cast<int>(rows.size());
        return ResultCode::Success;
    } catch (const std::exception& exception) {
        error = "its event texts cannot be cut to size: " + DBManager::describe(exception);
        return ResultCode::DbOperationFailed;
    }
}

int EventLogModel::importDatabase(const QString& sourcePath, std::string* why, int* cutRecords) {
    std::string reason;
    int cut = 0;
    const int result = replaceDatabase(sourcePath, reason, cut);
    // Filled in on failure as well; it may then count records cut in a copy that was discarded.
    if (cutRecords != nullptr) {
        *cutRecords = cut;
    }
    if (result != ResultCode::Success) {
        LOG_ERROR("[EventLogModel::importDatabase] {} not imported, ErrorCode={}, ErrorMsg:{}", sourcePath,
                  result, reason);
        if (why != nullptr) {
            *why = reason;
        }
        return result;
    }
    LOG_INFO("[EventLogModel::importDatabase] {} imported", sourcePath);
    // The page is given the name of the database file in use, not that of the file the records
    // came from.
    importLog(QFileInfo(QString::fromStdString(SQLPath::getInstance()->getSQLPath())).fileName());
    return ResultCode::Success;
}

int EventLogModel::replaceDatabase(const QString& sourcePath, std::string& error, int& cutRecords) {
    cutRecords = 0;
    if (!currentUserMayImport()) {
        error = "the current user may not import a database";
        return ResultCode::Failed;
    }
    const QString target = QString::fromStdString(SQLPath::getInstance()->getSQLPath());
    if (target.isEmpty()) {
        error = "no database path";
        return ResultCode::DbOperationFailed;
    }
    // The imported users are measured against the factory user of the present database.
    std::vector<User_users> factory;
    // Read before anything is replaced, since its rights are the measure for the users in the
    // file.
    int result = DBManager::getInstance()->get(makeUserStorage(), User_users(), &User_users::name,
                                               std::string(UserRules::kFactory), factory, error);
    if (result != ResultCode::Success) {
        return result;
    }
    if (factory.empty()) {
        error = "the present database has no factory user";
        return ResultCode::Failed;
    }
    const QFileInfo sourceInfo(sourcePath);
    if (!sourceInfo.isFile()) {
        error = "no such file";
        return ResultCode::Failed;
    }
    // Tested before the copy, so an oversized file costs no disk space; a file of exactly 32 MiB
    // is still accepted.
    if (sourceInfo.size() > kMaxImportBytes) {
        error = "the file is larger than " + std::to_string(kMaxImportBytes / (1024 * 1024)) + " MiB";
        return ResultCode::Failed;
    }
    const QFileInfo targetInfo(target);
    // For "/data/User.sqlite" this is "/data/.User.sqlite.import". The same folder means the same
    // file system, so the final step can be a plain rename.
    const QString temporary = targetInfo.absolutePath() + "/." + targetInfo.fileName() + ".import";
    // QFile::copy does not overwrite, so a copy left by an interrupted import would make the next
    // one fail.
    QFile::remove(temporary);
    if (!QFile::copy(sourcePath, temporary)) {
        error = "the file cannot be copied";
        QFile::remove(temporary);
        return ResultCode::Failed;
    }
    // The copy takes over the permissions of its source. A read-only source would otherwise give a
    // copy that boundEventTexts cannot open for writing.
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadUser | QFileDevice::WriteUser |
                                         QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    result = checkDatabase(temporary.toStdString(), factory.front().power, error);
    // Texts from outside are bounded before they are stored: a record's text past what a screen
    // shows is cut in the copy, which is checked once more before it replaces the database.
    if (result == ResultCode::Success) {
        result = boundEventTexts(temporary.toStdString(), cutRecords, error);
    }
    if (result == ResultCode::Success && cutRecords > 0) {
        result = checkDatabase(temporary.toStdString(), factory.front().power, error);
    }
    if (result == ResultCode::Success) {
        result = DBManager::getInstance()->replaceFile(temporary.toStdString(), target.toStdString(), error);
    }
    if (result != ResultCode::Success) {
        // Every failure after the copy ends here, so a refused file leaves nothing beside the
        // database.
        QFile::remove(temporary);
    }
    return result;
}

// Appends to text without clearing it, so the caller decides what stands before the records.
void EventLogModel::formatEventText(const std::vector<User_sysinfoevent>& records, std::string& text) {
    for (const User_sysinfoevent& record : records) {
        const std::string block =
            "时间：" + untilNul(record.event_time) + ";\t级别：" + std::to_string(record.event_type) +
            ";\t代码：" + std::to_string(record.process_code) + ";\t用户：" + untilNul(record.event_user) +
            " \n信息：" + exportInfo(record.event_info) + ";\n产生原因:" + untilNul(record.event_cause) +
            "\n解决方法:" + untilNul(record.event_method) + "\n";
        // The limit covers the whole block, labels included. A message of up to 806 bytes leaves
        // 216 for the rest, and since the cut takes the end, the method is shortened first and
        // then the cause.
        text += utf8Prefix(block, kBlockLimit);
    }
}

QString EventLogModel::saveEventLog(QString parentPath) {
    // The name is exact to the second, so two saves into one folder within the same second share a
    // file and the later one replaces the earlier.
    const QString fileName =
        QString("EventLog%1.log").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd-hh-mm-ss"));
    const QString path = parentPath + QDir::separator() + fileName;
    const QString title = tr("save") + tr("log");

    std::vector<User_sysinfoevent> records;
    // Goes through the page's own query, so the texts arrive cut to kMaxTextBytes, and curModule_
    // is set to all modules as a side effect.
    getLogModule(moduleName(kEntire).toStdString(), records);
    std::string text;
    formatEventText(records, text);

    const QString absolute = QFileInfo(path).absoluteFilePath();
    QFile file(path);
    // Truncated: an older, longer file of the same name must not leave its tail behind.
    bool saved = file.open(QIODevice::ReadWrite | QIODevice::Truncate);
    if (saved) {
        // Counts as saved only when every byte was accepted and flushed; the flush is tested
        // before close so that a late write error, such as a full disk, still shows in the result.
        saved =
            file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
            file.flush();
        file.close();
    }
    if (saved) {
        emit tipMessage(3, title, tr("The event log is saved successfully.\n Log path: %1;").arg(absolute),
                        QString(), tr("OK"));
        LOG_DEBUG("[EventLogModel::saveEventLog] The event log is saved successfully. Procedure;");
    } else {
        emit tipMessage(5, title,
                        tr("Failed to save the event log.\n Log path: %1;\n Failed to open the file, please "
                           "check the file "
                           "condition.")
                            .arg(absolute),
                        QString(), tr("Close"));
    }
    // Returned whether or not the file was written; the outcome is told only by the tipMessage
    // signal.
    return path;
}
