#pragma once

#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

class QMouseEvent;

// The deepest widget shown at the point of root (in root's coordinates), drawn last there: a
// label that lets presses through to its row included, root itself where no child is. The point
// comes back in that widget's coordinates.
QWidget* widgetShownAt(QWidget* root, QPoint& pos);

// A touch screen has no hover, so a tool tip (the whole of a cut text, a reason shown beside a
// locked control) is read by touch instead: a press held still for about half a second shows the
// text the widget would give as its tip in a tip window sized for reading at arm's length, just
// above the finger. The tip closes when the finger lifts, and on any tap.
//
// The press and the release still reach the widget, so a short press is a tap. The release after
// a tip lands off the table, header or button that was pressed, so that reading a text is not also
// a tap; a button first sees the finger slide off it and lets go as it does then, so one that acts
// while held hears its release as always (a jog stops when the finger lifts).
class TouchTip : public QObject {
    Q_OBJECT
public:
    // How long a press is held before its tip shows.
    static constexpr int kHoldMs = 500;
    // How far the finger may wander while held, in pixels.
    static constexpr int kSlopPixels = 12;

    // Watches every press of the application from now on; made once.
    static TouchTip* install();
    // Null until installed.
    static TouchTip* instance();

    // The text a press held at the point of the widget shows; empty where it shows none.
    static QString textAt(QWidget* widget, const QPoint& pos);

    bool isShown() const;
    // Whether a press is held and its tip not shown yet.
    bool isHolding() const { return hold_.isActive(); }
    QString shownText() const;
    // The tip window (hidden while no tip is shown).
    QLabel* tipWindow() const { return tip_; }
    // Closes the tip now.
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TouchTip();
    ~TouchTip() override;

    void pressed(QWidget* widget, QMouseEvent* event);
    void held();
    void showTip(const QString& text, const QPoint& finger, QWidget* over);

    QTimer hold_;
    QPointer<QWidget> pressed_;
    // The widget whose release after a tip lands off it.
    QPointer<QWidget> liftOff_;
    QPoint pressAt_;
    QPoint pressGlobal_;
    // The press that the filter has seen already on its way up the parents.
    const QEvent* lastPress_ = nullptr;
    ulong lastPressTime_ = 0;
    bool shownForPress_ = false;
    QLabel* tip_ = nullptr;
};
