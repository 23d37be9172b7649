#pragma once

#include <QList>
#include <QPushButton>
#include <QStringList>

#include "keyboard/keymode.h"

namespace Murak {

// A key of an on-screen keyboard: holds all its modes (for example "q", "Q" and "1") and shows
// and sends one of them at a time.
class KeyButton : public QPushButton {
    Q_OBJECT
public:
    KeyButton(const QList<KeyMode>& modes, QWidget* parent);

    // The key style sheets, by a mode's style index: 0 the light keys, 1 the darker function keys.
    static const QStringList& styleSheets();

    // Connects pressed(int,QString) to a slot given by its signature, as "1onButtonPressed(...)".
    void connectPressed(QObject* receiver, const QString& slot);

    KeyMode findMode(int kind) const;
    KeyMode nextMode() const;
    void showValue(const QVariant& value);
    void switchCase();
    void switchSymbols();
    void advanceMode();

    const KeyMode& current() const { return current_; }
    const KeyMode& previous() const { return previous_; }
    const QList<KeyMode>& modes() const { return modes_; }

signals:
    void pressed(int key, QString value);

public slots:
    void onPressed();

protected:
    // A press that cannot end by its own release ends here, so that no key repeats by itself: the
    // keyboard hides, or the pointer goes to another widget (a pop-up that opened takes the release).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lets the key up without acting (Enter, which acts on its release, does not act) and stops
    // the repeat.
    void endPress();
    bool watching_ = false;
    KeyMode previous_;
    KeyMode current_;
    QList<KeyMode> modes_;
};

}  // namespace Murak
