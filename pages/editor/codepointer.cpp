/*
 * Keeps a run marker and a motion marker beside their editor rows in a narrow column. setRunRow
 * and setMotionRow store a row and hand over to placeMarkers, which works out order, icons and
 * spacer heights from both stored rows. The heights fit only if setRowHeight was given the
 * editor's row height beforehand, because the markers take up space themselves and their height
 * also turns scroll rows into pixels. A change of the run row goes out as changeRunRow.
 */
#include "pages/editor/codepointer.h"

#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "pages/editor/codeediter.h"
#include "pages/editor/coderow.h"

namespace {

const char* const kRunIcon = ":/image/svg/code/code_ptr.svg";
const char* const kMotionIcon = ":/image/svg/code/motionPointer.svg";

// A row outside the editor's rows is no pointer.
int pointerRow(int row, const CodeEditer* editor) {
    // With 10 blocks, rows 0 to 9 stay as they are, while -1 and 10 become 0, for which
    // updateIcons shows no icon.
    return row < 0 || row >= editor->blockCount() ? 0 : row;
}

QPushButton* newMarker(QWidget* parent) {
    auto* marker = new QPushButton(parent);
    marker->setMinimumWidth(20);
    marker->setMaximumWidth(20);
    marker->setObjectName(QStringLiteral("CodePointer"));
    marker->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    marker->setFocusPolicy(Qt::NoFocus);
    return marker;
}

}  // namespace

CodePointer::CodePointer(QWidget* parent)
    : ScrollAreaWidget(parent, false, QStringLiteral("ScrollAreaFFF")),
      m_RunRow(QStringLiteral("CodePointer::m_RunRow"), 0),
      m_MotionRow(QStringLiteral("CodePointer::m_MotionRow"), 0) {
    layout_ = new QVBoxLayout;
    QWidget* content = contentFrame();
    topSpacer_ = new QWidget(content);
    middleSpacer_ = new QWidget(content);
    bottomSpacer_ = new QWidget(content);
    runMarker_ = newMarker(content);
    motionMarker_ = newMarker(content);
    setContentLayout(layout_, 0, 9, 9, 5);

    setMinimumWidth(25);
    setMaximumWidth(25);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setObjectName(QStringLiteral("ScrollAreaFFF"));
    // Keeps the user from dragging this column out of step; setValue still works on a disabled
    // bar, so setScrollValue can move it.
    verticalScrollBar()->setEnabled(false);
    layout_->setContentsMargins(2, 4, 0, 0);
    layout_->setSpacing(0);
    topSpacer_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bottomSpacer_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topSpacer_->setFixedHeight(0);

    layoutMarkers();
    updateIcons();
    connect(&m_RunRow, &ObserverInt::changeData, this, &CodePointer::changeRunRow);
}

CodePointer::~CodePointer() = default;

void CodePointer::layoutMarkers() {
    QWidget* first = order_ == 0 ? runMarker_ : motionMarker_;
    QWidget* second = first == runMarker_ ? motionMarker_ : runMarker_;
    const std::initializer_list<QWidget*> widgets{topSpacer_, first, middleSpacer_, second, bottomSpacer_};
    // Adding appends to the layout, so all five are taken out first and put back from top to
    // bottom. With order 2 the motion marker comes first, but placeMarkers hides it and the middle
    // spacer, so they take no height.
    for (QWidget* widget : widgets) {
        layout_->removeWidget(widget);
    }
    for (QWidget* widget : widgets) {
        layout_->addWidget(widget);
    }
}

void CodePointer::updateIcons() {
    // A marker without a pointer loses its icon but is not hidden here: as the upper marker it
    // still fills the height that placeMarkers subtracts for it.
    motionMarker_->setIcon(m_MotionRow.value() != 0 ? QIcon(QString::fromLatin1(kMotionIcon)) : QIcon());
    runMarker_->setIcon(m_RunRow.value() != 0 ? QIcon(QString::fromLatin1(kRunIcon)) : QIcon());
}

bool CodePointer::setRunRow(int row, CodeEditer* editor, CodeRow* rows) {
    if (editor == nullptr || rows == nullptr) {
        return false;
    }
    row = pointerRow(row, editor);
    emit editor->vscrollValueChanged(editor->getVScrollValue());
    // When the run row is unchanged the motion row is tested again, since the editor may have lost
    // rows meanwhile; if it drops to 0, the markers are placed anew.
    if (!m_RunRow.set(row) && !m_MotionRow.set(pointerRow(m_MotionRow.value(), editor))) {
        return false;
    }
    placeMarkers(editor, rows);
    return true;
}

bool CodePointer::setMotionRow(int row, CodeEditer* editor, CodeRow* rows) {
    if (editor == nullptr || rows == nullptr) {
        return false;
    }
    row = pointerRow(row, editor);
    emit editor->vscrollValueChanged(editor->getVScrollValue());
    if (!m_MotionRow.set(row) && !m_RunRow.set(pointerRow(m_RunRow.value(), editor))) {
        return false;
    }
    placeMarkers(editor, rows);
    return true;
}

void CodePointer::placeMarkers(CodeEditer* editor, CodeRow* rows) {
    const int run = m_RunRow.value();
    const int motion = m_MotionRow.value();
    const int order = run < motion ? 0 : (run == motion ? 2 : 1);
    const bool orderChanged = order != order_;
    order_ = order;
    updateIcons();
    if (orderChanged) {
        layoutMarkers();
    }
    const int h = editor->getRowHeight();
    const int top = h * std::min(run, motion);
    topSpacer_->setFixedHeight(top < 1 ? 0 : top);
    int d = top;
    if (order == 2) {
        middleSpacer_->hide();
        motionMarker_->hide();
        middleSpacer_->setFixedHeight(0);
    } else {
        // The gap between the markers: with rows 2 and 5 and a height of 20, top is 40 and the gap
        // 100 - 40 - 20 = 40, so the second marker starts at 100.
        d = h * std::max(run, motion) - top - runMarker_->height();
        // Held at 0 or more, because setMiddleSpacer takes a negative height as the order to hide
        // the motion marker.
        setMiddleSpacer(d < 1 ? 0 : d);
    }
    int bottom = (editor->blockCount() - 1) * h - d;
    const int maximum = rows->scrollMaxValue().value();
    // A maximum of 0 means nothing scrolls; without the first test a value of 0 would count as the
    // end.
    if (maximum != 0 && maximum == rows->scrollCurValue().value()) {
        // Scrolled to the end: the column must reach one marker further.
        bottom += runMarker_->height();
    }
    bottomSpacer_->setMinimumHeight(bottom < 1 ? 0 : bottom);
}

void CodePointer::setRowHeight(int h) {
    for (QPushButton* marker : {runMarker_, motionMarker_}) {
        marker->setFixedHeight(h);
        marker->setIconSize(QSize(runMarker_->width(), h));
    }
}

void CodePointer::setMiddleSpacer(int h) {
    if (h < 0) {
        middleSpacer_->hide();
        motionMarker_->hide();
        return;
    }
    middleSpacer_->show();
    motionMarker_->show();
    middleSpacer_->setFixedHeight(h);
}

void CodePointer::setScrollMaximum(int n) {
    // The fixed height from setRowHeight is also the maximum height, so 30 rows of 20 give 600
    // pixels. Before that call the factor is Qt's very large default.
    verticalScrollBar()->setMaximum(n * runMarker_->maximumHeight());
}

void CodePointer::setScrollValue(int n) {
    // The bar limits the value to its range, so a larger maximum has to be set first.
    verticalScrollBar()->setValue(n * runMarker_->maximumHeight());
}
