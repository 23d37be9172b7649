#pragma once

#include <QMetaObject>
#include <QString>
#include <cstdint>
#include <functional>

#include "pages/settings/basesetwidget.h"
#include "program/project/widgetmgr.h"
#include "widgets/datatableview.h"

class AdvancedTableView;
class ButtonGroup_V;
class DynamicWidget_General;
class ExtAdvancedTableView;
class GridWidget_H;
class MurakBackLoadWidget;
class QLayout;
class QTableView;
class RobotModelBackdropLabel;

// The controller's simulation switches, the robot model with its sketch and a confirmed change,
// the zero points of the robot axes and of the external axes, and the singularity, overspeed and
// acceleration-planning groups, in seven tabs built at their first show (the tab row at the
// page's first show). The switches, the model and the set-zero and update-zero requests need the
// motors off; back zero needs them on and no program running.
class AdvancedSetWidget : public BaseSetWidget, public WidgetMgr<DataTableView> {
    Q_OBJECT
public:
    enum Tab {
        SwitchTab,
        ConfigurationTab,
        RobotZeroTab,
        ExtZeroTab,
        SingularityTab,
        OverspeedTab,
        AccDecTab
    };
    static constexpr int kTabCount = 7;

    AdvancedSetWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent);

    // Whether a box of the listed table (0 robot, 1 external axes) is ticked on screen.
    bool hasSelectedAxis(int tableIndex) const;
    // The header look of both zero tables.
    static void styleZeroTableHeader(QTableView* table);

    AdvancedTableView* robotTable() const;
    ExtAdvancedTableView* extTable() const;
    GridWidget_H* modelGrid() const { return modelGrid_; }
    RobotModelBackdropLabel* sketch() const { return sketch_; }
    // These four build the page first when it is not built.
    QPushButton* affirmChangeButton();
    ButtonGroup_V* robotZeroButtons();
    ButtonGroup_V* extZeroButtons();
    DynamicWidget_General* axisSimSwitch() const { return axisSim_; }
    DynamicWidget_General* displaySwitch() const { return displaySwitch_; }
    MurakBackLoadWidget* tabPage(int index);

public slots:
    void askRobotTypeChange();
    void affirmFunc();
    void refreshMotorDependentControls();
    void robotZeroClicked(int index);
    void extZeroClicked(int index);
    void setDisplayMode(int index, const QString& value);
    void updateRobotPicture();
    void updateEnabled() override;

protected:
    void initLayout() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initButtons();
    void buildTabs();
    MurakBackLoadWidget* lazyPage(const std::function<QLayout*(QWidget*)>& build);
    QWidget* createRobotZeroPage();
    QWidget* createExtZeroPage();
    QLayout* buildSwitchPage(QWidget* tab);
    QLayout* buildConfigurationPage(QWidget* tab);
    QLayout* buildRobotZeroPage(QWidget* tab);
    QLayout* buildExtZeroPage(QWidget* tab);
    QLayout* buildGroupPage(QWidget* tab, const QString& group, int scale);
    // A warning with cancel and affirm; an empty cancel text leaves only affirm.
    static void ask(const QString& title, const QString& text, const std::function<void()>& affirm,
                    const QString& cancelText);
    static void writeRequest(const QString& name);

    QPushButton* affirmChange_ = nullptr;
    GridWidget_H* modelGrid_ = nullptr;
    ButtonGroup_V* robotZeroButtons_ = nullptr;
    ButtonGroup_V* extZeroButtons_ = nullptr;
    DynamicWidget_General* axisSim_ = nullptr;
    DynamicWidget_General* displaySwitch_ = nullptr;
    RobotModelBackdropLabel* sketch_ = nullptr;
    QString setZeroName_;
    QString updateZeroName_;
    QString goZeroName_;
    QString extSetZeroName_;
    QString extGoZeroName_;
    std::vector<MurakBackLoadWidget*> tabs_;
    QMetaObject::Connection motorConnection_;
    QMetaObject::Connection threadConnection_;
};
