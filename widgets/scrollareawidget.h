#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>
#include <memory>

class QFrame;
class QLayout;

// The program's scroll area: one content frame, scrolled by dragging with the finger. A grid
// content re-flows into as many columns as fit whenever the area is resized; a drag hides the
// on-screen keyboard; wheel and scroll events sent to the area itself are swallowed.
class ScrollAreaWidget : public QScrollArea {
    Q_OBJECT
public:
    ScrollAreaWidget(QWidget* parent, bool kinetic, const QString& objectName);
    ~ScrollAreaWidget() override;

    virtual void layoutupdate();

    // Grid: the cell after the last counted widget; other layouts: appended.
    void addWidget(QWidget* widget);
    // Width 0 takes the content frame's current width; a grid also gets the margins and spacing.
    void setContentLayout(QLayout* layout, int width, int left, int right, int spacing);
    void setAutoLayout(bool autoLayout);
    // Only while the finger scrolls: the refresh runs when the scrolling comes to rest.
    void setPendingRefresh(bool pending);
    // The area asks for the least width of its content, so that the page gives the content the
    // width it needs (its captions whole) and only its height scrolls.
    void setFitContentWidth(bool fit);

    QSize minimumSizeHint() const override;

    QFrame* contentFrame() const { return content_.get(); }
    QLayout* contentLayout() const { return layout_; }
    int columns() const { return columns_; }
    int widgetQuantity() const { return widget_quantity_; }
    int scrollerState() const { return scrollerState_; }
    bool refreshPending() const { return refreshPending_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Subclasses that manage their own grid keep it through resizes.
    bool keepLayoutOnResize_ = false;

private:
    void scrollerStateChanged(int state);

    std::unique_ptr<QFrame> content_;
    QLayout* layout_ = nullptr;
    bool autoLayout_ = true;
    int leftMargin_ = 0;
    int rightMargin_ = 0;
    int itemWidth_;
    int spacing_ = 0;
    int columns_ = 1;
    int widget_quantity_ = 0;
    bool refreshPending_ = false;
    int scrollerState_ = 0;
    bool fitContentWidth_ = false;
};

// Vertical and horizontal areas around widgets, with the usual margins and a closing stretch.
ScrollAreaWidget* createVScrollArea(const QList<QWidget*>& widgets, QWidget* parent);
ScrollAreaWidget* createVScrollArea(QWidget* widget, QWidget* parent, bool kinetic,
                                    const QString& objectName);
// Without bars the area still scrolls by dragging.
ScrollAreaWidget* createHScrollArea(const QList<QWidget*>& widgets, QWidget* parent, bool showBars);
ScrollAreaWidget* createHScrollArea(QWidget* widget, QWidget* parent, bool showBars);
