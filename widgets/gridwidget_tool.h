#pragma once

#include <QString>
#include <map>
#include <vector>

#include "widgets/gridwidget.h"

class ToolWidgetButton;

// The status strip of the main window's right tool bar: one status button per row added, eight
// to a grid row. While shown it polls every 500 ms: its rows, then the status rows 5 to 8 into
// the parameter model's status block, the run pointer and the threads' run states; a new robot
// error code opens the alarm page. A tap on a status button opens the floating editor below it.
class GridWidget_Tool : public GridWidget {
    Q_OBJECT
public:
    static constexpr int kRate = 2;
    static constexpr int kColumns = 8;
    static constexpr int kDecimals = 6;

    // Its owner passes an empty group: the rows are exactly those added.
    explicit GridWidget_Tool(const QString& group = QString(), QWidget* parent = nullptr);

    // The status button of one row; false for an empty text or a row not found.
    bool addDynamicWidget(const QString& group, const QString& name);

    void build(bool stretch = true) override;
    QWidget* createDynamicWidget(RobotPara* row) override;
    int refresh() override;
    int periodicUpdate() override;
    bool updateCurRobotTypeView() override;

    const std::map<int, QString>& statusValues() const { return statusValues_; }
    int lastErrorCode() const { return lastErrorCode_; }
    QList<ToolWidgetButton*> statusButtons() const;

signals:
    void thread_ToolSignals(int ret);
    void buttonClick(int paraId);

protected:
    void showEvent(QShowEvent* event) override;
    // A status button's new text asks for a new layout (the first layout, at show, comes without
    // one): the strip shares its width again.
    bool event(QEvent* event) override;

private:
    struct AddedRow {
        QString group;
        QString name;
        ToolWidgetButton* button;
    };

    // Each status button's column is as wide as its picture and text need, in proportion to the
    // others, so that a strip too narrow for its values draws them all in about one smaller face
    // rather than cutting the longest.
    void shareWidth();
    // Opens the floating editor of a status button, or closes the one open.
    void openEditor(ToolWidgetButton* button);

    std::map<int, QString> statusValues_;
    int lastErrorCode_ = 0;
    std::vector<AddedRow> addedRows_;
};
