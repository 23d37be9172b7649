#pragma once

#include "app/core/observerint.h"
#include "widgets/scrollareawidget.h"

class CodeEditer;
class CodeRow;
class QPushButton;
class QVBoxLayout;

// The column left of the line numbers that shows the run pointer and the motion pointer beside
// their rows. Spacers stacked in a box hold each marker at its row's height; the column scrolls
// with the editor. Row 0 shows no marker.
class CodePointer : public ScrollAreaWidget {
    Q_OBJECT
public:
    explicit CodePointer(QWidget* parent = nullptr);
    ~CodePointer() override;

    // Move a marker; a row at or past the editor's end is no pointer. False when neither row
    // changed (or without editor or line numbers).
    bool setRunRow(int row, CodeEditer* editor, CodeRow* rows);
    bool setMotionRow(int row, CodeEditer* editor, CodeRow* rows);
    // Marker height and icon size.
    void setRowHeight(int h);
    // Negative: the middle spacer and the motion marker are hidden.
    void setMiddleSpacer(int h);
    // In rows; the column scrolls in pixels.
    void setScrollMaximum(int n);
    void setScrollValue(int n);

    const ObserverInt& runRow() const { return m_RunRow; }
    const ObserverInt& motionRow() const { return m_MotionRow; }
    // 0 run row above the motion row, 1 below, 2 the same row.
    int order() const { return order_; }
    QPushButton* runMarker() const { return runMarker_; }
    QPushButton* motionMarker() const { return motionMarker_; }
    QWidget* topSpacer() const { return topSpacer_; }
    QWidget* middleSpacer() const { return middleSpacer_; }
    QWidget* bottomSpacer() const { return bottomSpacer_; }

signals:
    void changeRunRow(int row);

private:
    // Icons, order and spacer heights for the two stored rows.
    void placeMarkers(CodeEditer* editor, CodeRow* rows);
    void layoutMarkers();
    void updateIcons();

    QVBoxLayout* layout_ = nullptr;
    QWidget* topSpacer_ = nullptr;
    QWidget* middleSpacer_ = nullptr;
    QWidget* bottomSpacer_ = nullptr;
    QPushButton* runMarker_ = nullptr;
    QPushButton* motionMarker_ = nullptr;
    int order_ = 2;
    ObserverInt m_RunRow;
    ObserverInt m_MotionRow;
};
