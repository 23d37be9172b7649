#pragma once

#include <QComboBox>
#include <QStringList>

// The user-name chooser of the login page; the login model fills it.
class LoginComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LoginComboBox(QWidget* parent = nullptr);

    void reload();

signals:
    int getUserName(QStringList& user_vec);
};
