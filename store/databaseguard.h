#pragma once

#include <string>

#include <QObject>
#include <QString>

#include "app/core/singleton.h"

// Checks the user and event database when the program starts. A file that does not open, lacks
// a table of the seed database or one of its columns, or fails SQLite's quick check would lock
// every user out; it is moved aside as "<name>.broken" (with its journal files) and a fresh copy
// of the seed database takes its place. Nothing of the broken file is copied over: its event
// records may be what broke it. What happened stays here for the log and the login frame.
class DatabaseGuard : public QObject, public Singleton<DatabaseGuard> {
    Q_OBJECT
public:
    enum class State {
        Unchecked,     // no check ran (no database path)
        Sound,         // the file was fine and is used as it is
        Replaced,      // the file was broken and the seed took its place
        NotReplaced,   // the file is broken, and putting the seed in place failed
        NotCheckable,  // the file was busy: left as it is
    };

    explicit DatabaseGuard(QObject* parent = nullptr);

    // Why the database at path cannot serve; empty when it can. busy, when given, tells whether
    // the reason is another connection's lock rather than damage.
    static std::string findDamage(const std::string& path, bool* busy = nullptr);
    // Why the file at path, opened read-only, holds no sound table of that name with the seed
    // database's columns; empty when it does.
    static std::string findTableDamage(const std::string& path, const char* table);

    // The start-up check of the database at path; seedPath is the seed database (a resource path
    // serves). Returns ResultCode::Success when a sound database stands at path afterwards.
    int checkAtStart(const QString& path, const QString& seedPath);

    State state() const { return state_; }
    // Where the broken file went; empty unless it was moved.
    QString asidePath() const { return aside_; }
    // The English line for the log; empty when the file was sound.
    std::string logLine() const;
    // The operator's message for the login frame, translated; empty when the file was sound.
    QString notice() const;

    // Back to Unchecked, for tests.
    void forget();

private:
    static QString freeAsidePath(const QString& path);
    int replaceWithSeed(const QString& path, const QString& seedPath, std::string& error);

    State state_ = State::Unchecked;
    QString path_;
    QString aside_;
    std::string damage_;
    std::string failure_;
};
