#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Murak {

// Common part of the on-screen keyboards: where the keyboard sits (its bound widget) and which
// widget it types into (its target). Keys reach the target as ordinary key events.
class IKeyboardFactory : public QWidget {
    Q_OBJECT
public:
    IKeyboardFactory(QWidget* parent, int width, int height);
    ~IKeyboardFactory() override;

    // The keyboard is placed and moved inside this widget (the main window or the login page).
    void setBoundWidget(QWidget* widget);
    QWidget* boundWidget() const { return bound_; }

    // Focuses the widget the keys go to; a line edit's text is kept so that Escape restores it.
    void setTargetWidget(QWidget* widget);
    QWidget* targetWidget() const { return target_; }
    QString savedText() const { return savedText_; }

signals:
    void clickedClear();
    void clickedCancel();
    void clickedApply();
    void clickedDelete();
    void clickedMinus(bool tag);
    void clickedPeriod(bool tag);

protected:
    // Sends one character to the target as a key press and release.
    void typeText(const QString& text);
    void typeKey(int key);
    void clearTarget();
    void restoreTarget();
    void placeInBound();

private:
    QPointer<QWidget> bound_;
    QPointer<QWidget> target_;
    QString savedText_;
};

}  // namespace Murak
