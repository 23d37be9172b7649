// The login frame on the real login model, over a fresh copy of the seed users for each test.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <chrono>
#include <memory>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "app/core/globalconfig.h"
#include "app/core/sqlpath.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "keyboard/chinesewidget.h"
#include "keyboard/keyboard.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "shell/simulationwidget.h"
#include "shell/sysmenu.h"
#include "store/databaseguard.h"
#include "store/loginmodel.h"
#include "tests/support/taps.h"
#include "tests/support/tipbox.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/logincombobox.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/tipwindow.h"

namespace {
// The password the tests log the engineer in with. It has six characters, the most a password
// field takes, so typing it is never cut short.
const char kEngineerPassword[] = "123456";
const char kSeed[] = ":/sqlite/User.sqlite";

using testsupport::shownTitle;
using testsupport::tips;

// Reads the session from the shared configuration, not from the frame, so a test sees who is
// really logged in whatever the form shows. Without an entry it gives an empty string.
QString currentUser() {
    return GlobalConfig::getInstance()->getValue({"cur_user", "name"}, QString()).toString();
}

// Sends real key events, as an operator's typing does, after emptying the field, since the keys
// would otherwise add to the old text. The field must be enabled: choose a user other than the
// operator first.
void typeInto(LoginLineEdit* field, const QString& text) {
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}
}  // namespace

// Each test gets its own user database and starts with the operator logged in. Tests that need
// another user log in through model() before openFrame(), because a frame takes its user when it
// is built.
class LoginFrameTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(users_.isValid());
        // The database path has to be set before the login below, so that the operator is looked
        // up in this test's copy and not in the one left by the test before.
        ASSERT_TRUE(SQLPath::getInstance()->initSQLPathIn(users_.path(), "User.sqlite", kSeed));
        // Start from no open message and no wrong passwords counted, whatever ran before.
        tips()->clearDialogItems();
        tips()->hide();
        model()->throttle() = LoginThrottle();
        model()->userLoginDirect(qobjectTr("operator"));
        ASSERT_EQ(currentUser(), "operator");
    }
    // Closes messages first, then the windows, and moves the database path last, so nothing that
    // still belongs to this test runs against the next database.
    void TearDown() override {
        tips()->clearDialogItems();
        tips()->hide();
        Controller::getInstance()->closeMainWindow();
        // deleteLater only takes effect when the event loop handles it, and no loop runs here.
        // Sending the deferred deletes by hand destroys the closed windows now, not in the middle
        // of a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FullscreenDialog::getInstance()->release();
        // Later tests keep a database that outlives this one's folder.
        static QTemporaryDir lasting;
        // users_ goes away with the fixture, along with its folder. The static directory stays
        // until the program ends, so the shared path keeps pointing at a file that exists.
        SQLPath::getInstance()->initSQLPathIn(lasting.path(), "User.sqlite", kSeed);
        // A static flag keeps its value from test to test, so it is set back here.
        MyApplication::loadMainWidget = true;
        WidgetTest::TearDown();
    }

    static LoginModel* model() { return Controller::getInstance()->loginModel(); }

    // A frame over a shown main window, as the control panel opens it.
    LoginWidget* openFrame() {
        // Every call builds a new window and a new frame and points window_ and frame_ at them; a
        // test that calls it twice works on the second pair from then on. The window is shown
        // first because the frame takes its place on that window's screen.
        window_ = new MainWindow(testApp());
        window_->show();
        frame_ = new LoginWidget(nullptr);
        frame_->setFixedSize(800, 600);
        frame_->show();
        return frame_;
    }

    // Steps through the list with arrow keys, one entry a press, so the box reports each change as
    // it does for an operator. Index 0 is the operator, 1 the engineer, 2 the factory user; going
    // from 0 to 2 takes two presses of Down. The index must exist, as the loops end only on
    // reaching it.
    void chooseUser(int index) {
        QComboBox* box = frame_->userChooser()->comboBox();
        box->setFocus();
        while (box->currentIndex() < index) {
            QTest::keyClick(box, Qt::Key_Down);
        }
        while (box->currentIndex() > index) {
            QTest::keyClick(box, Qt::Key_Up);
        }
    }

    // Checks visibility before the tap, so a test cannot pass by pressing a button the operator
    // could not see. A failed check leaves this helper without tapping.
    void click(QAbstractButton* button) {
        ASSERT_TRUE(button->isVisible());
        testsupport::tap(button);
    }

    // Looks for the text anywhere within a line, so a password is found even when it is embedded
    // in a longer message.
    bool loggedLine(const std::string& part) const {
        for (const std::string& line : logLines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Removed with its contents when the fixture is destroyed, which is after TearDown.
    QTemporaryDir users_;
    // Guarded pointers: they turn null when the widget is deleted elsewhere, so a test can check
    // for that without touching freed memory.
    QPointer<MainWindow> window_;
    QPointer<LoginWidget> frame_;
};

TEST_F(LoginFrameTest, TheFormStartsFromTheCurrentUserAndFollowsTheChoice) {
    openFrame();
    EXPECT_EQ(frame_->objectName(), "LoginWidget");
    // The frame takes the main window's screen; the drawn pendant keys beside it stay shown.
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(frame_->geometry(), window_->screenArea());
    EXPECT_TRUE(window_->simulation()->isVisible());
    EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::LoginPage);
    // The three pages share one object name, so a style rule written for that name reaches them
    // all.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frame_->pages()->widget(i)->objectName(), "OnLoginWidget");
    }
    EXPECT_EQ(frame_->userChooser()->getCurrentText(), qobjectTr("operator"));
    EXPECT_TRUE(frame_->modifyButton()->isHidden());
    EXPECT_FALSE(frame_->passwordField()->isEnabled());
    EXPECT_TRUE(frame_->loginButton()->isEnabled());
    EXPECT_TRUE(frame_->logoutButton()->isEnabled());

    // The text is set from code because the field is disabled for the operator and takes no keys.
    // It gives the change of user below something to clear.
    frame_->passwordField()->setText("left");
    chooseUser(1);
    EXPECT_TRUE(frame_->passwordField()->isEnabled());
    EXPECT_EQ(frame_->passwordField()->getText(), "") << "another user empties the field";
    EXPECT_TRUE(frame_->modifyButton()->isHidden()) << "stays hidden for the operator's frame";
    chooseUser(0);
    EXPECT_FALSE(frame_->passwordField()->isEnabled());

    // With the engineer logged in all three buttons show; the operator's choice disables Modify.
    ASSERT_EQ(model()->userLogin("engineer", kEngineerPassword), 50001);
    // The first frame was built for the operator and keeps Modify hidden whatever is chosen, so
    // the engineer's buttons need a new frame.
    openFrame();
    EXPECT_EQ(frame_->userChooser()->getCurrentText(), qobjectTr("engineer"));
    for (QPushButton* button : {frame_->loginButton(), frame_->modifyButton(), frame_->logoutButton()}) {
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    }
    EXPECT_TRUE(frame_->passwordField()->isEnabled());
    // Here Modify is disabled but not hidden: the frame belongs to the engineer, and only the
    // choice in the list is the operator.
    chooseUser(0);
    EXPECT_FALSE(frame_->modifyButton()->isEnabled());
    chooseUser(2);
    EXPECT_TRUE(frame_->modifyButton()->isEnabled());
}

TEST_F(LoginFrameTest, PasswordFieldsTakeAtMostSixCharacters) {
    openFrame();
    chooseUser(1);
    for (int page : {LoginWidget::LoginPage, LoginWidget::ModifyPage}) {
        // The page is switched directly, without the Modify button, which is hidden in a frame
        // opened for the operator. The limit on the fields can be tested without logging anyone
        // in.
        frame_->pages()->setCurrentIndex(page);
        const std::vector<LoginLineEdit*> fields =
            page == LoginWidget::LoginPage
                ? std::vector<LoginLineEdit*>{frame_->passwordField()}
                : std::vector<LoginLineEdit*>{frame_->modifyField(0), frame_->modifyField(1),
                                              frame_->modifyField(2)};
        for (LoginLineEdit* field : fields) {
            // Eight characters are typed and the last two are dropped, which leaves "123456".
            typeInto(field, "12345678");
            EXPECT_EQ(field->getText(), "123456");
            EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
        }
    }
}

TEST_F(LoginFrameTest, AWrongPasswordWaitsThenReportsAndGoesBackToTheSameUser) {
    openFrame();
    chooseUser(1);
    const QString chosen = frame_->userChooser()->getCurrentText();
    // The spy is set up before the click because the waiting page is entered during it; the
    // recorded signals show the first page change even if others follow.
    QSignalSpy pages(frame_->pages(), &QStackedWidget::currentChanged);
    typeInto(frame_->passwordField(), "654321");
    click(frame_->loginButton());

    ASSERT_GE(pages.count(), 1);
    // The first index picks the first signal, the second its first argument, which for
    // currentChanged is the index of the new page.
    EXPECT_EQ(pages.at(0).at(0).toInt(), LoginWidget::WaitingPage);
    EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::WaitingPage);
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Login to controller failed"));
    EXPECT_EQ(tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(),
              qobjectTr("The username or password is invalid.\nPlease correct and try again."));
    EXPECT_FALSE(tips()->findChild<QPushButton*>("AffirmButtonOFF")->isVisible()) << "no cancel";
    // The frame stays on the waiting page until the message is confirmed; this press is what
    // brings the login form back.
    testsupport::pressTipButton("AffirmButton");
    EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::LoginPage);
    EXPECT_EQ(frame_->userChooser()->getCurrentText(), chosen);
    EXPECT_EQ(currentUser(), "operator");
    EXPECT_TRUE(frame_->isVisible()) << "the frame stays";
    EXPECT_FALSE(loggedLine("654321")) << "a password never reaches the log";

    // The right one leaves for the main window as the engineer.
    typeInto(frame_->passwordField(), kEngineerPassword);
    click(frame_->loginButton());
    EXPECT_EQ(currentUser(), "engineer");
    EXPECT_TRUE(frame_->isHidden());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(loggedLine(kEngineerPassword));
}

// The order windows come to lie in on a screen without a window manager: a window is put on top
// when it is first shown and when it is raised; showing it again leaves it where it lay.
class StackingLog : public QObject {
public:
    // Installed on the application, it sees the events of every object and keeps only those of
    // top-level windows. It returns false so that each event still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow()) {
            // Tested before the widget is entered in everShown_, otherwise no show would ever
            // count as the first one.
            const bool firstShow = event->type() == QEvent::Show && !everShown_.contains(widget);
            if (firstShow || event->type() == QEvent::ZOrderChange) {
                everShown_.insert(widget);
                // Taking the widget out before appending keeps one entry for each window, with the
                // topmost last. Showing A, then B, then raising A gives A; A, B; B, A.
                order_.removeAll(widget);
                order_.append(widget);
            }
        }
        return false;
    }
    // Whether `upper` lies above `lower`.
    bool above(const QWidget* upper, const QWidget* lower) const {
        // A window that was never recorded has index -1 and so counts as below every recorded one;
        // two unrecorded windows give false. The casts only match the list's element type; nothing
        // is changed through them.
        return order_.lastIndexOf(const_cast<QWidget*>(upper)) >
               order_.lastIndexOf(const_cast<QWidget*>(lower));
    }

private:
    QSet<QWidget*> everShown_;
    QList<QWidget*> order_;
};

TEST_F(LoginFrameTest, TheFailureBoxOfEveryFrameOpensAboveItWithItsVeilBelowTheBox) {
    StackingLog stacking;
    // Installed before the first frame opens, because a window's first show is one of the two
    // events that place it in the order.
    qApp->installEventFilter(&stacking);
    openFrame();
    // The box and the veil are the same objects in each round while the frame is new from the
    // second round on. Repeating shows that they come out on top again after they were hidden, not
    // just the first time they are used.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        if (round > 1) {
            // The control panel's login button: a new frame over the main window.
            frame_ = new LoginWidget(nullptr);
            frame_->setFixedSize(800, 600);
            frame_->show();
        }
        chooseUser(1);
        typeInto(frame_->passwordField(), "654321");
        click(frame_->loginButton());
        ASSERT_TRUE(waitFor([] { return tips()->isVisible(); }));
        EXPECT_TRUE(stacking.above(tips(), frame_->window())) << "the box lies above the frame";
        // The frame lies in the main window's screen: the veil covers that screen, frame and all.
        FullscreenDialog* veil = FullscreenDialog::getInstance();
        // The veil is a child of the main window, like the frame, so the positions compared below
        // are in the same coordinates.
        EXPECT_EQ(veil->parentWidget(), window_.data()) << "the veil covers the frame the operator sees";
        EXPECT_TRUE(veil->isVisible());
        EXPECT_TRUE(QRect(veil->pos(), veil->size()).contains(frame_->geometry()));
        // Qt keeps sibling widgets in stacking order in the parent's child list, the topmost last,
        // so the position in this list tells what covers what.
        const QList<QWidget*> layers = window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_EQ(layers.last(), veil) << "over the frame's pages and its close button";
        EXPECT_LT(layers.indexOf(frame_), layers.indexOf(veil));
        testsupport::pressTipButton("AffirmButton");
        EXPECT_FALSE(veil->isVisible()) << "the close button is free again";
        EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::LoginPage);
        click(frame_->closeButton());
        ASSERT_TRUE(waitFor([this] { return window_->isVisible(); }));
    }
    // The log is a local object, so it stops listening before the test ends.
    qApp->removeEventFilter(&stacking);
}

TEST_F(LoginFrameTest, ThePasswordFieldTakesLatinLettersFromAKeyboardLeftInPinyin) {
    openFrame();
    chooseUser(1);
    auto* keyboard = static_cast<Murak::Keyboard*>(KeyboardModel::getInstance()->getKeyboard(1));
    // The operator typed Chinese into another field before.
    QLineEdit other;
    other.show();
    // Its window comes up active; the frame takes the activation back below, for good.
    ASSERT_TRUE(waitFor([&] { return other.isActiveWindow(); }));
    // The keyboard is pointed at an ordinary field first, so that Chinese mode is set up where it
    // is allowed and the password field then inherits it.
    keyboard->setTargetWidget(&other);
    // switchEnOrCh toggles, so it may only be called when the mode is not already Chinese; a call
    // without the check could turn it off.
    if (!keyboard->chineseMode()) {
        keyboard->switchEnOrCh();
    }
    ASSERT_TRUE(keyboard->chineseMode());

    QLineEdit* field = frame_->passwordField()->lineEdit();
    QApplication::setActiveWindow(frame_);
    testsupport::tap(field);
    ASSERT_TRUE(waitFor([&] { return keyboard->targetWidget() == field && keyboard->isVisible(); }));
    // The offscreen platform activates the keyboard's window when it shows.
    QApplication::setActiveWindow(frame_);
    field->setFocus();
    for (const char* letter : {"n", "i"}) {
        // The key code is counted from Key_A: "n" is 13 letters after "a" and gives Key_N, "i" is
        // 8 after and gives Key_I.
        keyboard->onButtonPressed(Qt::Key_A + (letter[0] - 'a'), QString::fromLatin1(letter));
    }
    EXPECT_EQ(frame_->passwordField()->getText(), "ni");
    EXPECT_EQ(keyboard->pinyinBuffer(), "") << "no candidate bar shows the typed letters";
    EXPECT_EQ(keyboard->candidateList()->count(), 0);
    // The eye shows the text; the field stays a password.
    frame_->passwordField()->reset();
    EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
    keyboard->setTargetWidget(field);
    keyboard->onButtonPressed(Qt::Key_H, QStringLiteral("h"));
    EXPECT_EQ(frame_->passwordField()->getText(), "nih");
    EXPECT_EQ(keyboard->pinyinBuffer(), "");

    keyboard->setTargetWidget(&other);
    // The keyboard is shared by the whole program, so Chinese mode is switched off again for the
    // tests that follow.
    keyboard->switchEnOrCh();
    EXPECT_FALSE(keyboard->chineseMode());
    KeyboardModel::getInstance()->hideKeyboard();
}

TEST_F(LoginFrameTest, PasswordsTravelAsUtf8) {
    openFrame();
    std::vector<std::string> sent;
    // This handler stands at the end of the signal and records the bytes it carries. The signal
    // has a return value, which is why the handler returns a number.
    QObject::connect(frame_.data(), &LoginWidget::userLogin,
                     [&sent](const QString&, const std::string& passwd) {
                         sent.push_back(passwd);
                         return 0;
                     });
    // onLogin is called directly because the text cannot be typed with Latin key clicks.
    frame_->onLogin(qobjectTr("engineer"), QString::fromUtf8("\u5bc6\u78011"));
    // The two characters beyond ASCII take three bytes each and the digit 1 takes one, 0x31: seven
    // bytes for three characters.
    EXPECT_EQ(sent, std::vector<std::string>{"\xe5\xaf\x86\xe7\xa0\x81\x31"});
}

TEST_F(LoginFrameTest, ChangingAPasswordNeedsAllThreeFieldsAndThenLogsTheOperatorIn) {
    ASSERT_EQ(model()->userLogin("engineer", kEngineerPassword), 50001);
    openFrame();
    click(frame_->modifyButton());
    EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::ModifyPage);
    EXPECT_EQ(frame_->modifyUserName(), qobjectTr("engineer"));
    EXPECT_EQ(frame_->modifyTitle()->text(), qobjectTr("Change Password") + ":" + qobjectTr("engineer"));

    typeInto(frame_->modifyField(0), kEngineerPassword);
    typeInto(frame_->modifyField(1), "654321");
    // The third field is still empty here, which alone must stop the change: no message appears
    // and the page stays.
    click(frame_->confirmButton());
    EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::ModifyPage)
        << "an empty confirmation stops the change";
    EXPECT_EQ(tips()->dialogCount(), 0);

    // A wrong old password: the message, and back on the form.
    typeInto(frame_->modifyField(0), "000000");
    // Only the old password and the confirmation are typed; the new password is still in its field
    // from the first try. All three are filled now, so what fails is the old password.
    typeInto(frame_->modifyField(2), "654321");
    click(frame_->confirmButton());
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Modify Failed"));
    testsupport::pressTipButton("AffirmButton");
    EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::ModifyPage);
    EXPECT_EQ(currentUser(), "engineer");

    // The new password and its confirmation survived the failed try, so only the old password has
    // to be typed again.
    typeInto(frame_->modifyField(0), kEngineerPassword);
    click(frame_->confirmButton());
    EXPECT_EQ(currentUser(), "operator");
    EXPECT_TRUE(frame_->isHidden());
    ASSERT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->menuPage()->isVisible()) << "the home menu";
    // The main window says what happened to the session.
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Change Password"));
    EXPECT_EQ(tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(),
              qobjectTr("The password of %1 was changed. %1 was logged out; the operator is logged in now.")
                  .arg(qobjectTr("engineer")));
    testsupport::pressTipButton("AffirmButton");
    // The event log's table holds the change, naming the user and no password.
    int changes = 0;
    {
        // A second, read-only connection reads the file the program wrote, so the check sees what
        // was stored and not what a model holds in memory. The block closes it before the login
        // below uses the database.
        SQLite::Database db(SQLPath::getInstance()->getSQLPath(), SQLite::OPEN_READONLY);
        SQLite::Statement select(db, "SELECT event_info, event_cause, event_method FROM sysinfoevent");
        while (select.executeStep()) {
            const QString info = QString::fromStdString(select.getColumn(0).getString());
            const QString cause = QString::fromStdString(select.getColumn(1).getString());
            // The three text columns are joined so that one search for each password covers the
            // whole record.
            const QString all = info + cause + QString::fromStdString(select.getColumn(2).getString());
            EXPECT_FALSE(all.contains("654321"));
            EXPECT_FALSE(all.contains(kEngineerPassword));
            if (info == LoginModel::tr("password change")) {
                ++changes;
                // The record is compared with the translated text, since the log stores it in the
                // language in use when the event happened.
                EXPECT_EQ(cause,
                          LoginModel::tr("The password of user %1 was changed; the user was logged out.")
                              .arg(qobjectTr("engineer")));
            }
        }
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model()->userLogin("engineer", "654321"), 50001) << "the new password holds";
    EXPECT_FALSE(loggedLine("654321"));

    // Back leaves the form without a change.
    openFrame();
    // The login just above made the engineer the current user again, which the Modify button needs
    // to be visible in the new frame.
    click(frame_->modifyButton());
    click(frame_->backButton());
    EXPECT_EQ(frame_->pages()->currentIndex(), LoginWidget::LoginPage);
}

// The factory user changes the engineer's password: the session dropped is the factory user's,
// and both the message and the record say whose password changed and who was logged out.
TEST_F(LoginFrameTest, AChangeOfAnotherUsersPasswordNamesBothUsers) {
    ASSERT_EQ(model()->userLogin("factory", "888888"), 50001);
    openFrame();
    EXPECT_EQ(frame_->userChooser()->getCurrentText(), qobjectTr("factory"));
    chooseUser(1);
    ASSERT_EQ(frame_->userChooser()->getCurrentText(), qobjectTr("engineer"));
    click(frame_->modifyButton());
    EXPECT_EQ(frame_->modifyUserName(), qobjectTr("engineer"));
    typeInto(frame_->modifyField(0), kEngineerPassword);
    typeInto(frame_->modifyField(1), "654321");
    typeInto(frame_->modifyField(2), "654321");
    click(frame_->confirmButton());
    EXPECT_EQ(currentUser(), "operator");
    ASSERT_EQ(tips()->dialogCount(), 1);
    // The places are filled in order: %1 is the engineer, whose password changed, and %2 the
    // factory user, whose session ended.
    EXPECT_EQ(tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(),
              qobjectTr("The password of %1 was changed. %2 was logged out; the operator is logged in now.")
                  .arg(qobjectTr("engineer"), qobjectTr("factory")));
    testsupport::pressTipButton("AffirmButton");
    QStringList causes;
    {
        SQLite::Database db(SQLPath::getInstance()->getSQLPath(), SQLite::OPEN_READONLY);
        SQLite::Statement select(db, "SELECT event_info, event_cause FROM sysinfoevent");
        while (select.executeStep()) {
            // Other events share this table, the logins among them, so only the rows about a
            // password change are collected.
            if (QString::fromStdString(select.getColumn(0).getString()) ==
                LoginModel::tr("password change")) {
                causes << QString::fromStdString(select.getColumn(1).getString());
            }
        }
    }
    // Comparing whole lists also checks the number of records: a second entry for the same change
    // would fail here. %2 stands twice in the text and arg fills both places.
    EXPECT_EQ(causes,
              QStringList{LoginModel::tr("The password of user %1 was changed by user %2; user %2 was "
                                         "logged out.")
                              .arg(qobjectTr("engineer"), qobjectTr("factory"))});
    EXPECT_EQ(model()->userLogin("engineer", "654321"), 50001) << "the engineer's password changed";
    EXPECT_EQ(model()->userLogin("factory", "888888"), 50001) << "the factory user's did not";
}

TEST_F(LoginFrameTest, WithoutAChosenUserAChangeIsRefusedQuietly) {
    openFrame();
    int changes = 0;
    // The comma expression counts the call and then returns 0 as the signal's result.
    QObject::connect(frame_.data(), &LoginWidget::updatePassword, [&changes] { return ++changes, 0; });
    // The Modify button was not pressed, so the form has no user name to change a password for.
    // The call must end before the signal is sent, which the counter shows.
    EXPECT_EQ(frame_->onModify("1", "2", "2"), 50002);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(tips()->dialogCount(), 0);
}

TEST_F(LoginFrameTest, LogoutIsRefusedForTheOperatorAndOtherwiseLeavesAsOperator) {
    openFrame();
    // The spy watches this first frame only. The engineer's logout below goes through a frame of
    // its own and is checked by its effect on the session.
    QSignalSpy logouts(frame_, &LoginWidget::usrLogout);
    click(frame_->logoutButton());
    EXPECT_EQ(logouts.count(), 0);
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Logout Failed"));
    testsupport::pressTipButton("AffirmButton");
    EXPECT_TRUE(frame_->isVisible()) << "the frame stays";

    ASSERT_EQ(model()->userLogin("engineer", kEngineerPassword), 50001);
    openFrame();
    click(frame_->logoutButton());
    EXPECT_EQ(currentUser(), "operator");
    EXPECT_TRUE(frame_->isHidden());
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(LoginFrameTest, CloseLeavesWithoutAChangeAndBuildsAWindowWhenNoneExists) {
    ASSERT_EQ(model()->userLogin("engineer", kEngineerPassword), 50001);
    openFrame();
    click(frame_->closeButton());
    EXPECT_EQ(currentUser(), "engineer");
    EXPECT_TRUE(window_->isVisible());

    Controller::getInstance()->closeMainWindow();
    // Carries out the pending deletion of the main window, so that the frame built next really
    // finds none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Built by hand because openFrame() would create a main window first.
    frame_ = new LoginWidget(nullptr);
    frame_->show();
    click(frame_->closeButton());
    MainWindow* built = Controller::getInstance()->getMainWindow();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->isVisible());
    // The frame is deleted later, not during its own click handler, so the deferred deletes must
    // be sent before frame_ can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame_.isNull()) << "the new window's registration deletes the frame";
}

// Escape takes the operator out as the close button does; with the keyboard up it closes that
// first.
TEST_F(LoginFrameTest, EscapeClosesTheKeyboardThenTheFrame) {
    openFrame();
    chooseUser(1);
    QLineEdit* field = frame_->passwordField()->lineEdit();
    QApplication::setActiveWindow(frame_);
    testsupport::tap(field);
    QWidget* keyboard = KeyboardModel::getInstance()->getKeyboard(KeyboardModel::kFullKeyboard);
    ASSERT_TRUE(waitFor([&] { return keyboard->isVisible(); }));
    // Showing the keyboard may have made its window the active one. The frame and the field take
    // activation and focus back, so that Escape arrives where an operator's key would.
    QApplication::setActiveWindow(frame_);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return keyboard->isHidden(); }));
    EXPECT_TRUE(frame_->isVisible()) << "the keyboard goes first";

    // The second Escape goes to whichever widget has the focus once the keyboard is closed, so the
    // test does not depend on the field keeping it.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_TRUE(frame_->isHidden());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->menuPage()->isVisible()) << "the home menu";
    EXPECT_EQ(currentUser(), "operator") << "no change of user";
}

// The change-password form: the keyboard of each password leaves that field and the form's
// Confirm in sight, on the screen beside the drawn keys.
TEST_F(LoginFrameTest, TheKeyboardOfEachNewPasswordLeavesItsFieldAndConfirmInSight) {
    ASSERT_EQ(model()->userLogin("engineer", kEngineerPassword), 50001);
    openFrame();
    chooseUser(1);
    click(frame_->modifyButton());
    ASSERT_EQ(frame_->pages()->currentIndex(), LoginWidget::ModifyPage);
    // screenArea() is in the main window's coordinates. Its corner is mapped to global ones
    // because the keyboard is a window of its own and its frameGeometry() is global.
    const QRect screen(window_->mapToGlobal(window_->screenArea().topLeft()), window_->screenArea().size());
    QWidget* keyboard = KeyboardModel::getInstance()->getKeyboard(KeyboardModel::kFullKeyboard);
    auto placeOf = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QLineEdit* field = frame_->modifyField(i)->lineEdit();
        QApplication::setActiveWindow(frame_);
        testsupport::tap(field);
        ASSERT_TRUE(waitFor([&] { return keyboard->isVisible(); }));
        const QRect at = keyboard->frameGeometry();
        EXPECT_TRUE(screen.contains(at)) << "on the screen";
        EXPECT_FALSE(at.intersects(placeOf(field))) << "the field in sight";
        EXPECT_FALSE(at.intersects(placeOf(frame_->confirmButton()))) << "Confirm in sight";
        // The keyboard is closed after each field, so the next wait can only succeed by the new
        // tap opening it again, at a place chosen for that field.
        KeyboardModel::getInstance()->hideKeyboard();
        ASSERT_TRUE(waitFor([&] { return keyboard->isHidden(); }));
    }
}

TEST_F(LoginFrameTest, AnOpenKeyboardFollowsTheFrame) {
    openFrame();
    frame_->move(10, 10);
    QWidget* keyboard = KeyboardModel::getInstance()->getKeyboard(1);
    ASSERT_TRUE(waitFor([&] { return frame_->pos() == QPoint(10, 10); }));
    // Lets the keyboard finish following the first move; a position read too early would make the
    // difference measured below wrong.
    QCoreApplication::processEvents();
    const QPoint before = keyboard->pos();
    frame_->move(40, 30);
    // From (10, 10) to (40, 30) is 30 across and 20 down, and the keyboard must shift by the same
    // amount.
    EXPECT_TRUE(waitFor([&] { return keyboard->pos() == before + QPoint(30, 20); }));
}

TEST_F(LoginFrameTest, APasswordWithANulCharacterIsRefusedAtTheForm) {
    ASSERT_EQ(model()->userLogin("engineer", kEngineerPassword), 50001);
    openFrame();
    int sent = 0;
    // Both handlers would report success, so a password that got past the form would show in the
    // counter as well as in the result.
    QObject::connect(frame_.data(), &LoginWidget::userLogin, [&sent] { return ++sent, 50001; });
    QObject::connect(frame_.data(), &LoginWidget::updatePassword, [&sent] { return ++sent, 50001; });
    // The text is five characters long with the NUL in the middle. Read as a C string it would end
    // after "123", so the form must look at the whole QString.
    const QString withNul = QStringLiteral("123") + QChar(0) + QStringLiteral("x");
    const QString refusal = qobjectTr("The password holds a character that is not allowed.");

    EXPECT_EQ(frame_->onLogin(qobjectTr("engineer"), withNul), 50403);
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(), refusal);
    testsupport::pressTipButton("AffirmButton");

    // Pressing Modify gives the form its user; without one onModify returns 50002 before it looks
    // at the passwords.
    click(frame_->modifyButton());
    for (int field = 0; field < 3; ++field) {
        SCOPED_TRACE(field);
        QString texts[3] = {kEngineerPassword, "654321", "654321"};
        // One field at a time holds the NUL and the other two are valid, so each round proves the
        // check of that field alone.
        texts[field] = withNul;
        EXPECT_EQ(frame_->onModify(texts[0], texts[1], texts[2]), 50403);
        ASSERT_EQ(tips()->dialogCount(), 1);
        EXPECT_EQ(tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(), refusal);
        testsupport::pressTipButton("AffirmButton");
    }
    EXPECT_EQ(sent, 0) << "nothing with a NUL reaches the login model";
    EXPECT_EQ(currentUser(), "engineer");
}

TEST_F(LoginFrameTest, AfterTooManyWrongPasswordsTheMessageSaysHowLongToWait) {
    auto now = std::chrono::steady_clock::now();
    // The clock reads the local variable by reference, so moving now forward lets time pass
    // without waiting.
    model()->throttle().setClock([&now] { return now; });
    openFrame();
    chooseUser(1);
    // The wrong tries go straight to the model, which spares a message box for each. Every one of
    // them is still answered as a wrong password; the wait applies from the next try on.
    for (int i = 0; i < LoginThrottle::kFreeFailures; ++i) {
        ASSERT_EQ(model()->userLogin(qobjectTr("engineer"), "000000"), 50403);
    }
    // Part of the wait is over but not all of it, and the message must name a whole second, not 0.
    now += std::chrono::milliseconds(200);
    typeInto(frame_->passwordField(), kEngineerPassword);
    click(frame_->loginButton());
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(tips()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(),
              qobjectTr("Too many wrong passwords for this user.\nPlease try again in %1 s.").arg(1));
    testsupport::pressTipButton("AffirmButton");
    EXPECT_EQ(currentUser(), "operator") << "refused, even with the right password";

    now += std::chrono::seconds(1);
    // The password is not typed again: the refused try left it in the field, and now that the wait
    // is over the same text is accepted.
    click(frame_->loginButton());
    EXPECT_EQ(currentUser(), "engineer");
    // The model outlives this test, so the real clock goes back in before the local variable that
    // the handler refers to is gone.
    model()->throttle().setClock(&std::chrono::steady_clock::now);
}

TEST_F(LoginFrameTest, ADatabaseReplacedAtStartIsNamedOnTheFrame) {
    openFrame();
    EXPECT_TRUE(frame_->noticeLabel()->isHidden());

    const QString path = users_.filePath("User.sqlite");
    {
        // The block closes the file, and so writes it out, before the guard looks at it. A SQLite
        // file begins with a fixed header, which these repeated bytes do not have.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, '\x5a'));
    }
    DatabaseGuard* const guard = DatabaseGuard::getInstance();
    ASSERT_EQ(guard->checkAtStart(path, kSeed), 50001);
    // A new frame is opened after the check; the one before was built when there was no notice to
    // show.
    openFrame();
    EXPECT_TRUE(frame_->noticeLabel()->isVisible());
    EXPECT_EQ(frame_->noticeLabel()->text(), guard->notice());
    EXPECT_TRUE(frame_->noticeLabel()->text().contains(path + ".broken"));
    // The notice leaves the login page whole, its buttons on the frame.
    QWidget* page = frame_->pages()->currentWidget();
    // The page's corner is mapped into the frame's coordinates, so this fails if the added notice
    // pushes any part of the page past the frame's edge.
    EXPECT_TRUE(frame_->rect().contains(QRect(page->mapTo(frame_, QPoint(0, 0)), page->size())));
    EXPECT_TRUE(frame_->pages()->rect().contains(page->geometry()));
    chooseUser(2);
    typeInto(frame_->passwordField(), "888888");
    click(frame_->loginButton());
    EXPECT_EQ(currentUser(), "factory") << "the factory user gets in on the seed";
    // The guard is a shared instance, so its notice is dropped here and does not appear on the
    // frames of later tests.
    guard->forget();
}
