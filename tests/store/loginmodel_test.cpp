#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

#include "app/core/globalconfig.h"
#include "robotlink/resultcode.h"
#include "store/dbmanager.h"
#include "store/loginmodel.h"
#include "store/storages.h"
#include "tests/store/fixture.h"

namespace {

// The default passwords of the default configuration; the tests check them against its digests.
const std::string kOperatorPassword = "111111";
const std::string kEngineerPassword = "123456";
const std::string kFactoryPassword = "888888";
const std::string kResetPassword = "tolvane-reset";
const std::string kWrong = "wrong-pass";

std::string md5(const std::string& text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

class LoginModelTest : public StoreTest {
protected:
    std::string currentUser() const {
        return GlobalConfig::getInstance()->getValue({"cur_user", "name"}).toString().toStdString();
    }
    void setCurrentUser(const QString& name) {
        GlobalConfig::getInstance()->insertValue("cur_user", QJsonObject{{"name", name}});
    }
    User_users row(const std::string& name) {
        User_users user;
        EXPECT_EQ(model_.getUserInfoByName(user, name), ResultCode::Success) << name;
        return user;
    }
    std::vector<User_sysinfoevent> loginEvents() const {
        std::vector<User_sysinfoevent> result;
        for (const User_sysinfoevent& e : allEvents()) {
            if (e.process_code == LoginModel::kLoginEventCode) {
                result.push_back(e);
            }
        }
        return result;
    }

    LoginModel model_;
};

TEST_F(LoginModelTest, DefaultPasswordsMatchTheirSettings) {
    EXPECT_EQ(md5(kOperatorPassword), setting({"default_password", "operator"}));
    EXPECT_EQ(md5(kEngineerPassword), setting({"default_password", "engineer"}));
    EXPECT_EQ(md5(kFactoryPassword), setting({"default_password", "factory"}));
    EXPECT_EQ(md5(kResetPassword), setting({"factory_reset_password"}));
    EXPECT_EQ(model_.md5_enc(kEngineerPassword), md5(kEngineerPassword));
    EXPECT_EQ(model_.md5_enc(std::string("123456\0tail", 11)), md5(kEngineerPassword))
        << "up to the first NUL";
}

TEST_F(LoginModelTest, LoginMatrix) {
    struct Case {
        const char* label;
        QString name;
        std::string password;
        int result;
        const char* currentAfter;  // nullptr: the previous user stays
        int eventLevel;            // -1: no event
    };
    const Case cases[] = {
        {"operator, empty password", "operator", "", ResultCode::Success, "operator", -1},
        {"operator, wrong password", "operator", kWrong, ResultCode::Success, "operator", -1},
        {"operator, right password", "operator", kOperatorPassword, ResultCode::Success, "operator", -1},
        {"engineer, empty password", "engineer", "", ResultCode::LoginBadPassword, nullptr, -1},
        {"engineer, wrong password", "engineer", kWrong, ResultCode::LoginBadPassword, nullptr, 2},
        {"engineer, right password", "engineer", kEngineerPassword, ResultCode::Success, "engineer", 0},
        {"engineer, reset password", "engineer", kResetPassword, ResultCode::LoginBadPassword, nullptr, 2},
        {"factory, empty password", "factory", "", ResultCode::LoginBadPassword, nullptr, -1},
        {"factory, wrong password", "factory", kWrong, ResultCode::LoginBadPassword, nullptr, 2},
        {"factory, right password", "factory", kFactoryPassword, ResultCode::Success, "factory", 0},
        {"factory, reset password", "factory", kResetPassword, ResultCode::Success, "operator", -1},
        {"factory, digest as password", "factory", md5(kFactoryPassword), ResultCode::LoginBadPassword,
         nullptr, 2},
        {"case-changed name", "Engineer", kEngineerPassword, ResultCode::LoginNoSuchUser, nullptr, -1},
        {"upper-case name", "FACTORY", kFactoryPassword, ResultCode::LoginNoSuchUser, nullptr, -1},
        {"unknown name", "nobody", kEngineerPassword, ResultCode::LoginNoSuchUser, nullptr, -1},
        {"empty name", "", "", ResultCode::LoginNoSuchUser, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        setCurrentUser("before");
        QSignalSpy named(&model_, &LoginModel::setCurUserName);

        EXPECT_EQ(model_.userLogin(c.name, c.password), c.result);

        const std::string expected = c.currentAfter ? c.currentAfter : "before";
        EXPECT_EQ(currentUser(), expected);
        if (c.currentAfter) {
            ASSERT_EQ(named.count(), 1);
            EXPECT_EQ(named.at(0).at(0).toString().toStdString(), expected);
            EXPECT_EQ(GlobalConfig::loadJson(GlobalConfig::getInstance()->filePath())["cur_user"]
                          .toObject()["name"]
                          .toString(),
                      QString::fromStdString(expected))
                << "saved to the file";
        } else {
            EXPECT_EQ(named.count(), 0);
        }
        const auto events = loginEvents();
        if (c.eventLevel < 0) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].event_type, c.eventLevel);
            EXPECT_EQ(events[0].event_info, "users login");
            const std::string how = c.eventLevel == 0 ? " logged in successfully." : " logged in faid.";
            EXPECT_EQ(events[0].event_cause, "User " + c.name.toStdString() + how);
        }
    }
    // Neither the typed passwords nor any digest ever reaches the log.
    const std::string log = logText();
    for (const std::string& secret : {kEngineerPassword, kFactoryPassword, kResetPassword, kWrong}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
        EXPECT_EQ(log.find(md5(secret)), std::string::npos) << "digest of " << secret;
    }
    EXPECT_NE(log.find("[LoginModel::userLogin]  Password Invalid"), std::string::npos);
}

TEST_F(LoginModelTest, ChineseNamesMapToTheStoredNames) {
    class ChineseNames : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            if (QByteArray(context) != "QObject") {
                return QString();
            }
            const QByteArray key(source);
            return key == "operator"   ? "操作员"
                   : key == "engineer" ? "管理员"
                   : key == "factory"  ? "厂家"
                                       : QString();
        }
        bool isEmpty() const override { return false; }
    } chinese;
    QCoreApplication::installTranslator(&chinese);
    QSignalSpy named(&model_, &LoginModel::setCurUserName);
    EXPECT_EQ(model_.userLogin("engineer", kEngineerPassword), ResultCode::LoginNoSuchUser);
    EXPECT_EQ(model_.userLogin("管理员", kEngineerPassword), ResultCode::Success);
    QCoreApplication::removeTranslator(&chinese);
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), "engineer") << "the stored name, not its translation";
}

TEST_F(LoginModelTest, PasswordRules) {
    struct Case {
        const char* label;
        QString name;
        std::string oldPassword, newPassword, surePassword;
        int result;
    };
    const Case cases[] = {
        {"accepted", "engineer", kEngineerPassword, "n3w", "n3w", ResultCode::Success},
        {"wrong old password", "engineer", kWrong, "n3w", "n3w", ResultCode::LoginBadPassword},
        {"empty new password", "engineer", kEngineerPassword, "", "n3w", ResultCode::LoginBadPassword},
        {"empty confirmation", "engineer", kEngineerPassword, "n3w", "", ResultCode::LoginBadPassword},
        {"confirmation differs", "engineer", kEngineerPassword, "n3w", "n3W", ResultCode::LoginBadPassword},
        {"factory takes the reset password", "factory", kFactoryPassword, kResetPassword, kResetPassword,
         ResultCode::LoginBadPassword},
        {"engineer takes the reset password", "engineer", kEngineerPassword, kResetPassword, kResetPassword,
         ResultCode::Success},
        {"no such user", "nobody", kEngineerPassword, "n3w", "n3w", ResultCode::DbOperationFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        setCurrentUser("before");
        const std::string stored = c.name.toStdString();
        const std::string oldDigest = stored == "nobody" ? "" : row(stored).password;

        EXPECT_EQ(model_.updatePassword(c.name, c.oldPassword, c.newPassword, c.surePassword), c.result);
        if (c.result == ResultCode::Success) {
            EXPECT_EQ(row(stored).password, md5(c.surePassword));
            EXPECT_EQ(currentUser(), "operator") << "the user logs in again";
            EXPECT_EQ(model_.userLogin(c.name, c.oldPassword), ResultCode::LoginBadPassword);
            EXPECT_EQ(model_.userLogin(c.name, c.newPassword), ResultCode::Success);
        } else {
            if (stored != "nobody") {
                EXPECT_EQ(row(stored).password, oldDigest) << "nothing changed";
            }
            EXPECT_EQ(currentUser(), "before");
        }
    }
    EXPECT_EQ(logText().find("n3w"), std::string::npos);
}

TEST_F(LoginModelTest, FactoryResetRestoresEveryDefault) {
    ASSERT_EQ(model_.updatePassword("engineer", kEngineerPassword, "e2", "e2"), ResultCode::Success);
    ASSERT_EQ(model_.updatePassword("factory", kFactoryPassword, "f2", "f2"), ResultCode::Success);
    ASSERT_EQ(model_.updatePassword("operator", kOperatorPassword, "o2", "o2"), ResultCode::Success);
    ASSERT_EQ(model_.userLogin("engineer", "e2"), ResultCode::Success);

    EXPECT_EQ(model_.userLogin("factory", kResetPassword), ResultCode::Success);
    EXPECT_EQ(currentUser(), "operator");
    for (const char* name : {"operator", "engineer", "factory"}) {
        EXPECT_EQ(row(name).password, setting({"default_password", name})) << name;
        EXPECT_EQ(row(name).level, -1) << name;
    }
    EXPECT_EQ(row("factory").power, -1) << "level and power stay as they were";
    EXPECT_EQ(loginEvents().size(), 1u) << "only the engineer's login is recorded";
    EXPECT_EQ(model_.userLogin("engineer", kEngineerPassword), ResultCode::Success);
}

TEST_F(LoginModelTest, RightsAreReadByNameWhateverTheRowOrder) {
    // Without the engineer's default the reset rewrites only the other two rows, which then
    // come after the engineer's.
    GlobalConfig::getInstance()->setValue({"users", "default_password", "engineer"}, "");
    ASSERT_EQ(model_.userLogin("factory", kResetPassword), ResultCode::Success);
    QStringList names;
    ASSERT_EQ(model_.getUserName(names), ResultCode::Success);
    ASSERT_EQ(names, (QStringList{"engineer", "operator", "factory"}));
    EXPECT_EQ(model_.getPower(), (std::vector<std::int64_t>{1052672, 33543775}));
}

TEST_F(LoginModelTest, RightsAreWrittenOnlyByAUserHoldingTheRightsPage) {
    const std::uint64_t rightsPage = 1ull << 8;  // not among the engineer's seed rights
    EXPECT_EQ(model_.getPower(), (std::vector<std::int64_t>{1052672, 33543775}));

    struct Case {
        const char* label;
        const char* user;
        std::string password;
        std::uint64_t pageMask;
        int result;
    };
    const Case cases[] = {
        {"operator", "operator", "", rightsPage, ResultCode::Failed},
        {"engineer", "engineer", kEngineerPassword, rightsPage, ResultCode::Failed},
        {"factory, page bit unknown", "factory", kFactoryPassword, 0, ResultCode::Failed},
        {"factory", "factory", kFactoryPassword, rightsPage, ResultCode::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        ASSERT_EQ(model_.userLogin(c.user, c.password), ResultCode::Success);
        model_.setRightsPageMask(c.pageMask);
        EXPECT_EQ(model_.setPower({5, 6}), c.result);
        const auto expected = c.result == ResultCode::Success ? std::vector<std::int64_t>{5, 6}
                                                              : std::vector<std::int64_t>{1052672, 33543775};
        EXPECT_EQ(model_.getPower(), expected);
        EXPECT_EQ(row("factory").power, -1) << "the factory user's rights are never written";
    }
    EXPECT_EQ(model_.setPower({5}), ResultCode::Failed) << "two values are needed";
}

TEST_F(LoginModelTest, CurrentUserAndNames) {
    ASSERT_TRUE(model_.writeCurUser(row("factory")));
    const QJsonObject saved = GlobalConfig::loadJson(GlobalConfig::getInstance()->filePath());
    EXPECT_EQ(saved["cur_user"].toObject(),
              (QJsonObject{{"level", "-1"}, {"name", "factory"}, {"power", "-1"}}));
    EXPECT_TRUE(GlobalConfig::getInstance()->hasPower(1ull << 63));

    QStringList names{"kept"};
    EXPECT_EQ(model_.getUserName(names), ResultCode::Success);
    EXPECT_EQ(names, (QStringList{"kept", "operator", "engineer", "factory"}));

    QSignalSpy named(&model_, &LoginModel::setCurUserName);
    EXPECT_EQ(model_.userExist(), ResultCode::Success);
    EXPECT_EQ(currentUser(), "operator");
    EXPECT_EQ(named.count(), 1);
}

TEST_F(LoginModelTest, MissingTableRefusesEveryone) {
    QFile::remove(QString::fromStdString(dbPath()));
    std::string printed;
    ::testing::internal::CaptureStdout();
    setCurrentUser("before");
    EXPECT_EQ(model_.userLogin("engineer", kEngineerPassword), ResultCode::LoginNoSuchUser);
    EXPECT_EQ(model_.userLoginDirect("operator"), ResultCode::LoginNoSuchUser);
    EXPECT_EQ(model_.getPower(), (std::vector<std::int64_t>{0}));
    QStringList names;
    EXPECT_EQ(model_.getUserName(names), ResultCode::DbOperationFailed);
    printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(currentUser(), "before");
    EXPECT_NE(printed.find("no such table: users"), std::string::npos);
    EXPECT_NE(logText().find("[LoginModel::getUserInfoByName] Get User From SQL Fail, ErrorCode=50300"),
              std::string::npos);
}

}  // namespace
