#pragma once

#include <QString>
#include <QWidget>
#include <string>

class LoginComboBox;
class QLabel;
class QLineEdit;

// The login page. Logging in builds the main window again, which closes this page.
class LoginWidget : public QWidget {
    Q_OBJECT
public:
    explicit LoginWidget(QWidget* parent = nullptr);

    // Logs the chosen user in with the typed password; on success the main window comes back.
    int login();

signals:
    int userLogin(QString username, std::string passwd);
    int updatePassword(QString usrname, std::string old_password, std::string new_password,
                       std::string sure_password);
    int usrLogout(QString username);

private:
    LoginComboBox* users_;
    QLineEdit* password_;
    QLabel* message_;
};
