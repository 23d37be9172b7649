/*
 * Exercises LoginModel against a real SQLite file and configuration: logins, password changes, the
 * factory reset, rights, and the delay after repeated wrong passwords. A typical test acts through
 * the model and then checks the outcome from several sides: the result code, the current user in
 * the configuration, the emitted signal, the event records and the captured log. Table-driven
 * tests put a fresh seed database in place before each case, so that records and passwords do not
 * carry over. The throttling tests replace the throttle's clock with one they advance by hand,
 * while event records go by the wall clock, which is why record counts there are checked as upper
 * bounds.
 */
#include <chrono>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

#include "app/core/globalconfig.h"
#include "robotlink/resultcode.h"
#include "store/dbmanager.h"
#include "store/eventlogmodel.h"
#include "store/loginmodel.h"
#include "store/storages.h"
#include "tests/store/fixture.h"

namespace {

// The default passwords of the default configuration; the tests check them against its digests.
const std::string kOperatorPassword = "111111";
const std::string kEngineerPassword = "123456";
using storetests::kFactoryPassword;
const std::string kResetPassword = "tolvane-reset";
const std::string kWrong = "wrong-pass";

// Computes the expected digest with Qt directly, independent of the model's own md5_enc. The byte
// array takes the string's full length, so embedded NUL bytes are hashed too.
std::string md5(const std::string& text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

// The model is a member, so it is constructed before SetUp has prepared the database and
// configuration. It then lives through all cases of a test; resetDatabase replaces only the file
// beneath it.
class LoginModelTest : public StoreTest {
protected:
    std::string currentUser() const {
        return GlobalConfig::getInstance()->getValue({"cur_user", "name"}).toString().toStdString();
    }
    void setCurrentUser(const QString& name) {
        GlobalConfig::getInstance()->insertValue("cur_user", QJsonObject{{"name", name}});
    }
    // A failed lookup is recorded as a test failure but does not stop the test, so callers may ask
    // only for users that exist.
    User_users row(const std::string& name) {
        User_users user;
        EXPECT_EQ(model_.getUserInfoByName(user, name), ResultCode::Success) << name;
        return user;
    }
    // Keeps the rowid order of allEvents, which lets tests compare the records with the sequence
    // of calls.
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
    // The explicit length of 6 + 1 + 4 = 11 bytes is needed because construction from a plain
    // literal would stop at the NUL.
    const std::string withNul("123456\0tail", 11);
    EXPECT_EQ(model_.md5_enc(withNul), md5(withNul)) << "every byte, past a NUL too";
    EXPECT_NE(model_.md5_enc(withNul), md5(kEngineerPassword));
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
        // With a fresh database, the records found below can come only from this case.
        resetDatabase();
        // A name that no case logs in as, so an untouched current user can be told apart from a
        // switch to any real one.
        setCurrentUser("before");
        QSignalSpy named(&model_, &LoginModel::setCurUserName);

        EXPECT_EQ(model_.userLogin(c.name, c.password), c.result);

        // The expected user is not always the one who typed the name: the factory user with the
        // reset password ends up as operator, and without a login record.
        const std::string expected = c.currentAfter ? c.currentAfter : "before";
        EXPECT_EQ(currentUser(), expected);
        if (c.currentAfter) {
            ASSERT_EQ(named.count(), 1);
            EXPECT_EQ(named.at(0).at(0).toString().toStdString(), expected);
            // Reads the file again from disk, since the value in memory alone would not show that
            // it was saved.
            EXPECT_EQ(GlobalConfig::loadJson(GlobalConfig::getInstance()->filePath())["cur_user"]
                          .toObject()["name"]
                          .toString(),
                      QString::fromStdString(expected))
                << "saved to the file";
        } else {
            EXPECT_EQ(named.count(), 0);
        }
        const auto events = loginEvents();
        // An empty password is refused without a record, whereas a wrong one leaves a record of
        // level 2 and a success one of level 0. The operator's logins leave none, whatever the
        // password.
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
    // Shows that the log was really captured; with an empty log the searches above would pass
    // without proving anything.
    EXPECT_NE(log.find("[LoginModel::userLogin]  Password Invalid"), std::string::npos);
}

TEST_F(LoginModelTest, ChineseNamesMapToTheStoredNames) {
    class ChineseNames : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            // Answers for the one context under which the user names are translated. For others
            // the null string makes Qt fall back to the source text.
            if (QByteArray(context) != "QObject") {
                return QString();
            }
            const QByteArray key(source);
            return key == "operator"   ? "操作员"
                   : key == "engineer" ? "管理员"
                   : key == "factory"  ? "厂家"
                                       : QString();
        }
        // A QTranslator with no file loaded reports itself as empty; this one carries its texts in
        // code and has to say otherwise.
        bool isEmpty() const override { return false; }
    } chinese;
    QCoreApplication::installTranslator(&chinese);
    QSignalSpy named(&model_, &LoginModel::setCurUserName);
    // While the translator is installed, the typed name is matched against the translations, so
    // the stored name itself is unknown.
    EXPECT_EQ(model_.userLogin("engineer", kEngineerPassword), ResultCode::LoginNoSuchUser);
    EXPECT_EQ(model_.userLogin("管理员", kEngineerPassword), ResultCode::Success);
    QCoreApplication::removeTranslator(&chinese);
    // One signal for two attempts: the refused login emits nothing.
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
        // The unknown user has no row, and asking row() for it would count as a test failure.
        const std::string oldDigest = stored == "nobody" ? "" : row(stored).password;

        EXPECT_EQ(model_.updatePassword(c.name, c.oldPassword, c.newPassword, c.surePassword), c.result);
        // The order matters here: the fallback to operator has to be checked before the last login
        // makes the changed user current again. The old password is tried first, to show that it
        // no longer works.
        if (c.result == ResultCode::Success) {
            EXPECT_EQ(row(stored).password, md5(c.surePassword));
            EXPECT_EQ(currentUser(), "operator") << "the user logs in again";
            EXPECT_EQ(model_.userLogin(c.name, c.oldPassword), ResultCode::LoginBadPassword);
            EXPECT_EQ(model_.userLogin(c.name, c.newPassword), ResultCode::Success);
        } else {
            // The current user must stay as well: a refused change logs nobody out.
            if (stored != "nobody") {
                EXPECT_EQ(row(stored).password, oldDigest) << "nothing changed";
            }
            EXPECT_EQ(currentUser(), "before");
        }
    }
    EXPECT_EQ(logText().find("n3w"), std::string::npos);
}

// Changes all three passwords first, so that each default found after the reset must have been put
// back by it.
TEST_F(LoginModelTest, FactoryResetRestoresEveryDefault) {
    ASSERT_EQ(model_.updatePassword("engineer", kEngineerPassword, "e2", "e2"), ResultCode::Success);
    ASSERT_EQ(model_.updatePassword("factory", kFactoryPassword, "f2", "f2"), ResultCode::Success);
    ASSERT_EQ(model_.updatePassword("operator", kOperatorPassword, "o2", "o2"), ResultCode::Success);
    // Makes someone other than operator current, because the password changes already fall back to
    // operator and the check after the reset would otherwise prove nothing.
    ASSERT_EQ(model_.userLogin("engineer", "e2"), ResultCode::Success);

    EXPECT_EQ(model_.userLogin("factory", kResetPassword), ResultCode::Success);
    EXPECT_EQ(currentUser(), "operator");
    for (const char* name : {"operator", "engineer", "factory"}) {
        // The configuration holds digests, not passwords, so the stored column can be compared
        // with it directly.
        EXPECT_EQ(row(name).password, setting({"default_password", name})) << name;
        EXPECT_EQ(row(name).level, -1) << name;
    }
    EXPECT_EQ(row("factory").power, -1) << "level and power stay as they were";
    // The engineer's login and the three password changes, each naming its user; the reset
    // itself is no login record.
    std::vector<std::string> causes;
    for (const User_sysinfoevent& event : loginEvents()) {
        causes.push_back(event.event_cause);
    }
    // Builds the text from the same translatable source through LoginModel::tr, so the comparison
    // holds under whichever translation is active.
    const auto changed = [](const char* name) {
        return LoginModel::tr("The password of user %1 was changed; the user was logged out.")
            .arg(name)
            .toStdString();
    };
    // The records come in rowid order, so the list follows the calls above: engineer, factory,
    // operator, then the engineer's login.
    EXPECT_EQ(causes, (std::vector<std::string>{
                          changed("engineer"), changed("factory"), changed("operator"),
                          LoginModel::tr("User %1 logged in successfully.").arg("engineer").toStdString()}));
    EXPECT_EQ(model_.userLogin("engineer", kEngineerPassword), ResultCode::Success);
}

TEST_F(LoginModelTest, RightsAreReadByNameWhateverTheRowOrder) {
    // Without the engineer's default the reset rewrites only the other two rows, which then
    // come after the engineer's.
    GlobalConfig::getInstance()->setValue({"users", "default_password", "engineer"}, "");
    ASSERT_EQ(model_.userLogin("factory", kResetPassword), ResultCode::Success);
    QStringList names;
    ASSERT_EQ(model_.getUserName(names), ResultCode::Success);
    // Confirms the premise before the real check: the engineer's row now comes first, so reading
    // the rights by position would swap the two values.
    ASSERT_EQ(names, (QStringList{"engineer", "operator", "factory"}));
    // The same values in the same order as the untouched seed gives in the next test.
    EXPECT_EQ(model_.getPower(), (std::vector<std::int64_t>{1052672, 33543775}));
}

TEST_F(LoginModelTest, RightsAreWrittenOnlyByAUserHoldingTheRightsPage) {
    // Bit 8 has the value 256. The seed value 33543775 is 33554431 minus 10656, and 10656 = 8192 +
    // 2048 + 256 + 128 + 32, so the bit is clear there. It is clear in 1052672 = 1048576 + 4096
    // too. The factory user's power of -1 has every bit set and therefore includes it.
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
        // A mask of 0 stands for a page whose bit is not known. Even the factory user is then
        // refused, although no right is missing.
        model_.setRightsPageMask(c.pageMask);
        EXPECT_EQ(model_.setPower({5, 6}), c.result);
        // After a refusal the seed values must still be there, so a partial write would show up as
        // well.
        const auto expected = c.result == ResultCode::Success ? std::vector<std::int64_t>{5, 6}
                                                              : std::vector<std::int64_t>{1052672, 33543775};
        EXPECT_EQ(model_.getPower(), expected);
        EXPECT_EQ(row("factory").power, -1) << "the factory user's rights are never written";
    }
    // The last case left the factory user logged in and the mask set, so only the number of values
    // can cause this refusal.
    EXPECT_EQ(model_.setPower({5}), ResultCode::Failed) << "two values are needed";
}

TEST_F(LoginModelTest, CurrentUserAndNames) {
    ASSERT_TRUE(model_.writeCurUser(row("factory")));
    const QJsonObject saved = GlobalConfig::loadJson(GlobalConfig::getInstance()->filePath());
    // Level and power are saved as strings, not as JSON numbers.
    EXPECT_EQ(saved["cur_user"].toObject(),
              (QJsonObject{{"level", "-1"}, {"name", "factory"}, {"power", "-1"}}));
    // The saved "-1" has to be read as all 64 bits set, the topmost included; a narrower or
    // clamped conversion would lose bit 63.
    EXPECT_TRUE(GlobalConfig::getInstance()->hasPower(1ull << 63));

    // The entry already in the list shows that getUserName appends and does not clear what the
    // caller passes in.
    QStringList names{"kept"};
    EXPECT_EQ(model_.getUserName(names), ResultCode::Success);
    EXPECT_EQ(names, (QStringList{"kept", "operator", "engineer", "factory"}));

    QSignalSpy named(&model_, &LoginModel::setCurUserName);
    // The factory user was current until here, so the operator found next was put there by
    // userExist, which also announces the change once.
    EXPECT_EQ(model_.userExist(), ResultCode::Success);
    EXPECT_EQ(currentUser(), "operator");
    EXPECT_EQ(named.count(), 1);
}

TEST_F(LoginModelTest, MissingTableRefusesEveryone) {
    // Takes the whole file away; as the message checked at the end shows, the model then works on
    // a database without the users table.
    QFile::remove(QString::fromStdString(dbPath()));
    std::string printed;
    ::testing::internal::CaptureStdout();
    setCurrentUser("before");
    EXPECT_EQ(model_.userLogin("engineer", kEngineerPassword), ResultCode::LoginNoSuchUser);
    EXPECT_EQ(model_.userLoginDirect("operator"), ResultCode::LoginNoSuchUser);
    // On failure a single 0 comes back instead of the usual two values, so callers must not index
    // the second one unchecked.
    EXPECT_EQ(model_.getPower(), (std::vector<std::int64_t>{0}));
    QStringList names;
    EXPECT_EQ(model_.getUserName(names), ResultCode::DbOperationFailed);
    // Ends the capture as well as returning the text, so failure messages of the checks below
    // reach the console again.
    printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(currentUser(), "before");
    EXPECT_NE(printed.find("no such table: users"), std::string::npos);
    EXPECT_NE(logText().find("[LoginModel::getUserInfoByName] Get User From SQL Fail, ErrorCode=50300"),
              std::string::npos);
}

}  // namespace

namespace {

// A clock that moves only when the test moves it.
class ManualClock {
public:
    // The returned function holds a pointer to this object, so later calls of advance are seen by
    // whoever keeps it. The ManualClock must outlive its use and must not be moved.
    LoginThrottle::Clock clock() {
        return [this] { return now_; };
    }
    void advance(std::chrono::milliseconds step) { now_ += step; }

private:
    // Starts an hour past the epoch, which keeps the first moment distinct from a
    // default-constructed time point.
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
};

// The number of failed logins a login-failure record counts.
int failureCount(const User_sysinfoevent& record) {
    const std::string cause = record.event_cause;
    const std::string marker = " failed to log in ";
    const std::size_t at = cause.find(marker);
    if (at == std::string::npos) {
        // A record without the counting text stands for one failure if it has the wording of a
        // single failed login, and for none otherwise.
        return cause.find(" logged in faid.") != std::string::npos ? 1 : 0;
    }
    // stoi reads the digits right after the marker and ignores what follows them; it throws if no
    // number is there.
    return std::stoi(cause.substr(at + marker.size()));
}

// Adds a hand-driven clock to the login fixture, so that delays of up to a minute pass without
// waiting.
class LoginGuessingTest : public LoginModelTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, as it prepares the database, configuration and log.
        LoginModelTest::SetUp();
        model_.throttle().setClock(clock_.clock());
    }
    std::vector<User_sysinfoevent> failureEvents(const std::string& user) const {
        std::vector<User_sysinfoevent> result;
        for (const User_sysinfoevent& e : loginEvents()) {
            // The space after the name keeps a user from matching a longer name with the same
            // beginning, and position 0 ties the match to the start of the text.
            if (e.event_type == LOGLEVEL_ERROR && e.event_cause.find("User " + user + " ") == 0) {
                result.push_back(e);
            }
        }
        return result;
    }
    // Sums the counts and not the records, because one record may stand for many failures.
    int countedFailures(const std::string& user) const {
        int sum = 0;
        for (const User_sysinfoevent& e : failureEvents(user)) {
            sum += failureCount(e);
        }
        return sum;
    }

    ManualClock clock_;
};

// After five failures the sixth try waits 1 s, and each further failure doubles that: ten give 32
// s, and eleven would give 64 s but are capped at 60. The case of 500 guards the cap against
// overflow, since plain doubling would long have left the range of a 64-bit number.
TEST(LoginThrottle, DelayDoublesFromTheSixthTryUpToAMinute) {
    const struct {
        int failures;
        long long seconds;
    } cases[] = {{0, 0},  {4, 0},   {5, 1},   {6, 2},   {7, 4},   {8, 8},
                 {9, 16}, {10, 32}, {11, 60}, {12, 60}, {500, 60}};
    for (const auto& c : cases) {
        EXPECT_EQ(LoginThrottle::delayAfter(c.failures), std::chrono::seconds(c.seconds)) << c.failures;
    }
}

TEST_F(LoginGuessingTest, WrongPasswordsDelayTheNextTriesOfThatUserOnly) {
    using std::chrono::milliseconds;
    struct Step {
        const char* label;
        long long advanceMs;  // the clock moves first
        const char* user;
        std::string password;
        int result;
        int waitAfter;  // seconds the engineer's next try must wait afterwards
    };
    // The refused steps are there to show that they neither lengthen the delay nor raise the
    // count: the try at 1999 ms is refused, and the wrong password 1 ms later starts 4 s, not 8.
    // The remaining time is rounded up to whole seconds, so 1 ms left is still reported as 1. A
    // successful login clears the count, and the next delay starts again after five failures.
    const Step steps[] = {
        {"1st wrong", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"2nd wrong", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"3rd wrong", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"4th wrong", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"5th wrong starts 1 s", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 1},
        {"right one refused within 1 s", 0, "engineer", kEngineerPassword, LoginModel::kLoginDelayed, 1},
        {"still refused at 999 ms", 999, "engineer", kEngineerPassword, LoginModel::kLoginDelayed, 1},
        {"another user is not held up", 0, "factory", kFactoryPassword, ResultCode::Success, 1},
        {"after 1 s: checked, wrong, 2 s", 1, "engineer", kWrong, ResultCode::LoginBadPassword, 2},
        {"refused within 2 s", 1999, "engineer", kWrong, LoginModel::kLoginDelayed, 1},
        {"after 2 s: wrong, 4 s", 1, "engineer", kWrong, ResultCode::LoginBadPassword, 4},
        {"after 4 s: wrong, 8 s", 4000, "engineer", kWrong, ResultCode::LoginBadPassword, 8},
        {"after 8 s: wrong, 16 s", 8000, "engineer", kWrong, ResultCode::LoginBadPassword, 16},
        {"after 16 s: wrong, 32 s", 16000, "engineer", kWrong, ResultCode::LoginBadPassword, 32},
        {"after 32 s: wrong, 60 s", 32000, "engineer", kWrong, ResultCode::LoginBadPassword, 60},
        {"after 60 s: wrong, 60 s again", 60000, "engineer", kWrong, ResultCode::LoginBadPassword, 60},
        {"refused 1 ms before the end", 59999, "engineer", kEngineerPassword, LoginModel::kLoginDelayed, 1},
        {"right one after the delay", 1, "engineer", kEngineerPassword, ResultCode::Success, 0},
        {"count reset: 1st wrong again", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"count reset: 2nd wrong", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"count reset: 3rd wrong", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"count reset: 4th wrong", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 0},
        {"count reset: 5th wrong starts 1 s again", 0, "engineer", kWrong, ResultCode::LoginBadPassword, 1},
    };
    int engineerFailures = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        clock_.advance(milliseconds(s.advanceMs));
        const std::string before = currentUser();
        EXPECT_EQ(model_.userLogin(s.user, s.password), s.result);
        // Asks about the engineer even after the factory user's step, which shows that another
        // user's success leaves this wait alone.
        EXPECT_EQ(model_.loginWaitSeconds("engineer"), s.waitAfter);
        if (s.result != ResultCode::Success) {
            EXPECT_EQ(currentUser(), before) << "a refused login changes nobody";
        }
        // Counts wrong and refused tries alike, 21 in this table; the records must add up to the
        // same number.
        if (std::string(s.user) == "engineer" && s.result != ResultCode::Success) {
            ++engineerFailures;
        }
    }
    EXPECT_EQ(model_.loginWaitSeconds("factory"), 0);
    // Every failed try, refused ones included, counts in this minute's records of the engineer.
    const auto records = failureEvents("engineer");
    // The steps move the manual clock by 183 s, but the records go by real time. The second one is
    // allowed for because the wall clock may pass into a new minute during the test.
    EXPECT_LE(records.size(), 2u) << "one record a minute";
    EXPECT_EQ(countedFailures("engineer"), engineerFailures);
    EXPECT_NE(logText().find("[LoginModel::userLogin] User 'engineer': 5 wrong passwords in a row, the next "
                             "try waits 1000 ms"),
              std::string::npos);
}

TEST_F(LoginGuessingTest, TheOldPasswordOfAChangeIsBrakedLikeALogin) {
    for (int i = 0; i < LoginThrottle::kFreeFailures; ++i) {
        EXPECT_EQ(model_.updatePassword("factory", kWrong, "n3w", "n3w"), ResultCode::LoginBadPassword);
    }
    // The correct old password is refused too, because the delay is checked regardless of what was
    // typed.
    EXPECT_EQ(model_.updatePassword("factory", kFactoryPassword, "n3w", "n3w"), LoginModel::kLoginDelayed);
    EXPECT_EQ(model_.userLogin("factory", kFactoryPassword), LoginModel::kLoginDelayed)
        << "one count per user";
    // Makes sure the delayed change did not write the new password anyway.
    EXPECT_EQ(row("factory").password, setting({"default_password", "factory"}));
    // Moving by exactly the first delay is enough, and it also shows that the two refused tries
    // above did not extend it.
    clock_.advance(LoginThrottle::kFirstDelay);
    EXPECT_EQ(model_.updatePassword("factory", kFactoryPassword, "n3w", "n3w"), ResultCode::Success);
    EXPECT_EQ(model_.loginWaitSeconds("factory"), 0);
}

TEST_F(LoginGuessingTest, AFloodOfWrongPasswordsKeepsTheEarlierRecords) {
    useMemoryFolder();
    // Earlier records up to near the limit; the guessing must not push any of them out.
    std::vector<User_sysinfoevent> earlier;
    // Leaves room for ten more records, far fewer than the 5000 tries below, so one record per try
    // would run past the limit.
    for (int i = 0; i < EventLogModel::kMaxRecords - 10; ++i) {
        const QDateTime moment(QDate(2024, 3, 1), QTime(8, 0));
        // The times lie one millisecond apart and the index goes into the info text, so a missing
        // or displaced record can be recognised.
        earlier.push_back(
            event(EventLogModel::eventTime(moment.addMSecs(i)), 100000 + i % 7, std::to_string(i)));
    }
    fillEvents(earlier);
    const int kTries = 5000;
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0; i < kTries; ++i) {
        // Every 50th try waits out the delay, so the password is really compared again and again.
        if (i % 50 == 0) {
            // Since the clock stands still in between, later blocks of 50 get one real comparison
            // per user, after which the new delay refuses the rest. The first block compares until
            // the free failures are used up.
            clock_.advance(LoginThrottle::kLongestDelay);
        }
        const int result = model_.userLogin(i % 2 == 0 ? "engineer" : "factory", kWrong + std::to_string(i));
        ASSERT_TRUE(result == ResultCode::LoginBadPassword || result == LoginModel::kLoginDelayed) << result;
    }
    const auto after = allEvents();
    ASSERT_GE(after.size(), earlier.size());
    // allEvents returns rowid order, so the earlier records must form the front of the list
    // unchanged; a single one pushed out would shift all that follow.
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        ASSERT_EQ(after[i].event_time, earlier[i].event_time) << i;
        ASSERT_EQ(after[i].event_info, earlier[i].event_info) << i;
    }
    // One record per user and minute the flood went on for.
    const QDateTime minuteOf = QDateTime(start.date(), QTime(start.time().hour(), start.time().minute()));
    const auto minutes = static_cast<std::size_t>(minuteOf.secsTo(QDateTime::currentDateTime()) / 60 + 1);
    EXPECT_LE(after.size() - earlier.size(), 2 * minutes);
    // Even tries go to the engineer and odd ones to the factory user, 2500 each. None may be lost
    // when failures are gathered into one record.
    EXPECT_EQ(countedFailures("engineer"), kTries / 2);
    EXPECT_EQ(countedFailures("factory"), kTries / 2);
}

TEST_F(LoginGuessingTest, ANulBytePartOfThePasswordDoesNotLogIn) {
    // Stored "abc"; "abc\0anything" used to hash as "abc".
    ASSERT_EQ(model_.updatePassword("engineer", kEngineerPassword, "abc", "abc"), ResultCode::Success);
    // The length of 3 + 1 + 8 = 12 bytes carries the text past the NUL into the string.
    const std::string withNul("abc\0anything", 12);
    EXPECT_EQ(model_.userLogin("engineer", withNul), ResultCode::LoginBadPassword);
    // The password change had already fallen back to operator, and the refused login must leave it
    // so.
    EXPECT_EQ(currentUser(), "operator");
    EXPECT_EQ(model_.userLogin("engineer", "abc"), ResultCode::Success);
    // No password with a NUL byte can be set: the form could not type it again.
    const std::string newWithNul("n3w\0x", 5);
    // The old password is right and both new ones are equal, so the NUL byte is the only ground
    // for refusal.
    EXPECT_EQ(model_.updatePassword("engineer", "abc", newWithNul, newWithNul), ResultCode::LoginBadPassword);
    EXPECT_EQ(row("engineer").password, md5("abc"));
}

}  // namespace
