/*
 * Runs login, logout and password change on one frame with stacked pages. The checks are made
 * elsewhere: the frame emits a signal, takes the signal's return value as the result and picks the
 * next page or dialog from it, so the receivers must be connected directly. Success, logout, the
 * close button and Escape all meet in enterMainWindow(), which shows the existing main window or
 * creates one. A failure opens a dialog whose callback brings the fitting page back. The frame can
 * stand alone or lie inside the main window, where it fits itself to the screen area whenever it
 * is shown.
 */
#include "shell/loginwidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "app/main/syssettingmodel.h"
#include "keyboard/ikeyboardfactory.h"
#include "robotlink/resultcode.h"
#include "shell/mainwindow.h"
#include "store/databaseguard.h"
#include "store/loginmodel.h"
#include "widgets/inputs/logincombobox.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/labels/backdroplabel.h"
#include "widgets/labels/captiontext.h"
#include "widgets/progressbar.h"
#include "widgets/tipwindow.h"

namespace {
// The untranslated account name, as the settings model reports it. Comparisons use it as it is;
// texts and signals get it through tx().
const char kOperator[] = "operator";

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing. A
// text without a translation comes back unchanged.
QString tx(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

// Passwords travel as UTF-8 bytes, never through a log line.
std::string passwordBytes(const QString& text) {
    // The size counts bytes, not characters: an é is one character but two bytes, and both are
    // passed on.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A NUL character cannot be typed again and would hide what follows it from the check.
bool holdsNul(const QString& text) {
    // Finds a NUL at any position. Of a password made of a, b, NUL and c, code that stops at the
    // terminator would see only ab.
    return text.contains(QChar(0));
}

QString nulText() {
    return tx(QT_TRANSLATE_NOOP("QObject", "The password holds a character that is not allowed."));
}

// Compares the untranslated name, so the answer does not depend on the interface language.
bool operatorIsCurrent() {
    return SyssettingModel::getInstance()->getCurUserName() == QLatin1String(kOperator);
}

// Translates the text itself, so callers pass the source text and not the result of tx().
QPushButton* affirmButton(const char* text, QWidget* parent) {
    auto* button = new QPushButton(tx(text), parent);
    button->setObjectName(QStringLiteral("AffirmButton"));
    button->setFixedSize(200, 40);
    return button;
}

QLabel* loginLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("LoginLabel"));
    return label;
}

// Login and password change share this field and its length limit, so a new password that fits
// here can also be typed at the next login.
LoginLineEdit* makePasswordField(QWidget* parent) {
    auto* field = new LoginLineEdit(QStringLiteral("password"), parent);
    field->setMaxLength(LoginWidget::kPasswordLength);
    return field;
}
}  // namespace

BaseLoginWidget::BaseLoginWidget(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("OnLoginWidget"));
}

LoginWidget::LoginWidget(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("LoginWidget"));
    setWindowTitle(QStringLiteral("Tolvane"));
    // Holds the focus while it is up, so that keys reach it and none of the pages it covers.
    setFocusPolicy(Qt::StrongFocus);
    Controller::getInstance()->setLoginWidget(this);
    // Must come before initState(), which uses the buttons, the password field and the pages
    // created here.
    initFrame();
    initState();
}

void LoginWidget::initFrame() {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(40, 40, 40, 150);
    grid_->setSpacing(40);

    auto* logo = new BackdropLabel(QStringLiteral(":/png/loginlogo.png"), 200, 40, this);
    grid_->addWidget(logo, 0, 0, Qt::AlignLeft);
    closeButton_ = new QToolButton(this);
    closeButton_->setFixedSize(80, 48);
    closeButton_->setStyleSheet(
        QStringLiteral("QToolButton {border: none; background-color:transparent; padding: 0px; image "
                       ":url(:/image/svg/reject_686868.svg);}  QToolButton:hover{background-color: "
                       "#e6e6e6;image :url(:/image/svg/reject.svg);}"));
    grid_->addWidget(closeButton_, 0, 2, Qt::AlignRight);

    pages_ = new QStackedWidget(this);
    // The order of these three calls sets the page indexes, which must agree with LoginPage,
    // WaitingPage and ModifyPage.
    pages_->addWidget(initLoginPage());
    pages_->addWidget(initWaitingPage());
    pages_->addWidget(initModifyPage());
    grid_->addWidget(pages_, 1, 0, 1, 3, Qt::AlignCenter);

    // Under the pages, as wide as they are: the start-up check of the user database.
    notice_ = new QLabel(DatabaseGuard::getInstance()->notice(), this);
    notice_->setObjectName(QStringLiteral("LoginNotice"));
    notice_->setWordWrap(true);
    notice_->setFixedWidth(552);
    // The text is read once, while the frame is built. An empty one hides the label and leaves the
    // bottom margin at 150.
    notice_->setVisible(!notice_->text().isEmpty());
    grid_->addWidget(notice_, 2, 0, 1, 3, Qt::AlignHCenter | Qt::AlignTop);
    if (!notice_->text().isEmpty()) {
        // The notice takes the room kept free under the pages: with that room kept as well, the
        // frame would squeeze the pages and cut their buttons off.
        grid_->setContentsMargins(40, 40, 40, 40);
    }

    // Closing is not a login: the main window opens with the user who is current already.
    connect(closeButton_, &QToolButton::clicked, this, &LoginWidget::enterMainWindow);
}

BaseLoginWidget* LoginWidget::initLoginPage() {
    auto* page = new BaseLoginWidget(this);
    page->setFixedSize(552, 288);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(50, 20, 50, 20);
    grid->setSpacing(20);

    users_ = new LoginComboBox(tx(kOperator), page);
    password_ = makePasswordField(page);
    loginButton_ = affirmButton(QT_TRANSLATE_NOOP("QObject", "Login"), page);
    modifyButton_ = affirmButton(QT_TRANSLATE_NOOP("QObject", "Modify"), page);
    logoutButton_ = affirmButton(QT_TRANSLATE_NOOP("QObject", "Logout"), page);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(loginButton_);
    buttons->addWidget(modifyButton_);
    buttons->addWidget(logoutButton_);

    grid->addWidget(loginLabel(tx(QT_TRANSLATE_NOOP("QObject", "Login to the controller")), page), 0, 0, 1,
                    3);
    grid->addWidget(users_, 1, 0, 1, 3);
    grid->addWidget(password_, 2, 0, 1, 3);
    grid->addLayout(buttons, 4, 0, 1, 3);

    // The keyboard that takes the password leaves the buttons under it in sight.
    Murak::IKeyboardFactory::keepInSight(password_, {loginButton_, modifyButton_, logoutButton_});

    connect(users_, &LoginComboBox::sendLoginIndex, this, &LoginWidget::onUserChosen);
    connect(loginButton_, &QPushButton::clicked, this,
            [this] { onLogin(users_->getCurrentText(), password_->getText()); });
    connect(logoutButton_, &QPushButton::clicked, this, &LoginWidget::onLogout);
    connect(modifyButton_, &QPushButton::clicked, this, &LoginWidget::onModifyPressed);
    return page;
}

// This page has no controls of its own. onLogin() shows it, and either the main window or the
// failure dialog's callback takes its place.
BaseLoginWidget* LoginWidget::initWaitingPage() {
    auto* page = new BaseLoginWidget(this);
    page->setFixedSize(552, 108);
    auto* column = new QVBoxLayout(page);
    column->addWidget(loginLabel(tx(QT_TRANSLATE_NOOP("QObject", "Logging in to the controller")), page));
    column->addWidget(new ProgressBar(500, 40, page), 0, Qt::AlignCenter);
    return page;
}

BaseLoginWidget* LoginWidget::initModifyPage() {
    auto* page = new BaseLoginWidget(this);
    page->setFixedSize(552, 288);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(20);

    modifyTitle_ = loginLabel(QString(), page);
    // Kept as a member because the name is known only when the change page is opened;
    // onModifyPressed() calls it again with the chosen user.
    titleUpdater_ = [this](const QString& name) {
        modifyTitle_->setText(withColon(tx(QT_TRANSLATE_NOOP("QObject", "Change Password"))) + name);
    };
    titleUpdater_(modifyUserName_);
    grid->addWidget(modifyTitle_, 0, 0, 1, 2);
    const char* const captions[] = {QT_TRANSLATE_NOOP("QObject", "Old Password"),
                                    QT_TRANSLATE_NOOP("QObject", "New Password"),
                                    QT_TRANSLATE_NOOP("QObject", "Confirm Password")};
    // Fields 0, 1 and 2 are the old password, the new one and its confirmation. onModify() gets
    // them in this order, so captions and fields must be reordered together.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(tx(captions[i]), page), i + 1, 0);
        modifyFields_[i] = makePasswordField(page);
        grid->addWidget(modifyFields_[i], i + 1, 1);
    }
    confirmButton_ = affirmButton("Confirm", page);
    backButton_ = affirmButton(QT_TRANSLATE_NOOP("QObject", "Back"), page);
    // One row under both columns, so that the captions' column does not squeeze the buttons.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(confirmButton_);
    buttons->addWidget(backButton_);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // Each password's keyboard leaves the fields after it and the buttons in sight where it can.
    for (int i = 0; i < 3; ++i) {
        // This needs a loop of its own, since the later fields do not exist yet while the first
        // one is created. Field 0 lists both buttons and fields 1 and 2; field 2 lists only the
        // buttons.
        QList<QWidget*> after{confirmButton_, backButton_};
        for (int next = i + 1; next < 3; ++next) {
            after << modifyFields_[next];
        }
        Murak::IKeyboardFactory::keepInSight(modifyFields_[i], after);
    }

    connect(confirmButton_, &QPushButton::clicked, this, &LoginWidget::onConfirm);
    connect(backButton_, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(LoginPage); });
    return page;
}

// Sets the frame up for the current user. Under the operator the Modify button is hidden, and
// onUserChosen() later reads that hidden state to decide whether it may touch the button.
void LoginWidget::initState() {
    if (operatorIsCurrent()) {
        modifyButton_->hide();
        password_->setEditEnabled(false);
    }
    // Enabling does not show a button, so Modify stays hidden if it was hidden above.
    loginButton_->setEnabled(true);
    modifyButton_->setEnabled(true);
    logoutButton_->setEnabled(true);
    pages_->setCurrentIndex(LoginPage);
}

// Index 0 is the operator's entry; any other index is a user with a password. Choosing index 2
// unlocks and empties the password field, and going back to 0 locks it again.
void LoginWidget::onUserChosen(uint16_t index) {
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // the page around it is not on the screen.
    const bool modifyShown = !modifyButton_->isHidden();
    if (index != 0) {
        password_->setEditEnabled(true);
        // What was typed for one user must not be sent with the name of the next.
        password_->setText(QString());
        logoutButton_->setEnabled(true);
        if (modifyShown) {
            modifyButton_->setEnabled(true);
        }
        return;
    }
    // The operator needs no password.
    password_->setEditEnabled(false);
    if (modifyShown) {
        modifyButton_->setEnabled(false);
    }
}

// The seconds are asked for once, when the text is built, so the number in the dialog does not
// count down.
QString LoginWidget::waitText(const QString& username) {
    const int seconds = emit loginWaitSeconds(username);
    return tx(QT_TRANSLATE_NOOP("QObject",
                                "Too many wrong passwords for this user.\nPlease try again in %1 s."))
        .arg(seconds);
}

// Returns the result code after the page or dialog has been chosen. A password with a NUL never
// reaches the userLogin signal: it gets LoginBadPassword here.
int LoginWidget::onLogin(const QString& username, const QString& password) {
    pages_->setCurrentIndex(WaitingPage);
    const int result = holdsNul(password) ? int(ResultCode::LoginBadPassword)
                                          : emit userLogin(username, passwordBytes(password));
    if (result == ResultCode::Success) {
        // This can schedule the frame for deletion, so only the local result is used afterwards.
        enterMainWindow();
        return result;
    }
    // The password is tested again because the code LoginBadPassword alone would lead to the
    // general text at the end.
    const QString text =
        holdsNul(password) ? nulText()
        : result == LoginModel::kLoginDelayed
            ? waitText(username)
            : tx(QT_TRANSLATE_NOOP("QObject",
                                   "The username or password is invalid.\nPlease correct and try again."));
    // The callback is what leads from the waiting page back to the login page. It captures this,
    // so the frame must still exist when it runs.
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Notice, tx(QT_TRANSLATE_NOOP("QObject", "Login to controller failed")), text,
        [this] { pages_->setCurrentIndex(LoginPage); }, QString(), tx("affirm"));
    return result;
}

// Logging out means handing over to the operator, not leaving the controller without a user. With
// the operator already current there is nothing to hand over, so a notice appears and the frame
// stays up.
void LoginWidget::onLogout() {
    if (operatorIsCurrent()) {
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Notice, tx(QT_TRANSLATE_NOOP("QObject", "Logout Failed")),
            tx(QT_TRANSLATE_NOOP(
                "QObject", "It is currently an operator privilege and does not need to be logged out again")),
            nullptr, QString(), tx("affirm"));
        return;
    }
    emit usrLogout(tx(kOperator));
    enterMainWindow();
}

// The name is fixed at this moment. The change page works on modifyUserName_ and does not look at
// the user chooser again.
void LoginWidget::onModifyPressed() {
    modifyUserName_ = users_->getCurrentText();
    titleUpdater_(modifyUserName_);
    pages_->setCurrentIndex(ModifyPage);
}

// Does nothing while one of the three fields is empty. The new password and its confirmation are
// not compared here; both go out with updatePassword, whose result decides.
void LoginWidget::onConfirm() {
    for (const LoginLineEdit* field : modifyFields_) {
        if (field->getText().isEmpty()) {
            return;
        }
    }
    onModify(modifyFields_[0]->getText(), modifyFields_[1]->getText(), modifyFields_[2]->getText());
}

// Changes the password of modifyUserName_, who need not be the current user. Without a name it
// returns Failed and shows no dialog.
int LoginWidget::onModify(const QString& oldPassword, const QString& newPassword,
                          const QString& surePassword) {
    if (modifyUserName_.isEmpty()) {
        return ResultCode::Failed;
    }
    // The session that the change drops is the logged-in user's, who may change another's password.
    const QString sessionName = SyssettingModel::getInstance()->getCurUserName();
    // An empty string stands for the operator's session. Other names are translated so that they
    // can be compared with modifyUserName_, which comes from the chooser. This has to be read
    // before usrLogout, which ends the session.
    const QString sessionUser =
        sessionName == QLatin1String(kOperator) ? QString() : tx(sessionName.toUtf8().constData());
    // A NUL in one of the three is enough to hold back the whole request.
    const bool nul = holdsNul(oldPassword) || holdsNul(newPassword) || holdsNul(surePassword);
    const int result = nul ? int(ResultCode::LoginBadPassword)
                           : emit updatePassword(modifyUserName_, passwordBytes(oldPassword),
                                                 passwordBytes(newPassword), passwordBytes(surePassword));
    // If user2 is logged in and changes the password of user1, the message names user1 as changed
    // and user2 as logged out. If user1 is logged in, it names user1 for both.
    if (result == ResultCode::Success) {
        // With an existing main window the frame is only hidden, so it is put back on its first
        // page for the next time.
        pages_->setCurrentIndex(LoginPage);
        emit usrLogout(tx(kOperator));
        // modifyUserName_ is still read below. That works because a scheduled deletion waits until
        // control returns to the event loop.
        enterMainWindow();
        // The session changed under the operator's hand: said on the screen it lands on.
        TipWindow::getInstance()->addDialogItem(
            TipWindow::Information, tx(QT_TRANSLATE_NOOP("QObject", "Change Password")),
            sessionUser.isEmpty() || sessionUser == modifyUserName_
                ? tx(QT_TRANSLATE_NOOP(
                         "QObject",
                         "The password of %1 was changed. %1 was logged out; the operator is logged in "
                         "now."))
                      .arg(modifyUserName_)
                : tx(QT_TRANSLATE_NOOP("QObject",
                                       "The password of %1 was changed. %2 was logged out; the operator is "
                                       "logged in now."))
                      .arg(modifyUserName_, sessionUser),
            {}, QString(), tx("affirm"));
        return result;
    }
    // The same order as in onLogin(): the NUL case first, then the delay after too many attempts,
    // then the general text.
    const QString text = nul ? nulText()
                         : result == LoginModel::kLoginDelayed
                             ? waitText(modifyUserName_)
                             : tx(QT_TRANSLATE_NOOP("QObject", "The password is wrong or invalid."));
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Notice, tx(QT_TRANSLATE_NOOP("QObject", "Modify Failed")), text,
        [this] { pages_->setCurrentIndex(ModifyPage); }, QString(), tx("affirm"));
    return result;
}

// The common way out of the frame. An open keyboard is hidden first, since the field it types into
// is about to disappear.
void LoginWidget::enterMainWindow() {
    if (KeyboardModel::hasInstance()) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    Controller* controller = Controller::getInstance();
    if (MainWindow* window = controller->getMainWindow()) {
        hide();
        // Called by name at run time, so openMenuWidget must stay invokable under exactly this
        // name. A renamed method would still compile here, and the call would fail with a warning.
        QMetaObject::invokeMethod(window, "openMenuWidget");
        window->show();
        return;
    }
    MyApplication* application = GlobalMgr::getInstance()->application();
    // Falls back to the process's own application object. If that is not a MyApplication, the cast
    // gives null and the window is created with null.
    if (application == nullptr) {
        application = qobject_cast<MyApplication*>(QCoreApplication::instance());
    }
    // The new window registers itself, which schedules this frame for deletion.
    auto* window = new MainWindow(application);
    window->show();
}

// Shifts the keyboard by the same distance as the frame. A move from (100, 50) to (130, 40) passes
// on 30 and -10.
void LoginWidget::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    if (KeyboardModel::hasInstance()) {
        const QPoint delta = event->pos() - event->oldPos();
        KeyboardModel::getInstance()->moveKeyboard(delta.x(), delta.y());
    }
}

void LoginWidget::showEvent(QShowEvent* event) {
    if (auto* window = qobject_cast<MainWindow*>(parentWidget())) {
        // Inside the main window: its screen, over the pages, beside the drawn keys.
        const QRect area = window->screenArea();
        // Taken anew at each show, so a screen area that has changed in the meantime is followed.
        // Without a MainWindow as parent the frame keeps its own size and place.
        setFixedSize(area.size());
        move(area.topLeft());
        raise();
    }
    QFrame::showEvent(event);
    QWidget* focus = QApplication::focusWidget();
    // A focus already inside the frame, such as in the password field, is left alone. Otherwise
    // the frame takes it, so that Escape arrives in keyPressEvent().
    if (focus == nullptr || !isAncestorOf(focus)) {
        setFocus(Qt::OtherFocusReason);
    }
}

// Escape works in two steps: with the keyboard open the first press only hides it, and the next
// one leaves the frame as the close button does. Other keys get the default handling.
void LoginWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Escape ends here and does not travel on to the parent widget.
    event->accept();
    if (KeyboardModel::hasInstance() && !KeyboardModel::getInstance()->isKeyboardHidden()) {
        KeyboardModel::getInstance()->hideKeyboard();
        return;
    }
    enterMainWindow();
}
