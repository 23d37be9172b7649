/*
 * Edits the branch structure of an If order: its Elseif and Else branches can be added or deleted,
 * and the result is emitted as one text. loadStruct fills two parallel lists, the entries of
 * structGroup_, which show a branch head with a placeholder body, and structTexts_, which keeps
 * the full branch texts. Selecting an entry runs entryClicked, which decides the actions on offer.
 * Each edit changes both lists and then selects the first entry again, which refreshes those
 * actions. applyStruct builds its output from structTexts_ alone, so an edit made only to the
 * entries would be lost.
 */
#include "pages/editor/orderstructcfgwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/orderstructbutton.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

const QString kEntryName = QStringLiteral("noBorderLanguage");
const QString kBodyPlaceholder = QStringLiteral("    <SMT>");

// Splits at blanks and line breaks and drops empty pieces, so the first word is the branch keyword
// even after leading blanks: "Else\n    <SMT>" gives "Else" and "<SMT>". Text made only of
// separators gives an empty list, which callers check before taking the first word.
QStringList words(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[ \n]"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// The closing line break matters: applyStruct joins the branches with nothing between them, so the
// next head would otherwise run on from this body.
QString newElseif() {
    return QStringLiteral("Elseif <EXP> Then\n") + kBodyPlaceholder + QLatin1Char('\n');
}

QString newElse() {
    return QStringLiteral("Else\n") + kBodyPlaceholder + QLatin1Char('\n');
}

}  // namespace

OrderStructCfgWidget::OrderStructCfgWidget(QWidget* parent)
    : QWidget(parent),
      mainLayout_(new QVBoxLayout(this)),
      entryLayout_(new QVBoxLayout),
      actionLayout_(new QHBoxLayout),
      structGroup_(new ButtonGroupVInOrder(this)) {
    initUI();
    connectSignals();
}

OrderStructCfgWidget::~OrderStructCfgWidget() {
    structTexts_.clear();
}

void OrderStructCfgWidget::initUI() {
    const QString action = QStringLiteral("rebooting");
    applyButton_ =
        createBaseButton(QStringLiteral(":/image/svg/code/affirm.svg"), qtr("Apply"), action, this);
    cancelButton_ =
        createBaseButton(QStringLiteral(":/image/svg/code/back_murak.svg"), qtr("Cancel"), action, this);
    deleteElseButton_ =
        createBaseButton(QStringLiteral(":/image/svg/code/delete.svg"), qtr("Delete Else"), action, this);
    elseButton_ =
        createBaseButton(QStringLiteral(":/image/svg/code/delete.svg"), qtr("Add Else"), action, this);
    addElseifButton_ =
        createBaseButton(QStringLiteral(":/image/svg/code/creation.svg"), qtr("Add Elseif"), action, this);

    // Every selection, also of the entry already chosen, refreshes the actions.
    structGroup_->setRepetition(true);
    auto* holder = new QWidget(this);
    // entryLayout_ was created without a parent; the holder takes ownership of it here.
    holder->setLayout(entryLayout_);
    entryLayout_->setContentsMargins(0, 0, 0, 0);
    entryLayout_->setSpacing(0);
    entryLayout_->addWidget(structGroup_);
    mainLayout_->addWidget(createVScrollArea(holder, this, true, QStringLiteral("ScrollArea")));

    endifButton_ = new OrderStructButton(QStringLiteral("Endif"), kEntryName, this);
    endifButton_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    endifButton_->setFixedHeight(50);
    // Endif is a fixed last row outside structGroup_, so it can be neither selected nor deleted;
    // applyStruct adds its text separately.
    endifButton_->setEnabled(false);
    mainLayout_->addWidget(endifButton_);

    actionLayout_->setContentsMargins(0, 0, 0, 0);
    actionLayout_->setSpacing(20);
    mainLayout_->addLayout(actionLayout_);
    actionLayout_->addStretch(1);
    actionLayout_->addWidget(deleteElseButton_);
    actionLayout_->addStretch(1);
    actionLayout_->addWidget(elseButton_);
    actionLayout_->addWidget(addElseifButton_);
    actionLayout_->addWidget(cancelButton_);
    actionLayout_->addWidget(applyButton_);
    // Both stay hidden until an entry is selected, because their meaning depends on that entry.
    deleteElseButton_->hide();
    elseButton_->hide();
}

void OrderStructCfgWidget::connectSignals() {
    connect(cancelButton_, &QPushButton::clicked, this, [this] { emit cancel(); });
    connect(applyButton_, &QPushButton::clicked, this, &OrderStructCfgWidget::applyStruct);
    // A direct connection runs entryClicked inside the emit, so the actions are up to date before
    // control returns to the group.
    connect(structGroup_, &ButtonGroup::buttonGroup, this, &OrderStructCfgWidget::entryClicked,
            Qt::DirectConnection);
    connect(deleteElseButton_, &QPushButton::clicked, this, &OrderStructCfgWidget::deleteElse);
    // One button serves two actions, and elseButtonMode_ is read at the tap: 0 adds an Else, 1
    // deletes the selected Elseif. Code that changes the button's label has to change the mode
    // with it.
    connect(elseButton_, &QPushButton::clicked, this, [this] {
        if (elseButtonMode_ == 0) {
            addElse();
        } else {
            deleteElseif();
        }
    });
    connect(addElseifButton_, &QPushButton::clicked, this, &OrderStructCfgWidget::addElseif);
}

// Gives the entries in display order as they are labelled, with the placeholder in place of the
// real instructions.
QStringList OrderStructCfgWidget::entryTexts() const {
    QStringList texts;
    for (BaseButton* entry : structGroup_->order()) {
        texts << entry->getText();
    }
    return texts;
}

void OrderStructCfgWidget::loadStruct(const QString& orderName, const QStringList& branchTexts) {
    structGroup_->removeAllButtons(structGroup_->getLayout());
    structGroup_->clearOrder();
    orderName_ = orderName;
    structTexts_ = branchTexts;
    for (const QString& branch : branchTexts) {
        // Only the first line goes into the entry: a branch "Else\n    A\n    B\n" is shown as
        // "Else\n    <SMT>", while structTexts_ keeps both instructions for applyStruct and for
        // the question before a deletion.
        const QString head = branch.section(QLatin1Char('\n'), 0, 0);
        structGroup_->addOrderStructButton(kEntryName, head + QLatin1Char('\n') + kBodyPlaceholder, -1);
    }
    selectFirstEntry();
}

// Translates display position 0 into the managed index that clickButton expects, or passes -1 when
// there is no entry. Edits end here, so the next action starts from the first entry and not from
// an index that the edit may have shifted.
void OrderStructCfgWidget::selectFirstEntry() {
    BaseButton* first = structGroup_->order().empty() ? nullptr : structGroup_->getButtonInOrder(0);
    structGroup_->clickButton(first == nullptr ? -1 : structGroup_->managedIndex(first));
}

void OrderStructCfgWidget::entryClicked(int index) {
    BaseButton* entry = structGroup_->managedAt(index);
    if (entry == nullptr) {
        LOG_ERROR("[OrderStructCfgWidget::connectSignals] Not Find Button, Index={}", index);
        return;
    }
    const QString text = entry->getText();
    const QStringList parts = words(text);
    const bool lastIsElse = checkLastIsElse() != -1;
    if (parts.isEmpty()) {
        LOG_ERROR("[OrderStructCfgWidget::connectSignals] Split ButtonText Fail, ButtonText={}", text);
        return;
    }
    // The keyword alone picks the actions. The comparison is exact and case-sensitive; an unknown
    // keyword is logged and leaves the buttons as they were.
    const QString& head = parts.first();
    if (head == QLatin1String("If")) {
        showIfActions(lastIsElse);
    } else if (head == QLatin1String("Elseif")) {
        addElseifButton_->setButtonText(qtr("Add Elseif"));
        deleteElseButton_->hide();
        elseButton_->show();
        elseButton_->setButtonText(qtr("Delete Elseif"));
        elseButtonMode_ = 1;
    } else if (head == QLatin1String("Else")) {
        addElseifButton_->setButtonText(qtr("Add Elseif"));
        elseButton_->hide();
        deleteElseButton_->show();
        deleteElseButton_->setButtonText(qtr("Delete Else"));
    } else {
        LOG_ERROR("[OrderStructCfgWidget::connectSignals] Order Is Invalid, Order={}", head);
    }
}

// An If entry offers no deletion, and it offers Add Else only while the last entry is not an Else.
// addElse does not check this itself, so hiding the button here is what keeps a second Else out.
void OrderStructCfgWidget::showIfActions(bool lastIsElse) {
    addElseifButton_->setButtonText(qtr("Add Elseif"));
    deleteElseButton_->hide();
    if (lastIsElse) {
        elseButton_->hide();
    } else {
        elseButton_->show();
        elseButton_->setButtonText(qtr("Add Else"));
        elseButtonMode_ = 0;
    }
}

// Returns the display position of a closing Else, or -1 if there is none: If, Elseif, Else gives
// 2. A single entry never counts as one, since an Else needs a branch before it.
int OrderStructCfgWidget::checkLastIsElse() {
    const int count = static_cast<int>(structGroup_->order().size());
    if (count < 2) {
        return -1;
    }
    BaseButton* last = structGroup_->getButtonInOrder(count - 1);
    if (last == nullptr) {
        LOG_ERROR("[OrderStructCfgWidget::checkLastIsElse] Not Find LastButton, Index={}", count - 1);
        return -1;
    }
    const QStringList parts = words(last->getText());
    if (parts.isEmpty()) {
        LOG_ERROR("[OrderStructCfgWidget::checkLastIsElse] Split LastButtonText Fail, LastButtonText={}",
                  last->getText());
        return -1;
    }
    return parts.first() == QLatin1String("Else") ? count - 1 : -1;
}

void OrderStructCfgWidget::addElseif() {
    const int elseAt = checkLastIsElse();
    const QString branch = newElseif();
    if (elseAt == -1) {
        structGroup_->addOrderStructButton(kEntryName, branch, -1);
        structTexts_.append(branch);
    } else {
        structGroup_->addOrderStructButton(kEntryName, branch, elseAt);
        // Else has to stay last, so the new text goes just before it: with If and Else the size is
        // 2 and the branch is inserted at 1, matching elseAt. The lower bound of 0 keeps the
        // position valid for an empty list.
        structTexts_.insert(std::max(0, structTexts_.size() - 1), branch);
    }
    selectFirstEntry();
}

void OrderStructCfgWidget::addElse() {
    const QString branch = newElse();
    structGroup_->addOrderStructButton(kEntryName, branch, -1);
    structTexts_.append(branch);
    addElseifButton_->setButtonText(qtr("Add Elseif"));
    deleteElseButton_->hide();
    elseButton_->hide();
    selectFirstEntry();
}

void OrderStructCfgWidget::deleteElse() {
    deleteBranch(true);
}

void OrderStructCfgWidget::deleteElseif() {
    deleteBranch(false);
}

// Deletes the selected entry; isElse only chooses the wording of the question. The group's current
// index is also used as the position in structTexts_, so both must refer to the same branch.
void OrderStructCfgWidget::deleteBranch(bool isElse) {
    const int index = structGroup_->currentIndex();
    if (index < 0 || index >= structTexts_.size()) {
        LOG_ERROR("[OrderStructCfgWidget::deleteElse] StructContetTexts' Size < CurIndex={}", index);
        return;
    }
    const QString branch = structTexts_.at(index);
    const QStringList lines = branch.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A branch holding nothing but the placeholder goes without a question: "Else\n    <SMT>\n"
    // splits into two lines, the last of which trims to "<SMT>". With a real instruction in the
    // body the user is asked first.
    if (lines.isEmpty() || (lines.size() <= 2 && lines.last().trimmed() == QLatin1String("<SMT>"))) {
        deleteItem(index);
        return;
    }
    // The answer may come after other edits: it deletes the entry it asked about, wherever it is then.
    QPointer<BaseButton> entry = structGroup_->managedAt(index);
    // The pointers become null when the page or the entry is destroyed, so an answer that arrives
    // after that does nothing.
    QPointer<OrderStructCfgWidget> self = this;
    const QString question =
        isElse
            ? qtr("Are you sure to delete the Else statement?\nThe following instructions will be lost:\n")
            : qtr("Are you sure to delete the Elseif statement?\nThe following instructions will be lost:\n");
    // The question lists the text after the head line, which is exactly what the deletion would
    // lose.
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr("Modify Order"), question + branch.section(QLatin1Char('\n'), 1),
        [self, entry] {
            if (!self.isNull() && !entry.isNull()) {
                self->deleteItem(self->structGroup_->managedIndex(entry.data()));
            }
        },
        qtr("cancel"), qtr("affirm"));
}

void OrderStructCfgWidget::deleteItem(int index) {
    // An entry goes only together with its text, so both lists stay in step.
    if (index < 0 || index >= structTexts_.size() || structGroup_->managedAt(index) == nullptr) {
        LOG_ERROR("[OrderStructCfgWidget::deleteItem] StructTexts' Size < Index={}", index);
        return;
    }
    // Hidden before the removal, because afterwards this index no longer leads to the entry.
    structGroup_->managedAt(index)->hide();
    structGroup_->removeButtonAt(index);
    structTexts_.removeAt(index);
    selectFirstEntry();
}

// Branches carry their own line breaks, so they are joined directly: "If a Then\n    X\n" and
// "Else\n    Y\n" become one text ending in "Endif", with no line break after it.
void OrderStructCfgWidget::applyStruct() {
    emit apply(structTexts_.join(QString()) + QStringLiteral("Endif"));
}
