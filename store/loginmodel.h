#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "store/user_users.h"

// Decides who the current user of the pendant is: checks logins against the users table,
// changes passwords and the rights of the two adjustable users, resets the built-in passwords,
// and writes the current user into the configuration ("cur_user"). Only digests of passwords
// are ever stored or compared; no password or digest goes into a log line.
//
// Settings of the configuration used here, all MD5 digests of 32 lower-case hex characters:
//   users/default_password/<operator|engineer|factory>   written back by a reset
//   users/factory_reset_password                         the factory user's reset password
class LoginModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kLoginEventCode = 100010;

    explicit LoginModel(QObject* parent = nullptr);

    int getUserInfoByName(User_users& user, const std::string& name);
    // The rights of the operator and of the engineer, in this order; {0} when unreadable.
    std::vector<std::int64_t> getPower();
    // Stores the operator's (first) and the engineer's (second) rights. Refused unless the
    // current user holds the rights of the page that edits rights (see setRightsPageMask).
    int setPower(const std::vector<std::int64_t>& power);
    int resetPassword();
    bool writeCurUser(const User_users& user);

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

private:
    // The stored name whose translation is the shown name; empty when there is none.
    std::string storedName(const QString& shown) const;
    static QString shownName(const std::string& stored);
    static std::string defaultDigest(const std::string& stored);
    static bool isFactoryResetPassword(const std::string& passwd, const std::string& digest);
    void recordLogin(int level, const QString& cause, const QString& method);

    std::vector<std::string> levelNames_;
    std::uint64_t rightsPageMask_ = 0;
};
