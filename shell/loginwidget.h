#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class LoginComboBox;
class LoginLineEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

// One page of the login frame.
class BaseLoginWidget : public QFrame {
    Q_OBJECT
public:
    explicit BaseLoginWidget(QWidget* parent = nullptr);
};

// The full-screen frame in which the operator logs in as another user, logs out (back to the
// operator) or changes a user's password. It registers with the Controller, which hides the main
// window and answers the three signals through the login model, synchronously.
class LoginWidget : public QFrame {
    Q_OBJECT
public:
    enum Page { LoginPage = 0, WaitingPage = 1, ModifyPage = 2 };
    // The controller's passwords are at most six characters long.
    static constexpr int kPasswordLength = 6;

    explicit LoginWidget(QWidget* parent = nullptr);

    // Leaves the frame for the main window, building one when none exists.
    void enterMainWindow();
    // The chosen user with the typed password; on success the main window comes back.
    int onLogin(const QString& username, const QString& password);
    // Changes the password of the user chosen for it; on success the operator is logged in.
    int onModify(const QString& oldPassword, const QString& newPassword, const QString& surePassword);

    QStackedWidget* pages() const { return pages_; }
    LoginComboBox* userChooser() const { return users_; }
    LoginLineEdit* passwordField() const { return password_; }
    QPushButton* loginButton() const { return loginButton_; }
    QPushButton* modifyButton() const { return modifyButton_; }
    QPushButton* logoutButton() const { return logoutButton_; }
    QToolButton* closeButton() const { return closeButton_; }
    // The old, the new and the confirmed password of the change-password form (0 to 2).
    LoginLineEdit* modifyField(int index) const { return modifyFields_[index]; }
    QPushButton* confirmButton() const { return confirmButton_; }
    QPushButton* backButton() const { return backButton_; }
    QLabel* modifyTitle() const { return modifyTitle_; }
    // What the start-up check of the user database has to say; hidden when it has nothing.
    QLabel* noticeLabel() const { return notice_; }
    QString modifyUserName() const { return modifyUserName_; }

signals:
    int userLogin(QString username, std::string passwd);
    int updatePassword(QString usrname, std::string old_password, std::string new_password,
                       std::string sure_password);
    int usrLogout(QString username);
    // Seconds until a login of the user may be tried again after too many wrong passwords.
    int loginWaitSeconds(QString username);

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape closes the frame as its close button does; an on-screen keyboard that is up goes first.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initFrame();
    BaseLoginWidget* initLoginPage();
    BaseLoginWidget* initWaitingPage();
    BaseLoginWidget* initModifyPage();
    void initState();

    void onUserChosen(uint16_t index);
    void onLogout();
    void onModifyPressed();
    void onConfirm();
    // The message of a refusal for too many wrong passwords of the user.
    QString waitText(const QString& username);

    QGridLayout* grid_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    LoginComboBox* users_ = nullptr;
    LoginLineEdit* password_ = nullptr;
    QPushButton* loginButton_ = nullptr;
    QPushButton* modifyButton_ = nullptr;
    QPushButton* logoutButton_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    LoginLineEdit* modifyFields_[3] = {nullptr, nullptr, nullptr};
    QPushButton* confirmButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QLabel* modifyTitle_ = nullptr;
    QLabel* notice_ = nullptr;
    QString modifyUserName_;
    std::function<void(const QString&)> titleUpdater_;
};
