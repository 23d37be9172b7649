#pragma once

#include <QList>
#include <QString>

#include "keyboard/ikeyboardfactory.h"
#include "keyboard/keymode.h"

class QHBoxLayout;

namespace Murak {

class ChineseWidget;
class KeyButton;

// The full keyboard: a row of pinyin candidates over four rows of keys. Letter keys have a lower-
// case, an upper-case and a symbol mode; CapsLock toggles the case, "?123" the symbol page and
// En/中 pinyin input, in which letters collect in a buffer that the candidate row searches.
class Keyboard : public IKeyboardFactory {
    Q_OBJECT
public:
    Keyboard(QWidget* parent, int width, int height);
    ~Keyboard() override;

    // Gives the function keys their icons and their switch connections.
    void setSpecialKeyIcons();

    bool chineseMode() const { return chineseMode_; }
    // A password field (or a widget marked with the property "passwordField") takes Latin letters
    // only: no pinyin, no candidates, whatever mode the En/中 key was left in.
    bool latinOnly() const { return latinOnly_; }
    static bool takesLatinOnly(const QWidget* widget);
    QString pinyinBuffer() const { return pinyinBuffer_; }
    ChineseWidget* candidateList() const { return candidateList_; }

public slots:
    void placeNearTarget() override;
    void switchCapsLock();
    void switchSpecialChar();
    void switchEnOrCh();
    void onButtonPressed(const int& code, const QString& text);
    void clearBufferText();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void targetChanged() override;

private:
    KeyButton* makeKey(const QList<KeyMode>& modes);
    QHBoxLayout* buildRow1();
    QHBoxLayout* buildRow2();
    QHBoxLayout* buildRow3();
    QHBoxLayout* buildRow4();

    void showLanguageKey();

    bool chineseMode_ = false;
    bool latinOnly_ = false;
    // Owned through Qt: the keyboard's layout adopts it.
    ChineseWidget* candidateList_ = nullptr;
    QString pinyinBuffer_;
};

}  // namespace Murak
