#include "pages/editor/debuggingprogramwidget.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "pages/editor/orderediterbuttongroup.h"

DebuggingProgramWidget::DebuggingProgramWidget(QWidget* parent)
    : BaseOrderEditerItem(parent),
      m_viewStack(new QStackedWidget(this)),
      m_routineList(new OrderEditerButtonGroup(this)) {
    connect(this, &BaseOrderEditerItem::findChangeText, this, &DebuggingProgramWidget::findChangeView);
    connect(this, &BaseOrderEditerItem::buttonGroupClick, this, &DebuggingProgramWidget::actionClicked);
    connect(m_routineList, &ButtonGroup::buttonGroup, this, &DebuggingProgramWidget::routineClicked);
}

DebuggingProgramWidget::~DebuggingProgramWidget() = default;

void DebuggingProgramWidget::buildPanel(const QString& icon, const QString& title) {
    BaseOrderEditerItem::buildPanel(icon, title);
    auto* layout = new QVBoxLayout(contentWidget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewStack);
    m_viewStack->addWidget(buttonGroup_);
    m_viewStack->addWidget(m_routineList);
    setSearchBarHidden(true);
}

void DebuggingProgramWidget::showMainPage() {
    m_viewStack->setCurrentIndex(ActionView);
    setSearchBarHidden(true);
}

QWidget* DebuggingProgramWidget::createSearchBar() {
    return BaseOrderEditerItem::createSearchBar();
}

void DebuggingProgramWidget::itemClicked(const QString& /*text*/) {}

void DebuggingProgramWidget::goBack() {
    BaseOrderEditerItem::goBack();
}

void DebuggingProgramWidget::refreshRoutines() {}

int DebuggingProgramWidget::currentView() const {
    return m_viewStack->currentIndex();
}

void DebuggingProgramWidget::showEvent(QShowEvent* event) {
    BaseOrderEditerItem::showEvent(event);
    refreshRoutines();
}

void DebuggingProgramWidget::actionClicked(int /*index*/) {}

void DebuggingProgramWidget::routineClicked(int /*index*/) {}

void DebuggingProgramWidget::findChangeView(const QString& /*text*/) {}
