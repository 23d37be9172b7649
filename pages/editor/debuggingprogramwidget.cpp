/*
 * Shows a stack of two views, the pointer actions and a list of routines, and turns a chosen
 * routine into a signal carrying its head. The third action opens the routine view together with
 * the search bar; going back returns to the actions first and leaves the page only from there. A
 * tap in the list and a search hit both end in cursortoFunctionSignal. The routine buttons are the
 * search's only source, so it finds what the last refresh on show put there.
 */
#include "pages/editor/debuggingprogramwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "program/model/programdatamodel.h"
#include "widgets/basesecond.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/scrollareawidget.h"

namespace {

// Kept untranslated and passed through qtr at each use, because the button and the label of the
// search bar share it.
const char* const kToFunc = QT_TRANSLATE_NOOP("QObject", "Run pointermove to func");

}  // namespace

DebuggingProgramWidget::DebuggingProgramWidget(QWidget* parent)
    : BaseOrderEditerItem(parent),
      m_viewStack(new QStackedWidget(contentWidget_)),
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

    // The views are added in the order of the View enum: this one gets stack index 0, the routine
    // view below gets 1.
    m_viewStack->addWidget(createVScrollArea(buttonGroup_, m_viewStack, true, "ScrollArea"));
    auto* routines = new QWidget(m_viewStack);
    auto* routinesLayout = new QVBoxLayout(routines);
    routinesLayout->setContentsMargins(0, 0, 0, 0);
    routinesLayout->addWidget(
        new QLabel(qtr(QT_TRANSLATE_NOOP("QObject", "select a routine from the list")), routines));
    routinesLayout->addWidget(createVScrollArea(m_routineList, routines, true, "ScrollArea"));
    m_viewStack->addWidget(routines);

    // The title goes in as a plain widget; the three buttons after it must keep the order of the
    // Action enum, since actionClicked compares the index with it.
    buttonGroup_->addWidget(
        createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "Move program pointer")), buttonGroup_));
    buttonGroup_->addUnderlineButton("general", QString(),
                                     qtr(QT_TRANSLATE_NOOP("QObject", "Run pointer to Main")));
    buttonGroup_->addUnderlineButton("general", QString(),
                                     qtr(QT_TRANSLATE_NOOP("QObject", "Run pointer to cursor")));
    buttonGroup_->addOrderEditerButton("general", QString(), qtr(kToFunc), 40);
    buttonGroup_->addStretch();
    setSearchBarHidden(true);
}

void DebuggingProgramWidget::showMainPage() {
    m_viewStack->setCurrentIndex(ActionView);
    setSearchBarHidden(true);
}

QWidget* DebuggingProgramWidget::createSearchBar() {
    QWidget* bar = BaseOrderEditerItem::createSearchBar();
    // The label is put first in the bar. If its layout is no box layout, the bar is returned
    // without the label.
    if (auto* layout = qobject_cast<QBoxLayout*>(bar->layout())) {
        layout->insertWidget(0, new QLabel(qtr(kToFunc), bar));
    }
    return bar;
}

void DebuggingProgramWidget::itemClicked(const QString& text) {
    emit cursortoFunctionSignal(ProgramDataModel::makeFuncHeader(text));
}

// From the routine view this is one step back inside the page; the base class handles it only from
// the action list.
void DebuggingProgramWidget::goBack() {
    if (m_viewStack->currentIndex() == ActionView) {
        BaseOrderEditerItem::goBack();
        return;
    }
    showMainPage();
}

void DebuggingProgramWidget::refreshRoutines() {
    m_routineList->removeAllButtons(m_routineList->getLayout());
    for (const QString& name : ProgramDataModel::getInstance()->getModuleFuncNames(QString())) {
        m_routineList->addOrderEditerButton("generalopacity", QString(), name, 40);
    }
}

int DebuggingProgramWidget::currentView() const {
    return m_viewStack->currentIndex();
}

void DebuggingProgramWidget::showEvent(QShowEvent* event) {
    BaseOrderEditerItem::showEvent(event);
    refreshRoutines();
}

// Only index 2 changes the view here; 0 and 1 pass without effect on the page.
void DebuggingProgramWidget::actionClicked(int index) {
    if (index == RunPointerToFunc) {
        m_viewStack->setCurrentIndex(RoutineView);
        setSearchBarHidden(false);
    }
}

void DebuggingProgramWidget::routineClicked(int index) {
    BaseButton* button = m_routineList->managedAt(index);
    if (button != nullptr) {
        emit cursortoFunctionSignal(ProgramDataModel::makeFuncHeader(button->getText()));
    }
}

// Old hits are cleared first, so an emptied search field leaves no results. Upper and lower case
// count the same: "ma" finds "Main".
void DebuggingProgramWidget::findChangeView(const QString& text) {
    clearFindItems();
    if (text.isEmpty()) {
        return;
    }
    for (BaseButton* button : m_routineList->managedWidgets()) {
        if (button->getText().contains(text, Qt::CaseInsensitive)) {
            addFindItem(button->getText());
        }
    }
}
