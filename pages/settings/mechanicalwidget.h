#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "pages/settings/basesetwidget.h"

class AnnotationLabel;
class DataTableView;
class MurakBackLoadWidget;
class QLayout;

// The robot's mechanical parameters in seven tabs built at their first show: link lengths,
// reduction and coupling ratios, joint ranges, axis directions, motor data, DH compensation and
// the external axes; the tab row itself comes at the page's first show. Editable only while the
// motors are off.
class MechanicalWidget : public BaseSetWidget {
    Q_OBJECT
public:
    enum Tab { LinkLengthTab, RedRatioTab, MotionRangeTab, RotationTab, MotorCfgTab, DHParaTab, ExtAxisTab };
    static constexpr int kTabCount = 7;

    MechanicalWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent);

    bool isOperable() override;
    QString disabledReason() override;
    AnnotationLabel* createCouplingNoteLabel();
    void loadMotorTable();
    // The coupling note of a robot type; empty for a type without coupling ratios.
    static QString couplingNote(int robotType);

    // Both build the page first when it is not built.
    DataTableView* motorTable();
    MurakBackLoadWidget* tabPage(int index);

public slots:
    void updateCouplingNote();
    void showAllParaDialog(int index);

signals:
    void openAllParaWidget(int index);

protected:
    void initLayout() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A tab page whose layout comes from build at its first show.
    MurakBackLoadWidget* addLazyTab(const QString& title, std::function<QLayout*(QWidget*)> build);
    QLayout* buildLinkLength(QWidget* tab);
    QLayout* buildRedRatio(QWidget* tab);
    QLayout* buildMotionRange(QWidget* tab);
    QLayout* buildRotation(QWidget* tab);
    QLayout* buildMotorCfg(QWidget* tab);
    QLayout* buildDHPara(QWidget* tab);
    QLayout* buildExtAxis(QWidget* tab);

    DataTableView* motorTable_ = nullptr;
    std::vector<MurakBackLoadWidget*> tabs_;
    std::vector<QPointer<AnnotationLabel>> noteLabels_;
    QMetaObject::Connection motorConnection_;
};
