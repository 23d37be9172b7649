/*
 * Frames the variable create and edit page and ties it to the program data holder found through
 * the parent. The holder's open signal reloads the inner page, and the inner page's back signal
 * makes the holder open page 1.
 */
#include "pages/programdata/programdatavarwidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "widgets/buttongroup.h"

ProgramDataVarWidget::ProgramDataVarWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSecond(firstID, secondID, parent),
      m_layout(new QHBoxLayout),
      m_varSubWidget(new ProgramDataVarSubWidget(this)),
      m_programDataMain(qobject_cast<ProgramDataMain*>(MiddleWidgetBase::holderOf(parent))) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_varSubWidget);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_layout);
    // Under a parent with no such holder the cast gives null, and the page stands without either
    // connection.
    if (m_programDataMain != nullptr) {
        connect(m_programDataMain, &ProgramDataMain::openedVarWidget, m_varSubWidget,
                &ProgramDataVarSubWidget::reloadWidget);
        connect(m_varSubWidget, &ProgramDataVarSubWidget::backWidget, m_programDataMain,
                [this] { m_programDataMain->openwidget(1); });
    }
}

ProgramDataVarWidget::~ProgramDataVarWidget() = default;

QString ProgramDataVarWidget::currentTitle() {
    ButtonGroup_H* tabs = m_varSubWidget->tabGroup();
    if (tabs == nullptr) {
        return QString();
    }
    // The title follows the current tab; no tab group or no current button both end in an empty
    // title.
    BaseButton* button = tabs->managedAt(tabs->currentIndex());
    return button != nullptr ? button->text() : QString();
}
