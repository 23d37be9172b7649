/*
 * Shows the data types and passes a clicked one to the ProgramDataMain that holds this page. The
 * click arrives as clickedVarType in openSelectVarWidget, which checks the type with the model
 * before it asks for the page change. The accessors call buildContents first, because the control
 * pointers stay null until initLayout has run.
 */
#include "pages/programdata/programdataselectvartypewidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdataselectwidget.h"
#include "program/model/programdatamodel.h"

// The cast gives null when the holder is not a ProgramDataMain; the page can still be built then,
// but a click on a type opens nothing.
ProgramDataSelectVarTypeWidget::ProgramDataSelectVarTypeWidget(std::int32_t firstID, std::int32_t secondID,
                                                               QWidget* parent)
    : BaseSecond(firstID, secondID, parent),
      m_programDataMain(qobject_cast<ProgramDataMain*>(MiddleWidgetBase::holderOf(parent))) {}

ProgramDataSelectVarTypeWidget::~ProgramDataSelectVarTypeWidget() = default;

// Asking for the title builds the page if that has not happened yet, since selectWidget() does.
QString ProgramDataSelectVarTypeWidget::currentTitle() {
    return selectWidget()->currentViewText();
}

ProgramDataSelectWidget* ProgramDataSelectVarTypeWidget::selectWidget() {
    buildContents();
    return m_selectWidget;
}

QPushButton* ProgramDataSelectVarTypeWidget::titleButton() {
    buildContents();
    return m_titleButton;
}

void ProgramDataSelectVarTypeWidget::initLayout() {
    m_selectWidget = new ProgramDataSelectWidget(false, false, this);
    auto* topBar = new QWidget(this);
    // The Maximum height policy keeps the bar at its size hint, so the spare height goes to the
    // list below.
    topBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_titleButton = new QPushButton(topBar);
    m_titleButton->setObjectName(QStringLiteral("rebootingF22"));
    m_titleButton->setFixedHeight(35);
    m_titleButton->setText(QCoreApplication::translate("QObject", "Program Data"));
    // The button serves as a heading here and takes no click. It shares its object name and height
    // with the variable page's back button.
    m_titleButton->setEnabled(false);
    auto* top = new QHBoxLayout(topBar);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_titleButton);
    top->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(m_selectWidget);

    connect(m_selectWidget, &ProgramDataSelectWidget::clickedVarType, this,
            &ProgramDataSelectVarTypeWidget::openSelectVarWidget);
}

void ProgramDataSelectVarTypeWidget::openSelectVarWidget(const QString& varType) {
    if (!ProgramDataModel::getInstance()->isVarType(varType)) {
        LOG_ERROR("[ProgramDataSelectVarTypeWidget::openSelectVarWidget] varType={} Not Exist", varType);
        return;
    }
    LOG_DEBUG("[ProgramDataSelectVarTypeWidget::openSelectVarWidget] Open Select Var Widget, varType={}",
              varType);
    if (m_programDataMain != nullptr) {
        m_programDataMain->openSelectVarWidget(varType);
    }
}
