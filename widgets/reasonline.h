#pragma once

#include <QLabel>
#include <QString>

// The line at a page's foot that says why the page, or a part of it, is locked now. It lies over
// the foot of its page, wide as the page, and lets touches through; while shown, the page lays
// itself out above it. A long reason is cut and read whole by a press held on the line.
class ReasonLine : public QLabel {
public:
    static constexpr int kHeight = 32;

    explicit ReasonLine(QWidget* page);

    void say(const QString& reason);
    void dismiss();
    // The reason shown, empty while dismissed.
    QString reason() const { return isHidden() ? QString() : reason_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reserveRoom(bool on);
    void place();

    QString reason_;
    bool reserved_ = false;
    int reservedRoom_ = 0;
};
