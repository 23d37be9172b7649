#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace Murak {

// Common part of the on-screen keyboards: a small window that floats beside the widget being
// edited (its target), stays inside its bound widget (the main window's screen or the login page)
// while dragged, and turns each key into key events for the edited widget or into the signals the
// program editor's text panels listen to.
class IKeyboardFactory : public QWidget {
    Q_OBJECT
public:
    IKeyboardFactory(QWidget* parent, bool toolWindow);
    ~IKeyboardFactory() override;

    void setBoundWidget(QWidget* widget);
    QWidget* boundWidget() const { return boundWidget_; }
    // The part of the bound widget the keyboard keeps to, in global coordinates (a pendant window
    // keeps it on its screen, off the keys drawn beside it); empty gives the whole bound widget.
    void setBoundArea(std::function<QRect()> area) { boundArea_ = std::move(area); }
    // Where the keyboard may go, in global coordinates.
    QRect boundRect() const;

    // Focuses the widget the keys go to; a line edit's text is kept so that Escape restores it.
    // A null widget is ignored.
    void setTargetWidget(QWidget* widget);
    QWidget* targetWidget() const { return targetWidget_; }

    // Widgets a keyboard editing the field (or a field inside it) leaves in sight besides the
    // field itself: the button that ends the input, the fields after it. The keyboard opens above
    // or below them, where there is room.
    static void keepInSight(QWidget* field, const QList<QWidget*>& widgets);
    // What the keyboard leaves in sight while it edits the target, in global coordinates: empty
    // when nothing was asked for it.
    static QList<QRect> sightOf(const QWidget* target);
    QString savedText() const { return savedText_; }
    QPoint pressPoint() const { return pressPoint_; }

signals:
    void clickedClear();
    void clickedCancel();
    void clickedApply();
    void clickedDelete();
    void clickedMinus(bool tag);
    void clickedPeriod(bool tag);

public slots:
    virtual void placeNearTarget();
    virtual void moveWithin(const QPoint& pos);
    // Delivers one key to the focused plain-text editor or line edit; false when the target
    // can take no text.
    bool onKeyPressed(const int& key, const QString& value);

protected:
    // After a new target is set.
    virtual void targetChanged() {}
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Global top-left corner and size of a widget.
    static QRect globalRect(const QWidget* widget);
    // The place a move to pos ends at: inside the bound area, frame and all, when one is set.
    QPoint keptInArea(const QPoint& pos) const;
    // The place near pos, inside the bound area, where the keyboard covers nothing of what it
    // leaves in sight for the target; pos itself when it covers nothing or no place does.
    QPoint clearOfSight(const QPoint& pos, const QWidget* target) const;

private:
    void sendKey(QWidget* receiver, int key, const QString& value);
    bool deliverToPlainText(QWidget* editor, int key, const QString& value);
    void deliverToLineEdit(QWidget* edit, int key, const QString& value);

    // Guarded: a widget deleted while bound or targeted leaves the pointer empty.
    QPointer<QWidget> boundWidget_;
    std::function<QRect()> boundArea_;
    QPoint pressPoint_;
    QString savedText_;
    QPointer<QWidget> targetWidget_;
};

}  // namespace Murak

Q_DECLARE_METATYPE(QList<QPointer<QWidget>>)
