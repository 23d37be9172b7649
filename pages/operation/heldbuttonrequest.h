#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;

// A request held while its button is: a press runs `press`; the release runs on the button's
// release, and also when the held button is hidden or disabled, so a request never stays at 1
// after the operator can no longer let go of it. Owned by the button.
class HeldButtonRequest : public QObject {
    Q_OBJECT
public:
    HeldButtonRequest(QAbstractButton* button, std::function<void()> press, std::function<void()> release);

    bool held() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void letGo();

    std::function<void()> press_;
    std::function<void()> release_;
    bool held_ = false;
};
