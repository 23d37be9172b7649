#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "store/loginthrottle.h"
#include "store/user_users.h"

// Decides who the current user of the pendant is: checks logins against the users table,
// changes passwords and the rights of the two adjustable users, resets the built-in passwords,
// and writes the current user into the configuration ("cur_user"). Only digests of passwords
// are ever stored or compared; no password or digest goes into a log line. Guessing is slowed
// down user by user (LoginThrottle): a user with too many wrong passwords in a row is refused
// with kLoginDelayed until the delay is over, and the failed logins of one user
// within one minute make one event record with their count.
//
// Settings of the configuration used here, all MD5 digests of 32 lower-case hex characters:
//   users/default_password/<operator|engineer|factory>   written back by a reset
//   users/factory_reset_password                         the factory user's reset password
class LoginModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kLoginEventCode = 100010;
    // The result of a try refused because that user's delay after wrong passwords is not over.
    static constexpr int kLoginDelayed = 50404;

    explicit LoginModel(QObject* parent = nullptr);

    int getUserInfoByName(User_users& user, const std::string& name);
    // The rights of the operator and of the engineer, in this order; {0} when unreadable.
    std::vector<std::int64_t> getPower();
    // Stores the operator's (first) and the engineer's (second) rights. Refused unless the
    // current user holds the rights of the page that edits rights (see setRightsPageMask).
    int setPower(const std::vector<std::int64_t>& power);
    int resetPassword();
    bool writeCurUser(const User_users& user);

    // The guessing brake; tests give it a clock of their own.
    LoginThrottle& throttle() { return throttle_; }

    // The page bit of the permissions page: a user may change rights only when the current
    // user's rights share a bit with it. 0 (the start value) lets nobody change rights.
    void setRightsPageMask(std::uint64_t mask) { rightsPageMask_ = mask; }
    std::uint64_t rightsPageMask() const { return rightsPageMask_; }

signals:
    void setCurUserName(QString name);

public slots:
    int userLogin(QString username, std::string passwd);
    int getUserName(QStringList& user_vec);
    int userExist();
    std::string md5_enc(std::string i_str);
    int userLoginDirect(QString usrname);
    int updatePassword(QString usrname, std::string old_password, std::string new_password,
                       std::string sure_password);
    // Whole seconds, rounded up, until a login of the shown user name may be tried; 0 when now.
    int loginWaitSeconds(QString username);

private:
    // The stored name whose translation is the shown name; empty when there is none.
    std::string storedName(const QString& shown) const;
    static QString shownName(const std::string& stored);
    static std::string defaultDigest(const std::string& stored);
    static bool isFactoryResetPassword(const std::string& passwd, const std::string& digest);
    void recordLogin(int level, const QString& cause, const QString& method);
    // One more failed login of the shown user name, counted into this minute's record.
    void recordFailedLogin(const QString& username);
    // Counts a wrong password for the stored name and logs when a delay begins.
    void countFailure(const std::string& name, const QString& username);

    std::vector<std::string> levelNames_;
    std::uint64_t rightsPageMask_ = 0;
    LoginThrottle throttle_;
};
