#pragma once

#include <QWidget>

#include "app/main/tcpstate.h"

class QLabel;

// The main window's top bar: program name, current user, controller link state and clock.
class TopBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBar(QWidget* parent = nullptr);

    void setLinkState(int state);
    void setUserName(const QString& name);
    void updateClock();

    QString linkStateText() const;
    static QString linkStateText(int state);

private:
    QLabel* user_;
    QLabel* link_;
    QLabel* clock_;
};
