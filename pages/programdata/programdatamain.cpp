/*
 * Switches the stacked pages by index and passes the chosen type or variable to them by signal.
 * The signal goes out before openwidget, so a directly connected page has already taken its
 * content when it comes to the front. An empty type neither signals nor switches, and a change of
 * project leads back to page 0.
 */
#include "pages/programdata/programdatamain.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "program/project/robotraskmodel.h"
#include "widgets/buttongroup.h"

ProgramDataMain::ProgramDataMain(std::int32_t firstMenuID, QWidget* parent)
    : MiddleWidgetBase(firstMenuID, parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(stackWidget());
    if (ButtonGroup_V* column = columnGroup()) {
        column->hide();
    }
    // Another project became current: its types are shown.
    connect(RobotRaskModel::getInstance(), &RobotRaskModel::changeProjetcName, this,
            [this] { openwidget(0); });
}

ProgramDataMain::~ProgramDataMain() = default;

void ProgramDataMain::openSelectVarWidget(const QString& varType) {
    if (varType.isEmpty()) {
        return;
    }
    emit openedSelectVarWidget(varType);
    openwidget(1);
}

void ProgramDataMain::openVarWidget(const QString& varType, const QString& varName, const bool& isCreate) {
    if (varType.isEmpty()) {
        return;
    }
    emit openedVarWidget(varType, varName, isCreate);
    openwidget(2);
}
