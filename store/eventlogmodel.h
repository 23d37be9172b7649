#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app/core/singleton.h"
#include "store/loglevel.h"
#include "store/user_sysinfoevent.h"

// The event log: turns operation reports and alarm codes into event records stamped with the
// time to the millisecond and the current user, keeps the newest kMaxRecords of them in the
// sysinfoevent table, hands new records to the event-log page, and serves the page's queries,
// deletes, export and import. Recording may come from the GUI thread and the update thread.
class EventLogModel : public QObject, public Singleton<EventLogModel> {
    Q_OBJECT
    friend struct SingletonFactory<EventLogModel>;

public:
    static constexpr int kMaxRecords = 3000;
    static constexpr int kModuleSpan = 100000;
    static constexpr int kErrorModule = 0;
    static constexpr int kOperationModule = 1;
    // The operation entry that a clear of the log leaves, naming who cleared it.
    static constexpr int kClearEventCode = 100011;
    static constexpr std::size_t kInfoLimit = 800;    // bytes of a message in the export
    static constexpr std::size_t kBlockLimit = 1022;  // bytes of one record's export block
    // The largest file an import takes: the seed database with a full table of long records is
    // far below it, and reading it whole stays within a few times its size in memory.
    static constexpr qint64 kMaxImportBytes = 32LL * 1024 * 1024;
    // The longest text of an imported record, in bytes: more than the detail page shows on a
    // screen (some 110 characters a line, 30 lines), so no label and no list is given more. A
    // record's time, its key, is cut shorter: it is one short line.
    static constexpr std::size_t kMaxTextBytes = 4096;
    static constexpr std::size_t kMaxTimeBytes = 64;

    // Cuts the record's texts to the bounds above, each at a UTF-8 character boundary; whether
    // any was cut.
    static bool boundRecord(User_sysinfoevent& record);
    // Cuts the texts of every record of the event table in the database file at path the same
    // way; cut counts the records. A file without the table has nothing to cut.
    static int boundEventTexts(const std::string& path, int& cut, std::string& error);

    void initModuleNames();
    QStringList moduleNames() const;
    QStringList getLogModuleNames() const { return moduleNames(); }

    int addSqliteLog(User_sysinfoevent record);

    // An operation entry that may repeat fast (a wrong password tried again and again): the
    // first one of a minute under key is stored as a record of its own; each later one in the
    // same minute only counts, by rewriting that record's cause with causeText(count). A flood
    // under one key thus leaves one record a minute and pushes no older record out.
    int addRepeatedOperationLog(const std::string& key, LOGLEVEL type, int process_error,
                                const QString& infoText, const std::function<QString(int)>& causeText,
                                const QString& methodText);
    int cheackLogNumber();
    void formatEventText(const std::vector<User_sysinfoevent>& records, std::string& text);

    // Replaces the database by the file at sourcePath: the file is copied next to the database,
    // checked there, and only then renamed over it, so a failed import changes nothing. Only a
    // current user with the import right may, and the file's users must keep the rules of the
    // users table (UserRules::checkUsers). On success the page is told through changeImportLog;
    // on refusal why, when given, says what stood in the way.
    // cutRecords, when given, counts the imported records whose texts were cut to the bounds.
    int importDatabase(const QString& sourcePath, std::string* why = nullptr, int* cutRecords = nullptr);

    // Writes the event records, and nothing else of the database (no users, no password
    // digests), as a database file named like ours ("User.sqlite") into folder. TargetExists
    // when such a file is there and overwrite is false; the file appears whole or not at all.
    int exportEventDatabase(const QString& folder, bool overwrite, std::string* why = nullptr);
    // Takes the event records of a file that exportEventDatabase wrote in place of ours: its event
    // table must have the seed's columns, the file at most kMaxImportBytes, and the current user
    // the import right. The records go into a copy of the database, which is checked and then
    // renamed over it. A file that holds users as well is a whole database and goes through
    // importDatabase. On success the page is told through changeImportLog. Safe to run off the
    // GUI thread.
    int importEventFile(const QString& path, std::string* why = nullptr, int* cutRecords = nullptr);
    // The name of the database file beside the program ("User.sqlite").
    static QString databaseFileName();

    // The page bit of the page that imports: the current user's rights must share a bit with
    // it. 0 (the start value): only the factory user may import.
    void setImportRightMask(std::uint64_t mask) { importRightMask_ = mask; }
    std::uint64_t importRightMask() const { return importRightMask_; }

    // Tells whether the event-log page is registered and shown; new records are only sent to
    // a shown page. Unset, no page is assumed.
    void setPageShownCheck(std::function<bool()> check);

    int curModule() const { return curModule_; }
    // Whether a record belongs to a module code: -1 all; the error module holds the alarm and
    // result codes and the operation entries of the error level.
    static bool inModule(const User_sysinfoevent& record, int module);

    // The time text of an event record for a moment: "yyyy-MM-dd hh:mm:ss.z".
    static std::string eventTime(const QDateTime& moment);

signals:
    void addLogItem(User_sysinfoevent pdata);
    void changeImportLog(QString logName);
    // A message for the operator's message box: kind 3 information, 5 error.
    void tipMessage(int kind, QString title, QString text, QString cancelText, QString affirmText);

public slots:
    int addOperationLog(LOGLEVEL type, int process_error, QString infoText, QString causeText = QString(),
                        QString methodText = QString());
    int addLog(LOGLEVEL type, int process_error, QString infoArg = QString(), QString causeArg = QString(),
               QString methodArg = QString());
    void importLog(QString logName);
    int getLogModule(std::string module, std::vector<User_sysinfoevent>& pdata);
    int getLogItem(QString timeString, User_sysinfoevent& pdata);
    int deleteLogAll();
    QString saveEventLog(QString parentPath);
    int deleteEventLog(std::string module);

private:
    EventLogModel();

    User_sysinfoevent makeRecord(LOGLEVEL type, int code, const QString& info, const QString& cause,
                                 const QString& method) const;
    // Trims the table and stores the record; its time moves on while another record holds it.
    int storeRecord(User_sysinfoevent& record);
    // Hands a stored record to the page when it shows the record's module.
    void announce(const User_sysinfoevent& record);
    // Moves the record's time forward by whole milliseconds while another record holds it.
    int claimTime(User_sysinfoevent& record, std::string& error);
    void loadFailure(int result, const std::string& error);
    void recordClear(const QString& module);
    bool pageShown() const;

    bool currentUserMayImport() const;
    // The steps of importDatabase; error says why when the result is not success.
    int replaceDatabase(const QString& sourcePath, std::string& error, int& cutRecords);
    // Puts the records in place of the event table through a checked copy of the database.
    int replaceEvents(const std::vector<User_sysinfoevent>& records, std::string& error);

    std::map<QString, int> moduleCodes_;
    QStringList moduleNames_;
    std::atomic<int> curModule_{-1};

    // Held across trimming, stamping and storing one record, so concurrent recordings neither
    // take one time text nor grow the table past its limit.
    std::mutex recordMutex_;
    // The record that each repeating entry counts in: its minute, its time (the key) and count.
    struct Repeat {
        std::string minute;
        std::string time;
        int count = 0;
    };
    std::mutex repeatMutex_;
    std::map<std::string, Repeat> repeats_;
    mutable std::mutex pageMutex_;
    std::function<bool()> pageShown_;
    std::atomic<std::uint64_t> importRightMask_{0};
};
