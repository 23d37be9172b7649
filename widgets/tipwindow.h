#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/core/singleton.h"

class QLabel;
class QPushButton;

// The one pop-up message box. Messages wait on a stack; the newest is shown, and answering it
// shows the one below until none is left.
class TipWindow : public QWidget, public Singleton<TipWindow> {
    Q_OBJECT
public:
    enum Kind { Question = 1, Warning = 2, Information = 3, Success = 4, Error = 5 };

    TipWindow();

    // Pushes one message and shows it. An empty cancel text leaves only the affirm button.
    int addDialogItem(int kind, const QString& title, const QString& text, std::function<void()> affirm,
                      const QString& cancelText, const QString& affirmText);

    int pendingCount() const { return static_cast<int>(items_.size()); }
    QString currentTitle() const;
    QString currentText() const;

    // Answers the shown message as its buttons do.
    void affirmCurrent();
    void cancelCurrent();

private:
    struct Item {
        int kind;
        QString title;
        QString text;
        std::function<void()> affirm;
        QString cancelText;
        QString affirmText;
    };

    void showTop();
    void popTop();

    std::vector<Item> items_;
    QLabel* title_;
    QLabel* text_;
    QPushButton* cancel_;
    QPushButton* affirm_;
};
