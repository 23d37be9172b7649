#pragma once

#include <QString>

#include "widgets/inputs/baselineedit.h"

class QTimer;

// The search box: it announces its text once, 100 ms after the last of a burst of changes, so a
// list is filtered once per pause in typing rather than once per key.
class FindLineEdit : public BaseLineEdit {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 100;

    FindLineEdit(const QString& placeholder, QWidget* parent);
    ~FindLineEdit() override;

    void reset() override;
    void editingDynamic() override {}
    void updateClearButton(const QString& text) override;

signals:
    void changeText(QString text);

private:
    void onTimeout();

    QString placeholder_;
    QTimer* timer_;
};
