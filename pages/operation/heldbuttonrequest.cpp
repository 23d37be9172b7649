/*
 * Turns a button's press and release into a pair of callbacks, with held_ marking an open request.
 * The released signal and the event filter both end in letGo, so whichever comes first closes the
 * request.
 */
#include "pages/operation/heldbuttonrequest.h"

#include <QAbstractButton>
#include <QEvent>
#include <utility>

HeldButtonRequest::HeldButtonRequest(QAbstractButton* button, std::function<void()> press,
                                     std::function<void()> release)
    : QObject(button), press_(std::move(press)), release_(std::move(release)) {
    connect(button, &QAbstractButton::pressed, this, [this] {
        held_ = true;
        press_();
    });
    connect(button, &QAbstractButton::released, this, [this] { letGo(); });
    button->installEventFilter(this);
}

bool HeldButtonRequest::eventFilter(QObject* watched, QEvent* event) {
    if (held_ && (event->type() == QEvent::Hide ||
                  (event->type() == QEvent::EnabledChange && !static_cast<QWidget*>(watched)->isEnabled()))) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            // Pops the button up, so it does not look pressed when it is shown or enabled again.
            button->setDown(false);
        }
        letGo();
    }
    return QObject::eventFilter(watched, event);
}

void HeldButtonRequest::letGo() {
    if (!held_) {
        return;
    }
    // Cleared before the callback runs, so a further letGo, such as from a released signal after a
    // hide, finds nothing to do.
    held_ = false;
    release_();
}
