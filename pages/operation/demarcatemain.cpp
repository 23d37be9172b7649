/*
 * Switches between the calibration wizards and keeps one revise state in step with the current
 * wizard's table and the buttons. Choosing a kind opens the page at the same index and takes over
 * that wizard's editable state; the revise button, an affirmed change and a user login alter the
 * state afterwards. These paths meet in checkDemarcateMain, which applies the state and reports
 * whether the page can be operated. The top bar is built late, so code that may run before the
 * first show goes through ensureFrame or an accessor.
 */
#include "pages/operation/demarcatemain.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "pages/operation/basedemarcate.h"
#include "pages/operation/toolusertableview.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {
constexpr int kKindBoxWidth = 200;
// The position of "autoCali" in the kind box, and so also its page index in the stack; it must
// move with the list in buildFrame.
constexpr int kAutomaticWizard = 3;
}  // namespace

// Prepares just the layout and the two toggle texts; the kind box and the bar stay null until
// buildFrame. The base's button column is hidden because the kind box does the choosing here.
DemarcateMain::DemarcateMain(std::int32_t firstMenuID, QWidget* parent)
    : MiddleWidgetBase(firstMenuID, parent),
      menuLayout_(new QVBoxLayout(this)),
      openReviseText_(qtr(QT_TRANSLATE_NOOP("QObject", "open revise"))),
      closeReviseText_(qtr(QT_TRANSLATE_NOOP("QObject", "colse revise"))) {
    stackWidget()->setObjectName(QStringLiteral("SecondWidgetMain"));
    if (ButtonGroup_V* column = columnGroup()) {
        column->hide();
    }
    menuLayout_->setContentsMargins(6, 6, 6, 6);
}

// The list order must match the order of the wizard pages, since the chosen index is passed
// straight to openwidget. The kind box is made before createTopBar, which places it in the bar,
// and is connected last, when the buttons its slot uses exist.
void DemarcateMain::buildFrame() {
    caliKindBox_ = new DynamicComboBox(
        {qtr(QT_TRANSLATE_NOOP("QObject", "toolCali")), qtr(QT_TRANSLATE_NOOP("QObject", "extAxisCali")),
         qtr(QT_TRANSLATE_NOOP("QObject", "partCali")), qtr(QT_TRANSLATE_NOOP("QObject", "autoCali"))},
        this);
    caliKindBox_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    caliKindBox_->setFixedWidth(kKindBoxWidth);
    createTopBar();
    menuLayout_->addWidget(topBar_);
    menuLayout_->addWidget(stackWidget(), 1);
    connect(caliKindBox_, &QComboBox::currentTextChanged, this, &DemarcateMain::currentTextChanged);
}

// The accessors are const for callers, yet the first call may create widgets, hence the cast.
DynamicComboBox* DemarcateMain::caliKindBox() const {
    const_cast<DemarcateMain*>(this)->ensureFrame();
    return caliKindBox_;
}

QWidget* DemarcateMain::topBar() const {
    const_cast<DemarcateMain*>(this)->ensureFrame();
    return topBar_;
}

QWidget* DemarcateMain::buttonBox() const {
    const_cast<DemarcateMain*>(this)->ensureFrame();
    return buttonBox_;
}

QPushButton* DemarcateMain::reviseButton() const {
    const_cast<DemarcateMain*>(this)->ensureFrame();
    return reviseButton_;
}

QPushButton* DemarcateMain::affirmChangeButton() const {
    const_cast<DemarcateMain*>(this)->ensureFrame();
    return affirmChangeButton_;
}

QPushButton* DemarcateMain::demarcateButton() const {
    const_cast<DemarcateMain*>(this)->ensureFrame();
    return demarcateButton_;
}

// The kind box sits beside buttonBox_, not inside it, so hiding or disabling the buttons still
// lets the operator pick another wizard.
QWidget* DemarcateMain::createTopBar() {
    topBar_ = new QWidget(this);
    auto* row = new QHBoxLayout(topBar_);
    row->setContentsMargins(0, 0, 0, 0);
    buttonBox_ = new QWidget(topBar_);
    auto* buttons = new QHBoxLayout(buttonBox_);
    buttons->setContentsMargins(0, 0, 0, 0);
    reviseButton_ = createIconButton(buttonBox_, QStringLiteral(":/image/svg/demarcate/start_compile.svg"),
                                     openReviseText_, QStringLiteral("dynamicAffirm"));
    affirmChangeButton_ = createIconButton(buttonBox_, QStringLiteral(":/image/svg/dynamicAffirm.svg"),
                                           qtr("affirm change"), QStringLiteral("dynamicAffirm"));
    affirmChangeButton_->setEnabled(false);
    demarcateButton_ =
        createCancelButton(buttonBox_, QStringLiteral(":/image/svg/demarcate/demarcateFFF.svg"),
                           qtr(QT_TRANSLATE_NOOP("QObject", "demarcate")));
    buttons->addWidget(reviseButton_);
    buttons->addWidget(affirmChangeButton_);
    buttons->addWidget(demarcateButton_);
    row->addWidget(caliKindBox_);
    row->addStretch();
    row->addWidget(buttonBox_);
    connect(reviseButton_, &QPushButton::clicked, this, &DemarcateMain::reviseClicked);
    connect(affirmChangeButton_, &QPushButton::clicked, this, &DemarcateMain::dynamicAffirm);
    connect(demarcateButton_, &QPushButton::clicked, this, &DemarcateMain::demarcate);
    return topBar_;
}

// The base call comes first because the loop below walks the managed pages. Pages that are not a
// BaseDemarcate are skipped.
void DemarcateMain::loadSecondWidgets() {
    MiddleWidgetBase::loadSecondWidgets();
    for (int i = 0; i < managedCount(); ++i) {
        auto* wizard = qobject_cast<BaseDemarcate*>(managedAt(i));
        if (wizard == nullptr) {
            continue;
        }
        // Only a built wizard's table has rows to select.
        if (wizard->isBuilt()) {
            if (ToolUserTableView* table = wizard->paraTable()) {
                table->selectCell(0, 0);
            }
        }
        // Step 0 shows the bar, any other index hides it, which keeps the operator from switching
        // wizards in the middle of one. Calling topBar() instead of reading topBar_ builds the bar
        // if the signal comes before the first show.
        connect(wizard, &BaseDemarcate::changeCurWidbet, this,
                [this](int index) { topBar()->setVisible(index == 0); });
    }
    // A login signal closes an open revise state without calling refreshTable, so it does not
    // count as an affirm.
    connect(Controller::getInstance(), &Controller::update_user_login, this, [this](const QString&) {
        if (reviseOpen_) {
            reviseOpen_ = false;
            checkDemarcateMain();
        }
    });
}

// Callers use the result to enable buttonBox_ as a whole; the single buttons are set here.
bool DemarcateMain::checkDemarcateMain() {
    ensureFrame();
    BaseSecond* page = currentWidget();
    if (page == nullptr) {
        return false;
    }
    if (!page->isOperable()) {
        if (reviseOpen_) {
            reviseOpen_ = false;
            checkDemarcateMain();
        }
        return false;
    }
    if (auto* wizard = qobject_cast<BaseDemarcate*>(page)) {
        wizard->setTableEditable(reviseOpen_);
    } else {
        LOG_ERROR("[DemarcateMain::checkDemarcateMain] Serious error occurred in the menu result;");
    }
    // Affirming needs an open table and calibrating a closed one, so the two buttons are never
    // both enabled by this code.
    affirmChangeButton_->setEnabled(reviseOpen_);
    demarcateButton_->setEnabled(!reviseOpen_);
    reviseButton_->setText(reviseOpen_ ? closeReviseText_ : openReviseText_);
    return true;
}

// The index counts and the text is ignored. If wizard 0 is open for revising and wizard 1 is not,
// switching to 1 makes reviseOpen_ false.
void DemarcateMain::currentTextChanged(const QString&) {
    ensureFrame();
    const int index = caliKindBox_->currentIndex();
    buttonBox_->setVisible(index != kAutomaticWizard);
    openwidget(index);
    if (auto* wizard = qobject_cast<BaseDemarcate*>(currentWidget())) {
        // Read from the new wizard before the check; otherwise checkDemarcateMain would force the
        // previous wizard's state onto this table.
        reviseOpen_ = wizard->isTableEditable();
        buttonBox_->setEnabled(checkDemarcateMain());
    } else {
        LOG_ERROR("[DemarcateMain::currentTextChanged] Serious error occurred in the menu result;");
    }
}

// Closing the table this way skips refreshTable; that call belongs to dynamicAffirm.
void DemarcateMain::reviseClicked() {
    ensureFrame();
    reviseOpen_ = !reviseOpen_;
    checkDemarcateMain();
}

void DemarcateMain::dynamicAffirm() {
    auto* wizard = qobject_cast<BaseDemarcate*>(currentWidget());
    if (wizard == nullptr) {
        LOG_ERROR("[DemarcateMain::dynamicAffirm] Serious error occurred in the menu result;");
        return;
    }
    // Runs while the table is still editable. The affirm button is enabled only in the open state,
    // so the flip that follows closes it.
    wizard->refreshTable();
    reviseOpen_ = !reviseOpen_;
    checkDemarcateMain();
}

void DemarcateMain::demarcate() {
    auto* wizard = qobject_cast<BaseDemarcate*>(currentWidget());
    if (wizard == nullptr) {
        LOG_ERROR("[DemarcateMain::demarcate] Serious error occurred in the menu result;");
        return;
    }
    wizard->startCalibration();
}

// The base call comes first because buttonBox_ is used directly below and must exist by then. The
// check is repeated at each show, since status changes are not followed while the page is hidden.
void DemarcateMain::showEvent(QShowEvent* event) {
    MiddleWidgetBase::showEvent(event);
    buttonBox_->setEnabled(checkDemarcateMain());
    // Guards against a second connection if a show arrives without a hide in between.
    if (!linkConnection_) {
        linkConnection_ = connect(Controller::getInstance(), &Controller::update_network_status, this,
                                  [this] { buttonBox_->setEnabled(checkDemarcateMain()); });
    }
}

void DemarcateMain::hideEvent(QHideEvent* event) {
    disconnect(linkConnection_);
    // An empty handle tests false, so the next show connects again.
    linkConnection_ = QMetaObject::Connection();
    MiddleWidgetBase::hideEvent(event);
}
