/*
 * Logins, password changes and rights changes start here and end in the users table, the
 * "cur_user" setting or both. Callers pass the translated user name, which storedName() turns into
 * the name that the table, the throttle and the settings are keyed by. userLogin() asks the
 * throttle before it compares a password; a wrong one feeds the throttle and a right one clears
 * it. A successful login writes the current user first and emits setCurUserName after that. The
 * operator is the resting state: a password change and a password reset both end by making it the
 * current user.
 */
#include "store/loginmodel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonObject>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "robotlink/resultcode.h"
#include "store/dbmanager.h"
#include "store/eventlogmodel.h"
#include "store/storages.h"
#include "store/userrules.h"

namespace {

// These texts are the names in the users table and part of the settings' key path, so changing one
// cuts it off from its row. The macro leaves the text as it is and marks it for translation; its
// context "QObject" must match the one in shownName().
const char* const kOperator = QT_TRANSLATE_NOOP("QObject", "operator");
const char* const kEngineer = QT_TRANSLATE_NOOP("QObject", "engineer");
const char* const kFactory = QT_TRANSLATE_NOOP("QObject", "factory");

// A missing key gives an empty string, so callers check the result with isPasswordDigest() before
// they use it.
std::string configText(const QStringList& keyPath) {
    return GlobalConfig::getInstance()->getValue(keyPath, QVariant()).toString().toStdString();
}

}  // namespace

// The names are kept as std::string, so comparing one with kOperator or kFactory compares the text
// and not the pointers.
LoginModel::LoginModel(QObject* parent) : QObject(parent), levelNames_{kOperator, kEngineer, kFactory} {}

QString LoginModel::shownName(const std::string& stored) {
    return QCoreApplication::translate("QObject", stored.c_str());
}

// Works backwards by translating each known name and comparing, so the shown text must come from
// the language that is active now. An empty result means an unknown user.
std::string LoginModel::storedName(const QString& shown) const {
    for (const std::string& name : levelNames_) {
        if (shownName(name) == shown) {
            return name;
        }
    }
    return {};
}

std::string LoginModel::defaultDigest(const std::string& stored) {
    return configText({"users", "default_password", QString::fromStdString(stored)});
}

bool LoginModel::isFactoryResetPassword(const std::string& passwd, const std::string& digest) {
    // The setting holds the digest, so the clear text is compared through it; a text with a NUL
    // byte is never the reset password.
    const std::string reset = configText({"users", "factory_reset_password"});
    // The digest must be md5_enc() of the same passwd, as it is the digest that gets compared. The
    // check of the setting comes first, so a missing one matches no password.
    return UserRules::isPasswordDigest(reset) && passwd.find('\0') == std::string::npos && digest == reset;
}

void LoginModel::recordLogin(int level, const QString& cause, const QString& method) {
    EventLogModel::getInstance()->addOperationLog(static_cast<LOGLEVEL>(level), kLoginEventCode,
                                                  tr("users login"), cause, method);
}

void LoginModel::recordFailedLogin(const QString& username) {
    // Gives the record's text for the count reached: 1 picks the first text, 3 gives "failed to
    // log in 3 times". The name is captured by value, so the function does not depend on the
    // caller's string staying alive.
    const auto cause = [username](int count) {
        return count == 1 ? tr("User %1 logged in faid.").arg(username)
                          : tr("User %1 failed to log in %2 times.").arg(username).arg(count);
    };
    // The key contains the user name, which keeps the failures of different users in separate
    // records.
    EventLogModel::getInstance()->addRepeatedOperationLog("login failed:" + username.toStdString(),
                                                          LOGLEVEL_ERROR, kLoginEventCode, tr("users login"),
                                                          cause, tr("Please enter the correct password."));
}

void LoginModel::countFailure(const std::string& name, const QString& username) {
    // The count goes up before the delay is worked out: the first four failures return 0 and log
    // nothing, the fifth returns 1000 ms and is logged.
    const std::chrono::milliseconds delay = throttle_.failed(name);
    if (delay.count() > 0) {
        LOG_WARN("[LoginModel::userLogin] User '{}': {} wrong passwords in a row, the next try waits {} ms",
                 username, throttle_.failures(name), delay.count());
    }
}

int LoginModel::loginWaitSeconds(QString username) {
    const std::string name = storedName(username);
    if (name.empty()) {
        return 0;
    }
    const std::chrono::milliseconds wait = throttle_.wait(name);
    // Integer division after adding 999 rounds up: 1 ms gives 1, 1001 ms gives 2, and 0 stays 0.
    return static_cast<int>((wait.count() + 999) / 1000);
}

int LoginModel::userLogin(QString username, std::string passwd) {
    const std::string name = storedName(username);
    if (name.empty()) {
        LOG_ERROR("[LoginModel::userLogin]  UserName Is NULL,username = {};", username);
        return ResultCode::LoginNoSuchUser;
    }
    // The operator logs in without a password: passwd is ignored, the throttle is not asked and no
    // login event is recorded.
    if (name == kOperator) {
        return userLoginDirect(shownName(kOperator));
    }
    // An empty password is turned away before the throttle, so it neither counts as a failure nor
    // makes an event.
    if (passwd.empty()) {
        return ResultCode::LoginBadPassword;
    }
    if (throttle_.wait(name).count() > 0) {
        // Refused unseen: the password is not compared, and the try counts in the event.
        recordFailedLogin(username);
        return kLoginDelayed;
    }
    User_users user;
    if (getUserInfoByName(user, name) != ResultCode::Success) {
        LOG_ERROR("[LoginModel::userLogin]  User '{}' Not Exist", username);
        return ResultCode::LoginNoSuchUser;
    }
    const std::string digest = md5_enc(passwd);
    // Tested before the stored password, so the reset password works whatever the factory user's
    // own password is. Success here means that the reset ran: resetPassword() makes the operator
    // the current user, not the factory user. A text that does not match goes on to the normal
    // comparison below.
    if (name == kFactory && isFactoryResetPassword(passwd, digest)) {
        throttle_.succeeded(name);
        resetPassword();
        return ResultCode::Success;
    }
    if (user.password != digest) {
        LOG_ERROR("[LoginModel::userLogin]  Password Invalid");
        countFailure(name, username);
        recordFailedLogin(username);
        return ResultCode::LoginBadPassword;
    }
    throttle_.succeeded(name);
    // Written before the signal, so a directly connected slot that reads "cur_user" already finds
    // the new user there.
    writeCurUser(user);
    LOG_DEBUG("[LoginModel::userLogin] Login success usrname = {}", username);
    emit setCurUserName(QString::fromStdString(name));
    recordLogin(LOGLEVEL_INFO, tr("User %1 logged in successfully.").arg(username), QString());
    return ResultCode::Success;
}

// Makes the user current without checking a password or recording an event, so the caller must
// already have decided that the user may log in.
int LoginModel::userLoginDirect(QString usrname) {
    const std::string name = storedName(usrname);
    if (name.empty()) {
        LOG_ERROR("[LoginModel::userLogin]  UserName Is NULL,name {}", usrname);
        return ResultCode::LoginNoSuchUser;
    }
    User_users user;
    if (getUserInfoByName(user, name) != ResultCode::Success) {
        LOG_ERROR("[LoginModel::userLoginDirect]  User '{}' Not Exist", usrname);
        return ResultCode::LoginNoSuchUser;
    }
    writeCurUser(user);
    emit setCurUserName(QString::fromStdString(name));
    return ResultCode::Success;
}

int LoginModel::userExist() {
    userLoginDirect(shownName(kOperator));
    return ResultCode::Success;
}

// Appends the stored names, not the translated ones that userLogin() expects, and keeps whatever
// the list held before. On a failed read the list is left untouched.
int LoginModel::getUserName(QStringList& user_vec) {
    std::vector<User_users> rows;
    std::string error;
    const int result = DBManager::getInstance()->get_all(makeUserStorage(), User_users(), rows, error);
    if (result != ResultCode::Success) {
        LOG_ERROR("[LoginModel::getUserInfoByName] Get User From SQL Fail, ErrorCode={}, ErrorMsg:{}", result,
                  error);
        return result;
    }
    for (const User_users& row : rows) {
        user_vec.append(QString::fromStdString(row.name));
    }
    return ResultCode::Success;
}

// The result is 32 lower-case hex characters, the same form as the digests in the settings, so
// digests can be compared as plain strings.
std::string LoginModel::md5_enc(std::string i_str) {
    // Every byte counts: a digest of the text only up to a NUL byte would let "abc" stand for
    // "abc\0anything".
    return QCryptographicHash::hash(QByteArray::fromStdString(i_str), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

int LoginModel::updatePassword(QString usrname, std::string old_password, std::string new_password,
                               std::string sure_password) {
    const std::string name = storedName(usrname);
    User_users user;
    int result = getUserInfoByName(user, name);
    if (result != ResultCode::Success) {
        return result;
    }
    // The old password is a password check like a login's, so it is slowed down the same way.
    if (throttle_.wait(name).count() > 0) {
        return kLoginDelayed;
    }
    if (user.password != md5_enc(old_password)) {
        countFailure(name, usrname);
        return ResultCode::LoginBadPassword;
    }
    // The right old password clears the count even when the new password is then refused.
    throttle_.succeeded(name);
    // A new password must be one the form can type again: no NUL byte.
    if (new_password.empty() || sure_password.empty() || new_password != sure_password ||
        new_password.find('\0') != std::string::npos ||
        (name == kFactory && isFactoryResetPassword(new_password, md5_enc(new_password)))) {
        // The factory user may not take the reset password as its own: userLogin() tests for that
        // one first, so typing it would run a reset at every try and never log the factory user
        // in.
        return ResultCode::LoginBadPassword;
    }
    std::string error;
    result = DBManager::getInstance()->update(makeUserStorage(), &User_users::password,
                                              md5_enc(sure_password), &User_users::name, name, error);
    if (result != ResultCode::Success) {
        LOG_ERROR("[LoginModel::updatePassword] update SQL Fail ErrorMsg = {}", error);
        return result;
    }
    // The record names the user whose password changed and the one logged out (the session's
    // user, who may have changed another's password), never a password. The operator's is no
    // session: nobody is logged out of it.
    const std::string sessionName =
        GlobalConfig::getInstance()->getValue({"cur_user", "name"}, QString()).toString().toStdString();
    // An empty session stands for the operator and selects the shorter event text, as does a user
    // changing their own password. An engineer who changes the factory user's password gets the
    // text with both names.
    const QString session = sessionName == kOperator ? QString() : shownName(sessionName);
    LOG_INFO("[LoginModel::updatePassword] the password of user '{}' was changed by '{}'", usrname, session);
    EventLogModel::getInstance()->addOperationLog(
        LOGLEVEL_INFO, kLoginEventCode, tr("password change"),
        session.isEmpty() || session == usrname
            ? tr("The password of user %1 was changed; the user was logged out.").arg(usrname)
            : tr("The password of user %1 was changed by user %2; user %2 was logged out.")
                  .arg(usrname, session),
        QString());
    // Must stay after the session name has been read, because this overwrites "cur_user" with the
    // operator.
    userExist();
    return ResultCode::Success;
}

// The user argument is written only on success. An empty result counts as a failure, so after
// Success the record comes from a real row.
int LoginModel::getUserInfoByName(User_users& user, const std::string& name) {
    std::vector<User_users> rows;
    std::string error;
    const int result =
        DBManager::getInstance()->get(makeUserStorage(), User_users(), &User_users::name, name, rows, error);
    if (result != ResultCode::Success) {
        LOG_ERROR("[LoginModel::getUserInfoByName] Get User From SQL Fail, ErrorCode={}, ErrorMsg:{}", result,
                  error);
        return result;
    }
    if (rows.empty()) {
        LOG_ERROR("[LoginModel::getUserInfoByName] Get 0 User From SQL");
        return ResultCode::DbOperationFailed;
    }
    if (rows.size() > 1) {
        LOG_WARN("[LoginModel::GetUserInfoByName] Get >1 Users From SQL, UserName:{}, UserNum:{}", name,
                 rows.size());
    }
    user = rows.front();
    return ResultCode::Success;
}

std::vector<std::int64_t> LoginModel::getPower() {
    std::vector<User_users> rows;
    std::string error;
    const int result = DBManager::getInstance()->get_all(makeUserStorage(), User_users(), rows, error);
    if (result != ResultCode::Success) {
        LOG_ERROR("[LoginModel::getUserInfoByName] Get User From SQL Fail, ErrorCode={}, ErrorMsg:{}", result,
                  error);
        // One entry instead of two marks the failed read; setPower() refuses a list that short, so
        // passing it back cannot overwrite stored rights.
        return {0};
    }
    // Taken by name: a reset that rewrote only some rows changes their order, and setPower
    // writes the first entry to the operator and the second to the engineer. Always two
    // entries, so a short table never makes a caller read past the list.
    std::vector<std::int64_t> power{0, 0};
    for (const User_users& row : rows) {
        if (row.name == kOperator) {
            power[0] = row.power;
        } else if (row.name == kEngineer) {
            power[1] = row.power;
        }
    }
    return power;
}

int LoginModel::setPower(const std::vector<std::int64_t>& power) {
    if (!GlobalConfig::getInstance()->hasPower(rightsPageMask_)) {
        LOG_ERROR("[LoginModel::setPower] Refused: the current user may not change rights");
        return ResultCode::Failed;
    }
    if (power.size() < 2) {
        LOG_ERROR("[LoginModel::setPower] Refused: {} rights values, two expected", power.size());
        return ResultCode::Failed;
    }
    DBManager* const db = DBManager::getInstance();
    std::string error;
    int result = db->update(makeUserStorage(), &User_users::power, power[0], &User_users::name,
                            std::string(kOperator), error);
    // The engineer's rights are written only after the operator's went through, so result and
    // error tell of the first failure.
    if (result == ResultCode::Success) {
        result = db->update(makeUserStorage(), &User_users::power, power[1], &User_users::name,
                            std::string(kEngineer), error);
    }
    if (result != ResultCode::Success) {
        LOG_ERROR("[LoginModel::setPower] Failed db_msg = {}", error);
    }
    return result;
}

int LoginModel::resetPassword() {
    for (const std::string& name : levelNames_) {
        // The whole record is read first and handed back with just the password changed, so level
        // and power keep their values. A user without a row is skipped, not created.
        User_users user;
        if (getUserInfoByName(user, name) != ResultCode::Success) {
            continue;
        }
        const std::string digest = defaultDigest(name);
        if (!UserRules::isPasswordDigest(digest)) {
            // Without its setting the user keeps its password rather than getting an unusable one.
            LOG_WARN("[LoginModel::resetPassword] no default password setting for {}", name);
            continue;
        }
        user.password = digest;
        std::string error;
        DBManager::getInstance()->insert(makeUserStorage(), user, error);
    }
    LOG_DEBUG("[LoginModel::resetPassword] password has been reset");
    userLoginDirect(shownName(kOperator));
    return ResultCode::Success;
}

bool LoginModel::writeCurUser(const User_users& user) {
    // Numbers go in as decimal text, which keeps every digit of a large power value; a double is
    // exact only up to 2^53.
    QJsonObject current;
    current.insert("level", QString::number(user.level));
    current.insert("name", QString::fromStdString(user.name));
    current.insert("power", QString::number(user.power));
    GlobalConfig* const config = GlobalConfig::getInstance();
    config->insertValue("cur_user", current);
    config->saveFile();
    return true;
}
