/*
 * Presents one program variable for creating or editing: a main page with three tabs (declaration,
 * initial value, online value) and a second page for one element. reloadWidget fills the parts
 * from the program-data model. Affirming leads through apply into the program file, or, on the
 * online tab, through changeOnlineValue into the controller. Until then edits live in the parts,
 * and an open element is merged into the whole value first. The widgets are built on first use, so
 * buildContents must run before a part is touched. Signal values are shown as names and stored as
 * numbers.
 */
#include "pages/programdata/programdatavarsubwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "pages/programdata/programdatavaractualwidget.h"
#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarstatementwidget.h"
#include "pages/programdata/programdatavarsubparawidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "pages/programdata/vartypekinds.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linkclock.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/labels/captiontext.h"
#include "widgets/tipwindow.h"

namespace {

const char* const kBackIcon = ":/image/svg/code/back_murak.svg";

// Looks the text up in the "QObject" context. Literals that reach it through a variable or a
// parameter are therefore marked with QT_TRANSLATE_NOOP under the same context, or the lookup
// would not find their translation.
QString tr0(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

// The number of elements the sizes in use declare (1 for a variable that is not an array).
int declaredElements(int dimCount, const QStringList& sizes) {
    // Starting at 1 makes a dimCount of 0 count as one element. With dimCount 2 and sizes "3",
    // "2", "0" the product is 3 * 2 = 6; the unused third size is not reached and cannot turn it
    // into 0.
    int count = 1;
    for (int i = 0; i < dimCount && i < sizes.size(); ++i) {
        // A negative size, or one that is not a number, counts as 0 and makes the whole product 0,
        // so apply then finds a mismatch with a value list that has elements.
        count *= std::max(sizes.at(i).toInt(), 0);
    }
    return count;
}

// Brings a value into one shape for comparing and converting: a list of texts per element. A
// record element of "1" and "2" stays a list of two, while a plain element "5" becomes a list of
// one. A value that cannot be read as a list gives no elements.
QList<QStringList> elementTexts(const QVariant& value) {
    QList<QStringList> elements;
    for (const QVariant& element : value.toList()) {
        if (element.type() == QVariant::List || element.type() == QVariant::StringList) {
            QStringList texts;
            for (const QVariant& item : element.toList()) {
                texts << item.toString();
            }
            elements << texts;
        } else {
            elements << QStringList{element.toString()};
        }
    }
    return elements;
}

}  // namespace

// Creates no parts yet: the pointers stay null until buildContents runs. The model's signal is
// connected here already, so it can arrive before the build; reloadWidget copes with that by
// building first.
ProgramDataVarSubWidget::ProgramDataVarSubWidget(QWidget* parent)
    : MurakBackLoadWidget(parent, {}, {}),
      m_pageStack(nullptr),
      m_tabGroup(nullptr),
      m_partStack(nullptr),
      m_statementWidget(nullptr),
      m_initialWidget(nullptr),
      m_actualWidget(nullptr),
      m_subParaWidget(nullptr),
      m_backButton(nullptr) {
    connect(ProgramDataModel::getInstance(), &ProgramDataModel::ProgramVariableOperation, this,
            &ProgramDataVarSubWidget::onVariableOperation);
}

// Runs once, from whichever comes first: the page being shown, a reload, or one of the accessors.
// The flags for the back button may be set earlier and are applied at the end, since the button
// does not exist before.
void ProgramDataVarSubWidget::buildContents() {
    if (m_built) {
        return;
    }
    // Set before the building starts, so a call that comes back here while the parts are being
    // made returns at once instead of building a second set.
    m_built = true;
    buildLayout();
    connectSignals();
    // What the hosts set before the build.
    if (m_backIconHidden) {
        setBackIcon(false);
    }
    if (m_backButtonHidden) {
        m_backButton->hide();
    }
}

// Builds before the base class shows the page, so the contents exist when it is first laid out.
// Hiding a page that was never shown builds nothing.
void ProgramDataVarSubWidget::setVisible(bool visible) {
    if (visible) {
        buildContents();
    }
    MurakBackLoadWidget::setVisible(visible);
}

void ProgramDataVarSubWidget::buildLayout() {
    // Every part is made inside the widget it stays in: a part moved there after it was made
    // would be styled once more, every widget of it.
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);

    auto* topBar = new QWidget(this);
    topBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    m_backButton = new QPushButton(topBar);
    m_backButton->setObjectName(QStringLiteral("rebootingF22"));
    m_backButton->setFixedHeight(35);
    m_backButton->setIcon(QIcon(QString::fromLatin1(kBackIcon)));
    m_backButton->setAutoDefault(false);
    // Needs m_backButton to exist, because the title is the text of that button.
    setTitle(QString());
    topLayout->addWidget(m_backButton);
    topLayout->addStretch();
    own->addWidget(topBar);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("WidgetCFF"));
    auto* mainPage = new QWidget(m_pageStack);
    auto* mainLayout = new QVBoxLayout(mainPage);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(10);
    auto* tabBar = new QWidget(mainPage);
    tabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* tabLayout = new QHBoxLayout(tabBar);
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(11, 15, 10, 10);
    m_tabGroup = new ButtonGroup_H(tabBar);
    const char* const tabs[] = {QT_TRANSLATE_NOOP("QObject", "Statement"),
                                QT_TRANSLATE_NOOP("QObject", "Initial Value"),
                                QT_TRANSLATE_NOOP("QObject", "Actual Value")};
    for (const char* tab : tabs) {
        BaseButton* button =
            m_tabGroup->addButton(QStringLiteral("Panel"), QString(), QString(), tr0(tab), QString(), -1);
        if (button != nullptr) {
            button->setAutoDefault(false);
        }
    }
    m_tabGroup->addStretch();
    // Selects the first tab before connectSignals has run, so whatever the click emits does not
    // reach switchTab and no notice about the declaration appears during the build.
    m_tabGroup->clickButton(0);
    tabLayout->addWidget(m_tabGroup);
    tabLayout->addStretch();
    mainLayout->addWidget(tabBar);
    m_partStack = new QStackedWidget(mainPage);
    m_statementWidget = new ProgramDataVarStatementWidget(m_partStack);
    m_initialWidget = new ProgramDataVarInitialWidget(m_partStack);
    m_actualWidget = new ProgramDataVarActualWidget(m_partStack);
    // The order of these three pages must match the order of the tabs: switchTab passes the tab's
    // index straight to this stack.
    m_partStack->addWidget(m_statementWidget);
    m_partStack->addWidget(m_initialWidget);
    m_partStack->addWidget(m_actualWidget);
    mainLayout->addWidget(m_partStack);
    m_subParaWidget = new ProgramDataVarSubParaWidget(m_pageStack);
    // The main page has to be index 0 and the element page index 1; subParaShown, openSubPara and
    // goBack use these numbers directly.
    m_pageStack->addWidget(mainPage);
    m_pageStack->addWidget(m_subParaWidget);
    own->addWidget(m_pageStack);

    // The declaration leads: a changed name or changed sizes are handed on to both value parts
    // while still being edited, so that apply later finds a value list that can match the declared
    // shape.
    connect(m_statementWidget, &ProgramDataVarStatementWidget::changedName, m_initialWidget,
            &ProgramDataVarInitialWidget::setVarName);
    connect(m_statementWidget, &ProgramDataVarStatementWidget::changedName, m_actualWidget,
            &ProgramDataVarActualWidget::setVarName);
    connect(m_statementWidget, &ProgramDataVarStatementWidget::changedDimInfo, m_initialWidget,
            &ProgramDataVarInitialWidget::setDims);
    connect(m_statementWidget, &ProgramDataVarStatementWidget::changedDimInfo, m_actualWidget,
            &ProgramDataVarActualWidget::setDims);
    connect(m_initialWidget, &ProgramDataVarInitialWidget::openSubParaEditWidget, this,
            &ProgramDataVarSubWidget::openInitialSubPara);
    connect(m_actualWidget, &ProgramDataVarActualWidget::openSubParaEditWidget, this,
            &ProgramDataVarSubWidget::openActualSubPara);

    auto* bottomBar = new QWidget(this);
    bottomBar->setObjectName(QStringLiteral("WidgetCFF"));
    bottomBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_affirmButton =
        createIconButton(bottomBar, QStringLiteral(":/image/svg/code/use.svg"),
                         tr0(QT_TRANSLATE_NOOP("QObject", "affirm change")), QStringLiteral("dynamicAffirm"));
    m_cancelButton = createCancelButton(bottomBar, QStringLiteral(":/image/svg/dynamicCancel.svg"),
                                        tr0(QT_TRANSLATE_NOOP("QObject", "cancel change")));
    m_recordButton =
        createIconButton(bottomBar, QStringLiteral(":/image/svg/recordPoint.svg"),
                         tr0(QT_TRANSLATE_NOOP("QObject", "record point")), QStringLiteral("dynamicAffirm"));
    m_clearButton =
        createIconButton(bottomBar, QStringLiteral(":/image/svg/common/clear.svg"),
                         tr0(QT_TRANSLATE_NOOP("QObject", "Clear Var")), QStringLiteral("dynamicAffirm"));
    auto* bottomLayout = new QHBoxLayout(bottomBar);
    // Four buttons of 172 px fit the 800 px page area with these margins and gaps.
    bottomLayout->setContentsMargins(20, 0, 20, 20);
    bottomLayout->addWidget(m_cancelButton);
    bottomLayout->addWidget(m_affirmButton);
    bottomLayout->addWidget(m_clearButton);
    bottomLayout->addWidget(m_recordButton);
    bottomLayout->addStretch();
    bottomLayout->setSpacing(20);
    own->addWidget(bottomBar);

    for (ProgramDataVarBaseWidget* part : {static_cast<ProgramDataVarBaseWidget*>(m_statementWidget),
                                           static_cast<ProgramDataVarBaseWidget*>(m_initialWidget),
                                           static_cast<ProgramDataVarBaseWidget*>(m_actualWidget),
                                           static_cast<ProgramDataVarBaseWidget*>(m_subParaWidget)}) {
        // The check keeps a part from being listed twice. The order matters as well: switchTab and
        // goBack use the tab index to pick the current part from this list, so the three tab parts
        // come first and the element part last.
        if (!isManaged(part)) {
            widgets_.push_back(part);
        }
    }
    current_ = m_statementWidget;
    // Stays hidden until updateRecordButton decides otherwise for the loaded type and the open
    // page.
    m_recordButton->hide();
}

void ProgramDataVarSubWidget::connectSignals() {
    connect(m_tabGroup, &ButtonGroup::buttonGroup, this, &ProgramDataVarSubWidget::switchTab);
    connect(m_backButton, &QPushButton::clicked, this, &ProgramDataVarSubWidget::goBack);
    connect(m_affirmButton, &QPushButton::clicked, this, &ProgramDataVarSubWidget::onAffirmClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &ProgramDataVarSubWidget::onCancelClicked);
    connect(m_recordButton, &QPushButton::clicked, this, &ProgramDataVarSubWidget::askRecordPos);
    connect(m_clearButton, &QPushButton::clicked, this, &ProgramDataVarSubWidget::askClear);
}

// Does not build anything; before the build there is no page stack and the answer is false.
bool ProgramDataVarSubWidget::subParaShown() const {
    return m_pageStack != nullptr && m_pageStack->currentIndex() == 1;
}

// Like the other accessors below, this builds the contents on demand, so a host can reach a part
// before the page was ever shown and does not get a null pointer.
QStackedWidget* ProgramDataVarSubWidget::pageStack() {
    buildContents();
    return m_pageStack;
}

QStackedWidget* ProgramDataVarSubWidget::partStack() {
    buildContents();
    return m_partStack;
}

ButtonGroup_H* ProgramDataVarSubWidget::tabGroup() {
    buildContents();
    return m_tabGroup;
}

ProgramDataVarStatementWidget* ProgramDataVarSubWidget::statementPart() {
    buildContents();
    return m_statementWidget;
}

ProgramDataVarInitialWidget* ProgramDataVarSubWidget::initialPart() {
    buildContents();
    return m_initialWidget;
}

ProgramDataVarActualWidget* ProgramDataVarSubWidget::actualPart() {
    buildContents();
    return m_actualWidget;
}

ProgramDataVarSubParaWidget* ProgramDataVarSubWidget::subParaPart() {
    buildContents();
    return m_subParaWidget;
}

QPushButton* ProgramDataVarSubWidget::backButton() {
    buildContents();
    return m_backButton;
}

QPushButton* ProgramDataVarSubWidget::affirmButton() {
    buildContents();
    return m_affirmButton;
}

QPushButton* ProgramDataVarSubWidget::cancelButton() {
    buildContents();
    return m_cancelButton;
}

QPushButton* ProgramDataVarSubWidget::recordButton() {
    buildContents();
    return m_recordButton;
}

QPushButton* ProgramDataVarSubWidget::clearButton() {
    buildContents();
    return m_clearButton;
}

void ProgramDataVarSubWidget::setCurrentPart(int index) {
    // An index without a managed part leaves the current part as it was.
    if (ProgramDataVarBaseWidget* part = managedAt(index)) {
        current_ = part;
    }
}

// The title comes in untranslated and is translated here, while the text must already be
// translated, since callers often fill in a variable name first. Without withCancel the text for
// the cancel button is empty.
void ProgramDataVarSubWidget::tell(int kind, const char* title, const QString& text, bool withCancel,
                                   std::function<void()> affirm) {
    TipWindow::getInstance()->addDialogItem(
        kind, tr0(title), text, std::move(affirm),
        withCancel ? tr0(QT_TRANSLATE_NOOP("QObject", "cancel")) : QString(),
        tr0(QT_TRANSLATE_NOOP("QObject", "affirm")));
}

// Loads a variable, or a new one of the given type, into all the parts. The flags and the type are
// set first because the title, the signal conversion and the record button depend on them. An
// empty or different name is possible on creation: the name shown is then a generated one, while
// m_varName keeps what was passed in.
void ProgramDataVarSubWidget::reloadWidget(const QString& type, const QString& name, const bool& isCreate) {
    buildContents();
    // Restricts the value field to numbers for types other than String, before the values are
    // loaded into it.
    m_initialWidget->valueWidget()->setNumberInput(type != QLatin1String("String"));

    m_isCreate = isCreate;
    m_varType = type;
    m_varName = name;
    setTitle(QString());

    ProgramDataModel* model = ProgramDataModel::getInstance();
    // The result decides what may be edited: 0 leaves the declaration and the values open, 1
    // closes both and hides the buttons, and other results leave the values open but lock the
    // declaration.
    m_isSystemVar = model->getVarNameKind(type, name);

    QString shownName = name;
    int attribute = 1;
    const QString zero = QStringLiteral("0");
    QStringList sizes{zero, zero, zero};
    QList<QVariant> values;
    if (isCreate) {
        // A type without a name prefix falls back to its own name, so getAutoName still has
        // something to build a name from.
        QString prefix = model->varUseTypeModel().getNamePrefix(type);
        if (prefix.isEmpty()) {
            LOG_ERROR("[ProgramDataVarSubWidget::reloadWidget] get default VarName fail, varType={}", type);
            prefix = type;
        }
        shownName = model->getAutoName(prefix);
        m_clearButton->hide();
    } else {
        QVariant value;
        // Fills the attribute, the sizes and the value of the stored variable, replacing the
        // defaults set above. Signal values are then turned into names, since the parts work with
        // the names.
        model->varExists(name, attribute, sizes, value);
        toDisplaySignalValue(value);
        values = value.toList();
        m_clearButton->show();
    }

    int dimCount = 0;
    // Counts the leading sizes in use and stops at the first that is not a number or is below 1.
    // Sizes "4", "2", "0" give 2 dimensions; "0", "0", "0", as for a new variable, give 0, a
    // variable that is not an array.
    while (dimCount < 3 && dimCount < sizes.size()) {
        bool ok = false;
        const int size = sizes.at(dimCount).toInt(&ok);
        if (!ok || size < 1) {
            break;
        }
        ++dimCount;
    }

    updateRecordButton(subParaShown());

    m_statementWidget->setVarInfo(type, shownName, attribute, dimCount, sizes, isCreate);
    m_initialWidget->setVarInfo(type, shownName, attribute, dimCount, sizes, values, isCreate);
    // The online part gets the shape but no values: those read above are the stored initial ones
    // and would be wrong as the controller's.
    m_actualWidget->setVarInfo(type, shownName, attribute, dimCount, sizes, {});

    m_statementWidget->setEditable(m_isSystemVar == 0);
    m_initialWidget->setEditable(m_isSystemVar != 1);
    m_actualWidget->setEditable(m_isSystemVar != 1);
    m_subParaWidget->setEditable(m_isSystemVar != 1);

    // Hides the buttons for a variable that may not be changed. The other branch brings back just
    // cancel and affirm, because the clear and record buttons were already decided above for this
    // variable.
    if (m_isSystemVar == 1) {
        m_cancelButton->hide();
        m_affirmButton->hide();
        m_recordButton->hide();
        m_clearButton->hide();
    } else {
        m_cancelButton->show();
        m_affirmButton->show();
    }

    // Comes after the parts are loaded and made editable, because it narrows those settings by the
    // robot's mode and resets pending edits. It also closes an element page left open from the
    // previous variable.
    updateWidgetEnable();

    // A new variable starts at its declaration, an existing one at its initial value. Starting an
    // existing one at tab 0 would bring up the notice about changed dimensions straight away.
    m_tabGroup->clickButton(isCreate ? 0 : 1);
}

// Applies the current mode to the page. It runs on every load, each time the page is shown and
// when the robot's mode or move thread changes, and in these cases edits that were not affirmed
// are dropped.
void ProgramDataVarSubWidget::updateWidgetEnable() {
    bool enabled = true;
    m_programRunState = false;
    m_robotMode = RbParaModel::getInstance()->robotMode();
    m_varInRunningThread = false;
    if (m_programRunState || m_robotMode == 2 || m_isSystemVar == 1) {
        LOG_DEBUG(
            "[ProgramDataVarSubWidget::updateWidgetEnable] m_programRunState = {};m_robotMode = {}; "
            "m_varInRunningThread = {}; m_isSystemVar = {}",
            m_programRunState, m_robotMode, m_varInRunningThread, m_isSystemVar);
        enabled = false;
        // A variable that does not exist yet has nothing to look at, so the page is left instead
        // of being shown locked. The return skips the rest, and the buttons keep their state.
        if (m_isCreate) {
            emit backWidget();
            return;
        }
    }
    m_affirmButton->setEnabled(enabled);
    m_cancelButton->setEnabled(enabled);
    m_recordButton->setEnabled(enabled);
    m_clearButton->setEnabled(enabled);
    // Runs onCancelClicked as if the button had been tapped, which also works while the button is
    // disabled. The parts drop their edits before they are made editable or locked below.
    emit m_cancelButton->clicked(false);
    // The declaration needs kind 0 in addition. Without this test, reloadWidget's lock on the
    // declaration would be lifted again here.
    m_statementWidget->setEditable(enabled && m_isSystemVar == 0);
    m_initialWidget->setEditable(enabled);
    m_actualWidget->setEditable(enabled);
    // Done last: an open element was taken from values that have just been reset, so the page
    // returns to the tabs.
    if (subParaShown()) {
        goBack();
    }
}

void ProgramDataVarSubWidget::switchTab(int index) {
    // Warns before the declaration of an existing variable is edited. The notice has no callback,
    // so the tab changes whatever the operator does with it.
    if (index == 0 && !m_isCreate) {
        tell(3, QT_TRANSLATE_NOOP("QObject", "Statement"),
             tr0(QT_TRANSLATE_NOOP("QObject",
                                   "Modifying the array dimension/size will delete its initial value and "
                                   "regenerate the variable.")),
             false);
    }
    m_partStack->setCurrentIndex(index);
    // Keeps the current part in step with the visible tab, since clear decides by it what to
    // reset.
    if (index >= 0 && index < managedCount()) {
        setCurrentPart(index);
    }
}

void ProgramDataVarSubWidget::openInitialSubPara(int index, QStringList dim, DimensionLineedit* lineEdit,
                                                 bool isEditable) {
    openSubPara(m_initialWidget, false, index, dim, lineEdit, isEditable);
}

void ProgramDataVarSubWidget::openActualSubPara(int index, QStringList dim, DimensionLineedit* lineEdit,
                                                bool isEditable) {
    openSubPara(m_actualWidget, true, index, dim, lineEdit, isEditable);
}

// Opens one element on the second page, for the initial value and the online value alike. The
// value comes from the tapped field rather than from the model. setOnlineMode goes before
// loadSubPara, because a change of mode drops the edits and would otherwise hit the element just
// loaded.
void ProgramDataVarSubWidget::openSubPara(ProgramDataVarBaseWidget* from, bool online, int index,
                                          const QStringList& dim, DimensionLineedit* lineEdit,
                                          bool isEditable) {
    if (lineEdit == nullptr) {
        return;
    }
    updateRecordButton(true);
    const QString title = from->getVarName() + lineEdit->getLabelText();
    m_subParaWidget->setOnlineMode(online);
    m_subParaWidget->loadSubPara(index, dim, m_varType, title, lineEdit->getValue(), isEditable);
    // The icon is set here even when a host has hidden it, because the element page needs a way
    // back to the tabs. goBack restores the host's choice for both the icon and the button.
    m_backButton->setIcon(QIcon(QString::fromLatin1(kBackIcon)));
    if (!online) {
        m_backButton->show();
    }
    m_pageStack->setCurrentIndex(1);
    setTitle(tr0(online ? QT_TRANSLATE_NOOP("QObject", "Actual Value")
                        : QT_TRANSLATE_NOOP("QObject", "Initial Value")));
    setCurrentPart(SubParaPart);
}

void ProgramDataVarSubWidget::updateRecordButton(bool show) {
    // Recording is offered for Points that may be changed, on the element page of the initial
    // value. A Points element opened from tab 1 shows the button; the same element opened from tab
    // 2 does not, as that tab holds the online value.
    const bool hidden = m_varType != QLatin1String("Points") || m_isSystemVar == 1 || !show ||
                        m_tabGroup->currentIndex() == 2;
    m_recordButton->setVisible(!hidden);
}

// Goes back by one level. From the element page it returns to the tabs and makes the part of the
// selected tab current again; from the tabs it asks the host to leave the page, unless the back
// icon is hidden.
void ProgramDataVarSubWidget::goBack() {
    m_recordButton->hide();
    if (subParaShown()) {
        setBackIcon(!m_backIconHidden);
        setTitle(QString());
        m_backButton->setVisible(!m_backButtonHidden);
        m_pageStack->setCurrentIndex(0);
        setCurrentPart(m_tabGroup->currentIndex());
        return;
    }
    if (!m_backIconHidden) {
        emit backWidget();
    }
}

void ProgramDataVarSubWidget::setTitle(const QString& part) {
    const QString title = tr0(m_isCreate ? QT_TRANSLATE_NOOP("QObject", "Create Var")
                                         : QT_TRANSLATE_NOOP("QObject", "Edit Var"));
    // The wording follows m_isCreate, so that flag must be up to date before the title is set. An
    // empty part gives the bare title.
    m_backButton->setText(part.isEmpty() ? title : withCaption(title, part));
}

void ProgramDataVarSubWidget::setBackIcon(bool show) {
    m_backButton->setIcon(show ? QIcon(QString::fromLatin1(kBackIcon)) : QIcon());
}

void ProgramDataVarSubWidget::setBackIconHidden(const bool& hidden) {
    // Remembered even before the build, when there is no button to change; buildContents applies
    // it later. While it is set, goBack does not leave the page from the tabs.
    m_backIconHidden = hidden;
    if (m_built) {
        setBackIcon(!hidden);
    }
}

void ProgramDataVarSubWidget::setBackButtonHidden(const bool& hidden) {
    m_backButtonHidden = hidden;
    if (m_built) {
        m_backButton->setVisible(!hidden);
    }
}

void ProgramDataVarSubWidget::setAddOrderMode(bool on) {
    // Changes what apply does after creating a variable: it reports the new name to the host and
    // leaves the page instead of showing the success notice.
    m_addOrderMode = on;
}

void ProgramDataVarSubWidget::onAffirmClicked() {
    if (m_isSystemVar == 1) {
        return;
    }
    // The tab stack is asked, not the current part. It keeps its tab while an element page is
    // open, so an element opened from the online value still goes to the controller.
    if (m_partStack->currentWidget() == m_actualWidget) {
        changeOnlineValue();
    } else {
        apply();
    }
}

void ProgramDataVarSubWidget::onCancelClicked() {
    if (m_isSystemVar == 1) {
        return;
    }
    for (ProgramDataVarBaseWidget* part : managedWidgets()) {
        part->cancelChange();
    }
}

void ProgramDataVarSubWidget::onVariableOperation(ProgramVariable operation, const QString&,
                                                  const QString& name) {
    // Cuts an element's index off the name, so "P[2]" reloads the variable "P". A name without a
    // bracket stays as it is.
    const QString base = name.section(QLatin1Char('['), 0, 0);
    if (operation == ProgramVariable_Delete) {
        emit backWidget();
    } else if (operation == ProgramVariable_Change && !isPageHidden()) {
        reloadWidget(m_varType, base, false);
    }
}

void ProgramDataVarSubWidget::showEvent(QShowEvent* event) {
    buildContents();
    MurakBackLoadWidget::showEvent(event);
    // The mode is not followed while the page is hidden, so it has to be read again on each show.
    updateWidgetEnable();
    RbParaModel* rb = RbParaModel::getInstance();
    // The handle keeps a further show event from connecting a second time, which would run the
    // update twice per change. The same holds for the two connections below.
    if (!moveThreadConnection_) {
        moveThreadConnection_ = connect(rb, &RbParaModel::changeRobotMoveThread, this, [this](bool) {
            m_programRunState = false;
            updateWidgetEnable();
        });
    }
    if (!modeConnection_) {
        modeConnection_ = connect(rb, &RbParaModel::changeRobotMode, this, [this](RobotMode mode) {
            m_robotMode = static_cast<int>(mode);
            updateWidgetEnable();
        });
    }
    if (!threadStateConnection_) {
        threadStateConnection_ = connect(rb, &RbParaModel::threadRunStateChanged, this,
                                         [this](ThreadRunStates) { m_varInRunningThread = false; });
    }
}

void ProgramDataVarSubWidget::hideEvent(QHideEvent* event) {
    MurakBackLoadWidget::hideEvent(event);
    // A hidden page stops reacting to the robot. The handles are emptied so that the next
    // showEvent connects again.
    disconnect(moveThreadConnection_);
    disconnect(modeConnection_);
    disconnect(threadStateConnection_);
    moveThreadConnection_ = {};
    modeConnection_ = {};
    threadStateConnection_ = {};
}

// ---- Writes ----

bool ProgramDataVarSubWidget::isSignalVar() const {
    return vartypekinds::isSignalType(m_varType);
}

// Turns stored signal numbers into the names shown to the operator. The result is one element that
// holds the names, which is the shape toStoredSignalValue and writeOnlineValue expect. Other types
// and values that are not lists pass unchanged.
void ProgramDataVarSubWidget::toDisplaySignalValue(QVariant& value) {
    if (!isSignalVar() || (value.type() != QVariant::List && value.type() != QVariant::StringList)) {
        return;
    }
    QStringList names;
    for (const QStringList& element : elementTexts(value)) {
        for (const QString& item : element) {
            names << ProgramDataModel::signalNameOf(m_varType, item);
        }
    }
    value = QVariantList{QVariant(names)};
}

// The way back from toDisplaySignalValue: the names of all elements go into one list of numbers,
// wrapped as a single element. An empty value still gives one element, an empty list.
QVariant ProgramDataVarSubWidget::toStoredSignalValue(const QVariant& value) const {
    QStringList numbers;
    for (const QStringList& element : elementTexts(value)) {
        for (const QString& item : element) {
            numbers << ProgramDataModel::signalNumberOf(item);
        }
    }
    return QVariantList{QVariant(numbers)};
}

// Puts the open element into its place in the whole value. With index 1 and a list of three, the
// second entry is replaced and the others stay. On success the element page closes, so callers
// come here with subParaShown tested first; on failure value is untouched, the page stays open and
// the operator is told.
bool ProgramDataVarSubWidget::mergeSubParaValue(QVariant& value, bool creating) {
    QVariantList list = value.toList();
    const QVariant element = m_subParaWidget->getValue();
    const int index = m_subParaWidget->subParaIndex();
    // An element whose value built no fields (a damaged one) would be replaced by nothing.
    if (index >= 0 && index < list.size() && m_subParaWidget->fieldCount() > 0) {
        list[index] = element;
        value = list;
        goBack();
        return true;
    }
    if (creating) {
        LOG_ERROR("[ProgramDataVarSubWidget::apply] Create Var, InitValue's Size={} <= subParaIndex={}",
                  list.size(), index);
        tell(5, QT_TRANSLATE_NOOP("QObject", "Create Var"),
             tr0(QT_TRANSLATE_NOOP("QObject", "Create var fail, initValue's size invalid")), true);
    } else {
        LOG_ERROR("[ProgramDataVarSubWidget::apply] Edit Var, InitValue's Size={} <= subParaIndex={}",
                  list.size(), index);
        tell(5, QT_TRANSLATE_NOOP("QObject", "Edit Var"),
             tr0(QT_TRANSLATE_NOOP("QObject", "Edit var fail, initValue's size invalid")), true);
    }
    return false;
}

// Writes the declaration and initial value into the program. The order is: check the declaration,
// merge an open element, compare the shape with the values, convert signals, then write. A failure
// up to there returns with nothing written.
void ProgramDataVarSubWidget::apply() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const bool creating = m_isCreate;
    const char* const title =
        creating ? QT_TRANSLATE_NOOP("QObject", "Create Var") : QT_TRANSLATE_NOOP("QObject", "Edit Var");
    const QString lastName = m_statementWidget->varName();
    const QVariantList declaration = m_statementWidget->getValue().toList();
    // The statement part delivers exactly five entries: type, name, attribute, number of
    // dimensions and sizes. The fixed positions read below depend on it.
    if (declaration.size() != 5) {
        if (creating) {
            LOG_ERROR("[ProgramDataVarSubWidget::apply] Create Var, ListSize={} != 5", declaration.size());
            tell(5, title,
                 tr0(QT_TRANSLATE_NOOP("QObject", "Create var fail, statement data's size invalid")), true);
        } else {
            LOG_ERROR("[ProgramDataVarSubWidget::apply] Edit Var, ListSize={} != 5", declaration.size());
            tell(5, title, tr0(QT_TRANSLATE_NOOP("QObject", "Edit var fail, statement data's size invalid")),
                 true);
        }
        return;
    }
    const QString type = declaration.at(0).toString();
    const QString name = declaration.at(1).toString();
    const int attribute = declaration.at(2).toInt();
    const int dimCount = declaration.at(3).toInt();
    const QStringList sizes = declaration.at(4).toStringList();
    QVariant value = m_initialWidget->getValue();
    if (subParaShown() && !mergeSubParaValue(value, creating)) {
        return;
    }
    // The declaration's shape and the values must agree, or the file would hold a shape whose
    // elements it has not.
    const int elements = declaredElements(dimCount, sizes);
    if (elements != value.toList().size()) {
        LOG_ERROR("[ProgramDataVarSubWidget::apply] {} Var, declared elements={} != values={}",
                  creating ? "Create" : "Edit", elements, value.toList().size());
        tell(5, title,
             tr0(creating ? QT_TRANSLATE_NOOP("QObject", "Create var fail, initValue's size invalid")
                          : QT_TRANSLATE_NOOP("QObject", "Edit var fail, initValue's size invalid")),
             true);
        return;
    }
    // Kept from before the conversion, because the parts are reloaded after the write and show
    // signal names, not the stored numbers.
    const QVariant shown = value;
    if (isSignalVar()) {
        value = toStoredSignalValue(value);
    }

    if (creating) {
        if (!model->insertVariable(type, name, attribute, sizes, value, true)) {
            LOG_ERROR("[ProgramDataVarStatementWidget::apply] Create Var={} Fail", name);
            // The general message appears only when no dialog is open, so it does not cover a more
            // precise one that is already there.
            if (TipWindow::getInstance()->dialogCount() == 0) {
                tell(5, title, tr0(QT_TRANSLATE_NOOP("QObject", "Create var fail, write to file fail")),
                     true);
            }
            return;
        }
        const QList<QVariant> shownList = shown.toList();
        m_statementWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
        m_initialWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
        m_subParaWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
        if (m_addOrderMode) {
            emit addOrder_addVariable(name);
            emit backWidget();
        } else {
            tell(3, QT_TRANSLATE_NOOP("QObject", "Add Var"),
                 tr0(QT_TRANSLATE_NOOP("QObject", "Add var success")), false);
        }
        // From here on the variable exists, so the next affirm takes the edit path instead of
        // inserting it a second time.
        m_isCreate = false;
        m_varName = name;
        return;
    }

    const bool rename = name != lastName;
    if (rename) {
        // A new name is checked before anything is written, so a refused name leaves the program
        // as it was.
        if (model->checkName(name, true) != ResultCode::Success) {
            LOG_ERROR("[ProgramDataVarStatementWidget::apply] Edit Var={} Fail", name);
            tell(5, title, tr0(QT_TRANSLATE_NOOP("QObject", "Edit var fail, write to file fail")), true);
            return;
        }
    }
    // A rename writes the new name first: a refused write leaves the old variable as it was.
    if (!model->insertVariable(type, name, attribute, sizes, value, rename)) {
        LOG_ERROR("[ProgramDataVarStatementWidget::apply] Edit Var={} Fail", name);
        if (TipWindow::getInstance()->dialogCount() == 0) {
            tell(5, title, tr0(QT_TRANSLATE_NOOP("QObject", "Edit var fail, write to file fail")), true);
        }
        return;
    }
    if (rename) {
        LOG_DEBUG("[ProgramDataVarSubWidget::apply] Change var name, delete last name, type={}, name={}.",
                  type, lastName);
        // The removal's notice leaves the page (backWidget) before the success notice.
        if (!model->delVariable(type, lastName, true)) {
            LOG_ERROR("[ProgramDataVarStatementWidget::apply] Delete Var LastName={} Fail", lastName);
            tell(5, title, tr0(QT_TRANSLATE_NOOP("QObject", "Edit var fail, delete last name fail")), true);
            return;
        }
        // Reached after both the write and the removal went through; with either of them refused,
        // m_varName keeps the old name.
        m_varName = name;
    }
    tell(3, title, tr0(QT_TRANSLATE_NOOP("QObject", "Edit var success")), false);
    const QList<QVariant> shownList = shown.toList();
    m_subParaWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
    m_statementWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
    m_initialWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
}

bool ProgramDataVarSubWidget::onlineWritable() {
    // Said rather than only logged: the operator confirmed a write that cannot happen.
    if (!ProgramDataModel::getInstance()->getProjectSynch()) {
        LOG_ERROR("[ProgramDataVarSubWidget::changeOnlineValue] Program asynchronous;");
        tell(4, QT_TRANSLATE_NOOP("QObject", "Edit Var"),
             tr0(QT_TRANSLATE_NOOP("QObject",
                                   "%1 was not written into the controller: the project is not synchronised "
                                   "with it. Download the project first."))
                 .arg(m_varName),
             false);
        return false;
    }
    if (m_isCreate) {
        LOG_ERROR(
            "[ProgramDataVarSubWidget::changeOnlineValue] m_isCreate = {}; Unable to modify online values;",
            m_isCreate);
        tell(4, QT_TRANSLATE_NOOP("QObject", "Edit Var"),
             tr0(QT_TRANSLATE_NOOP("QObject",
                                   "The variable is not created yet: it has no value in the controller to "
                                   "change.")),
             false);
        return false;
    }
    return true;
}

// Sends the edited online value to the controller. Whether a write is possible is tested before
// the merge, because a merge closes the element page, and the operator should keep the open
// element when the write cannot happen.
void ProgramDataVarSubWidget::changeOnlineValue() {
    QVariant value = m_actualWidget->getValue();
    if (!onlineWritable()) {
        return;
    }
    if (subParaShown() && !mergeSubParaValue(value, false)) {
        return;
    }
    writeOnlineValue(value, false);
}

// Writes online values, either just the changed elements or, with whole, the complete value. It
// returns true after a successful write, and the parts are then reloaded with what was written.
bool ProgramDataVarSubWidget::writeOnlineValue(QVariant value, bool whole) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (!onlineWritable()) {
        return false;
    }
    const QVariantList declaration = m_statementWidget->getValue().toList();
    if (declaration.size() < 5) {
        return false;
    }
    const QString type = declaration.at(0).toString();
    const QString name = declaration.at(1).toString();
    const int attribute = declaration.at(2).toInt();
    const int dimCount = declaration.at(3).toInt();
    const QStringList sizes = declaration.at(4).toStringList();
    const QVariant shown = value;
    // The elements the operator changed: what the fields hold now against what the controller
    // showed in them. An element left alone is not sent, so a value the controller changed since
    // the last refresh stays as the controller holds it.
    QList<int> changed;
    const QList<QStringList> now = elementTexts(value);
    const QList<QStringList> before = elementTexts(m_actualWidget->shownValue());
    for (int i = 0; i < now.size(); ++i) {
        // An element counts as changed when its texts differ or when nothing was shown for it
        // before. With "1", "2", "3" shown and "1", "7", "3" in the fields, changed holds just
        // index 1 and one element is sent. With whole, equal elements are taken too.
        if (whole || i >= before.size() || now.at(i) != before.at(i)) {
            changed << i;
        }
    }
    if (changed.isEmpty()) {
        LOG_INFO("[ProgramDataVarSubWidget::changeOnlineValue] Var={}: no element changed, nothing written",
                 name);
        tell(3, QT_TRANSLATE_NOOP("QObject", "Edit Var"),
             tr0(QT_TRANSLATE_NOOP("QObject", "No value of %1 was changed; nothing was written.")).arg(name),
             false);
        return false;
    }
    if (isSignalVar()) {
        value = toStoredSignalValue(value);
        // Its points are stored as one element of numbers.
        changed = {0};
    }
    const QList<QStringList> stored = elementTexts(value);
    bool written = false;
    int result = ResultCode::Success;
    if (whole) {
        written = model->changeOnlineValue(type, name, attribute, sizes, stored, &result);
    } else {
        // Keyed by the element's index, so the model knows where each value belongs although the
        // unchanged ones are left out.
        QMap<int, QStringList> elements;
        for (const int i : changed) {
            if (i < stored.size()) {
                elements.insert(i, stored.at(i));
            }
        }
        written = model->changeOnlineElements(type, name, elements, &result);
    }
    if (!written) {
        LOG_ERROR(
            "[ProgramDataVarSubWidget::changeOnlineValue] write Var={} into the controller fail, result={}",
            name, result);
        // A link that went, or was never there, is said as such: the controller refused nothing.
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        // Both the robot and its link can be missing, so each is tested before the connection
        // state is asked for.
        const bool connected = robot != nullptr && robot->link() != nullptr && robot->link()->IsConnected();
        const bool lost = LinkOutcomes::isLinkLoss(result, connected);
        tell(5, QT_TRANSLATE_NOOP("QObject", "Edit Var"),
             lost || result == ResultCode::LinkNotConnected
                 ? LinkOutcomes::notWrittenText(name, result, lost)
                 : tr0(QT_TRANSLATE_NOOP("QObject", "Edit var fail, write to controller fail")),
             true);
        return false;
    }
    // The reload uses the values as shown, so signal fields keep their names rather than the
    // stored numbers.
    const QList<QVariant> shownList = shown.toList();
    m_actualWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
    m_subParaWidget->loadVarInfo(type, name, attribute, dimCount, sizes, shownList);
    return true;
}

void ProgramDataVarSubWidget::askClear() {
    // The online value of an unsynchronised project cannot be written: said at once, not after
    // a question whose answer would do nothing.
    if (m_partStack->currentWidget() == m_actualWidget && !onlineWritable()) {
        return;
    }
    // The question carries a cancel button, and clear runs from the affirm callback alone.
    TipWindow::getInstance()->addDialogItem(
        4, tr0(QT_TRANSLATE_NOOP("QObject", "Wether to clear %1 ?")).arg(m_varName, 0),
        tr0(QT_TRANSLATE_NOOP(
            "QObject", "Variables will be written as default values.\nThis operation cannot be undone")),
        [this] { clear(); }, tr0(QT_TRANSLATE_NOOP("QObject", "cancel")),
        tr0(QT_TRANSLATE_NOOP("QObject", "affirm")));
}

// Resets to the type's default, in one of three ways: the open element, the whole initial value
// with its declaration part, or the whole online value. The first two end in the same write as an
// affirm, through apply or changeOnlineValue.
void ProgramDataVarSubWidget::clear() {
    if (m_isSystemVar == 1) {
        return;
    }
    // Two separate questions: the tab stack says whether the target is the controller, the current
    // part says whether a single element is open. An element can belong to either.
    const bool online = m_partStack->currentWidget() == m_actualWidget;
    const bool element = currentWidget() == m_subParaWidget;
    if (element) {
        m_subParaWidget->clear();
    } else if (!online) {
        m_statementWidget->clear();
        m_initialWidget->clear();
    }
    LOG_DEBUG("[ProgramDataVarSubWidget::clear] varname = {}", m_varName);
    if (!online) {
        // With an element open, apply merges the defaults from its fields, so the other elements
        // keep their values.
        apply();
        return;
    }
    if (element) {
        changeOnlineValue();
        return;
    }
    // On the online value every element takes the type's default; the shape stays.
    if (!onlineWritable()) {
        return;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QVariant defaultValue = model->getDefaultInitValue(m_varType);
    if (isSignalVar()) {
        // writeOnlineValue converts names to numbers for signal types, so the default has to be
        // given in the displayed form.
        defaultValue = ProgramDataModel::getSignalDisplayValue(m_varType, defaultValue);
    }
    // The count comes from the online part, so an array of 4 elements gets 4 copies of the default
    // and keeps its size.
    const int count = m_actualWidget->getValue().toList().size();
    QVariantList defaults;
    for (int i = 0; i < count; ++i) {
        defaults << defaultValue;
    }
    // Passing true skips the comparison, so elements whose fields already show the default are
    // sent as well.
    writeOnlineValue(defaults, true);
}

void ProgramDataVarSubWidget::askRecordPos() {
    if (m_varType != QLatin1String("Points")) {
        return;
    }
    const QString text =
        m_varName.isEmpty() ? tr0(QT_TRANSLATE_NOOP("QObject", "Make sure to record pos"))
                            : tr0(QT_TRANSLATE_NOOP("QObject", "Make sure to record pos:%1?")).arg(m_varName);
    TipWindow::getInstance()->addDialogItem(
        3, tr0(QT_TRANSLATE_NOOP("QObject", "Record Pos")), text, [this] { record(); },
        tr0(QT_TRANSLATE_NOOP("QObject", "cancel")), tr0(QT_TRANSLATE_NOOP("QObject", "affirm")));
}

// Puts the robot's present position into the fields of the open element. Nothing is stored by
// this; the operator still has to affirm the change.
void ProgramDataVarSubWidget::record() {
    if (m_varType != QLatin1String("Points")) {
        m_subParaWidget->setRecordValues({});
        return;
    }
    // Where the robot is when the operator affirms: a status read that begins after this tap.
    QPointer<ProgramDataVarSubWidget> self(this);
    // The answer comes through a callback, and the page may have been destroyed by then. The
    // guarded pointer is null in that case and the answer is dropped.
    ProgramDataModel::getInstance()->freshPointPos(
        MurakRobot::steadyMs(), [self](int ret, const QStringList& values) {
            if (self == nullptr) {
                return;
            }
            // After a failed read the fields are left alone, so an old or partial position does
            // not end up in the point.
            if (ret != ResultCode::Success) {
                LOG_ERROR("[ProgramDataVarSubWidget::record] read the robot's position fail, ret={}", ret);
                self->tell(5, QT_TRANSLATE_NOOP("QObject", "Record Pos"),
                           tr0(QT_TRANSLATE_NOOP("QObject", "%1 variable fail!"))
                               .arg(tr0(QT_TRANSLATE_NOOP("QObject", "Record"))),
                           true);
                return;
            }
            self->m_subParaWidget->setRecordValues(values);
            LOG_DEBUG("[ProgramDataVarSubWidget::record] t_values size = {}", values.size());
        });
}
