/*
 * A scroller on the viewport turns drags into scrolling and reports its states to
 * scrollerStateChanged, which also runs a refresh that had to wait for the scrolling to end.
 * Resizing leads to layoutupdate, which works out the column count from the sizes stored by
 * setContentLayout and places the grid's widgets anew. The content layout must therefore be set
 * before widgets are added. The create functions at the end wrap widgets in a single row or
 * column, which has no grid to re-flow.
 */
#include "widgets/scrollareawidget.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>
#include <vector>

#include "app/core/log.h"
#include "app/main/keyboardmodel.h"

ScrollAreaWidget::ScrollAreaWidget(QWidget* parent, bool kinetic, const QString& objectName)
    : QScrollArea(parent), content_(std::make_unique<QFrame>(this)), itemWidth_(width()) {
    setObjectName(objectName);
    content_->setObjectName(objectName);
    QScroller::scroller(this);
    if (kinetic) {
        QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
        // Only a kinetic area hears scroller states. In the others scrollerState_ stays at 0,
        // which is Inactive, so setPendingRefresh never keeps a request there.
        connect(QScroller::scroller(viewport()), &QScroller::stateChanged, this,
                [this](QScroller::State state) { scrollerStateChanged(static_cast<int>(state)); });
    } else {
        QScroller::ungrabGesture(viewport());
    }
    setWidgetResizable(true);
    setWidget(content_.get());
    installEventFilter(this);
}

ScrollAreaWidget::~ScrollAreaWidget() {
    QScroller::ungrabGesture(viewport());
    // The frame became a child of the viewport in setWidget, but content_ owns it too. Deleting it
    // here takes it out of its parent, so Qt does not delete it a second time.
    content_.reset();
}

void ScrollAreaWidget::scrollerStateChanged(int state) {
    // The refresh changes the geometry, so it waits until the content has stopped moving. The flag
    // is cleared first, so one request gives one refresh.
    if (state == QScroller::Inactive && refreshPending_) {
        refreshPending_ = false;
        adjustSize();
        updateGeometry();
        LOG_DEBUG("[ScrollAreaWidget::scrollAreaWidgetUpdate] refresh Display;");
    } else if (state == QScroller::Dragging) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    scrollerState_ = state;
}

bool ScrollAreaWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && (event->type() == QEvent::Wheel || event->type() == QEvent::Scroll)) {
        return true;
    }
    // A layout request from the content can mean a new least width. updateGeometry makes the
    // parent layout ask minimumSizeHint again, and the event still goes on to the base class.
    if (watched == content_.get() && event->type() == QEvent::LayoutRequest && fitContentWidth_) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollAreaWidget::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (!keepLayoutOnResize_) {
        layoutupdate();
    }
}

// Does nothing unless the content layout is a grid and automatic layout is on. Subclasses may
// override it, and resizeEvent then calls their version.
void ScrollAreaWidget::layoutupdate() {
    auto* grid = qobject_cast<QGridLayout*>(layout_);
    if (!autoLayout_ || grid == nullptr) {
        return;
    }
    // n items need n widths but only n - 1 gaps, hence the one spacing added to the room. With
    // width 500, margins of 10, spacing 10 and items of 90 this is 490 / 100, so 4 columns. An
    // area narrower than one item still gets one column.
    columns_ = std::max(1, (width() + spacing_ - leftMargin_ - rightMargin_) / (spacing_ + itemWidth_));
    std::vector<QWidget*> cells;
    // takeAt hands the layout item to the caller, who must delete it, while the widget stays a
    // child of the frame. Items without a widget are not put back.
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            cells.push_back(widget);
        }
        delete item;
    }
    widget_quantity_ = static_cast<int>(cells.size());
    LOG_DEBUG("[ScrollAreaWidget::layoutupdate] widget_quantity_ = {}", widget_quantity_);
    for (int i = 0; i < widget_quantity_; ++i) {
        // Fills row by row in the former order: with 4 columns, widget 5 goes to row 1, column 1.
        grid->addWidget(cells[static_cast<std::size_t>(i)], i / columns_, i % columns_);
    }
    grid->setColumnStretch(columns_, spacing_);
    grid->setRowStretch(itemWidth_ / columns_ + 1, itemWidth_);
}

void ScrollAreaWidget::addWidget(QWidget* widget) {
    if (widget == nullptr || layout_ == nullptr) {
        LOG_WARN("[ScrollAreaWidget::addWidget] The scroll bar interface is not a fence layout;");
        return;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout_)) {
        grid->addWidget(widget, widget_quantity_ / columns_, widget_quantity_ % columns_);
    } else {
        layout_->addWidget(widget);
    }
}

// Meant to be called once for an area, since a QWidget that has a layout refuses another. Margins
// and spacing are stored for the column count and applied only to a grid.
void ScrollAreaWidget::setContentLayout(QLayout* layout, int width, int left, int right, int spacing) {
    content_->setLayout(layout);
    layout_ = layout;
    itemWidth_ = width == 0 ? content_->width() : width;
    leftMargin_ = left;
    rightMargin_ = right;
    spacing_ = spacing;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setContentsMargins(left, 9, right, 9);
        grid->setSpacing(spacing);
    }
}

void ScrollAreaWidget::setAutoLayout(bool autoLayout) {
    autoLayout_ = autoLayout;
}

void ScrollAreaWidget::setFitContentWidth(bool fit) {
    fitContentWidth_ = fit;
    if (fit) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        content_->installEventFilter(this);
    } else {
        content_->removeEventFilter(this);
    }
    updateGeometry();
}

QSize ScrollAreaWidget::minimumSizeHint() const {
    QSize hint = QScrollArea::minimumSizeHint();
    if (fitContentWidth_) {
        // For example, content of 300 with a frame of 1 and a bar of 20 asks for 322. The bar's
        // width is counted even while the bar is not shown, so its appearance does not cut the
        // content.
        int width = content_->minimumSizeHint().width() + 2 * frameWidth();
        if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            width += verticalScrollBar()->sizeHint().width();
        }
        hint.setWidth(std::max(hint.width(), width));
    }
    return hint;
}

void ScrollAreaWidget::setPendingRefresh(bool pending) {
    // At rest no further change to Inactive is due that would run the refresh, so a request made
    // then is dropped.
    refreshPending_ = pending && scrollerState_ != QScroller::Inactive;
}

namespace {
ScrollAreaWidget* boxArea(const QList<QWidget*>& widgets, QWidget* parent, bool kinetic,
                          const QString& objectName, QBoxLayout* layout) {
    auto* area = new ScrollAreaWidget(parent, kinetic, objectName);
    layout->setContentsMargins(0, 0, 0, 0);
    area->setContentLayout(layout, 0, 9, 9, 5);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget, 0);
    }
    // The stretch takes the spare room at the end, so the widgets stay packed at the start.
    layout->addStretch();
    return area;
}

void hideBars(ScrollAreaWidget* area, bool showBars) {
    if (!showBars) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}
}  // namespace

ScrollAreaWidget* createVScrollArea(const QList<QWidget*>& widgets, QWidget* parent) {
    return boxArea(widgets, parent, true, "ScrollArea", new QVBoxLayout);
}

ScrollAreaWidget* createVScrollArea(QWidget* widget, QWidget* parent, bool kinetic,
                                    const QString& objectName) {
    return boxArea({widget}, parent, kinetic, objectName, new QVBoxLayout);
}

ScrollAreaWidget* createHScrollArea(const QList<QWidget*>& widgets, QWidget* parent, bool showBars) {
    ScrollAreaWidget* area = boxArea(widgets, parent, true, "ScrollArea", new QHBoxLayout);
    hideBars(area, showBars);
    return area;
}

ScrollAreaWidget* createHScrollArea(QWidget* widget, QWidget* parent, bool showBars) {
    // The list type must be named: a bare {widget} would match this overload again and recurse
    // without end.
    return createHScrollArea(QList<QWidget*>{widget}, parent, showBars);
}
