#pragma once

#include <QMap>
#include <QMetaObject>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QVector>

#include "params/robotpara.h"
#include "widgets/dynamicbase.h"
#include "widgets/textfit.h"

// A status button of the right tool bar: one status row of the robot (run mode, operating mode,
// speed, motor, mechanical unit, jog axis) as its choice's text and picture. The jog-axis row
// works out its choice from the axis number, the mechanical unit and the coordinate system,
// and follows a change of either of the last two.
class ToolWidgetButton : public QPushButton, public DynamicBase {
    Q_OBJECT
public:
    // A value outside the row's choices.
    static constexpr int kOutOfChoices = 50010;
    static constexpr qint16 kAxisRowId = 17;

    ToolWidgetButton(const RobotPara& row, QWidget* parent);
    ~ToolWidgetButton() override;

    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;

    const RobotPara& row() const { return row_; }
    // The motor row: it says a servo command on its way ("Motor on…") over the controller's state.
    bool isServoRow() const;
    const QVector<QPair<QString, QString>>& items() const { return items_; }
    const QMap<int, int>& coordIndex() const { return coordIndex_; }

    // The text as drawn: the whole text, in a smaller face when the button is too narrow for it,
    // or cut with "…" when even the smallest face is too wide (the whole text is the tool tip
    // then).
    QString shownText() const;
    // Of the button's face, the text is drawn at: below 1 when it is drawn smaller to fit.
    qreal shownScale() const;
    // Narrow enough for its picture and a letter: the strip keeps the window's width.
    QSize minimumSizeHint() const override;
    // As narrow: the strip shares its width by the width of the texts (the grid's column stretch),
    // which a wider hint would override.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The position among the choices the value text stands for.
    int choicePosition(const QString& text);
    // The width the text may take: the button less its picture and margins.
    int textRoom() const;
    TextFit shownFit() const;
    void updateToolTip();

    QMap<int, int> coordIndex_;
    QVector<QPair<QString, QString>> items_;
    RobotPara row_;
    QMetaObject::Connection mechanicalConnection_;
    QMetaObject::Connection coordinateConnection_;
    QMetaObject::Connection servoConnection_;
};
