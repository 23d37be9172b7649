/*
 * Turns clicks on a fixed list of buttons into edit signals and keeps track of which buttons may
 * be pressed. The table, the Button enum and the button group share one numbering, which every
 * enable call and the click handler rely on. Whether pasting is possible is remembered in
 * m_pasteEnabled apart from the buttons' look, so a lock can grey the paste buttons and a later
 * unlock bring them back. Clicks change the button states before they emit, which lets a directly
 * connected receiver adjust them afterwards.
 */
#include "pages/editor/editprogramwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/scrollareawidget.h"

namespace {

struct ButtonRow {
    const char* text;
    const char* icon;
};

// Row k describes the button with enum value k, so a new button needs its place in both. A row
// left out at the end would still compile and leave null texts.
constexpr ButtonRow kButtons[EditProgramWidget::ButtonCount] = {
    {QT_TRANSLATE_NOOP("QObject", "Cut"), ":/image/svg/code/EditProgram_Cut.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Copy"), ":/image/svg/code/EditProgram_Copy.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Paste Above"), ":/image/svg/code/EditProgram_Paste.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Paste Below"), ":/image/svg/code/EditProgram_Paste.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Note"), ":/image/svg/code/EditProgram_Note.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Delete"), ":/image/svg/code/EditProgram_Delete.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Change Order"), ":/image/svg/code/EditProgram_ChangeOrder.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Select Range"), ":/image/svg/code/EditProgram_SelectRange.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Revoke"), ":/image/svg/code/EditProgram_Revoke.svg"},
    {QT_TRANSLATE_NOOP("QObject", "Recovery"), ":/image/svg/code/EditProgram_CancelRevoke.svg"},
};

}  // namespace

EditProgramWidget::EditProgramWidget(QWidget* parent) : BaseOrderEditerItem(parent) {
    // The list goes into its scroll area before its buttons are made: a list moved in with its
    // buttons would be styled once more, every button of it.
    ScrollAreaWidget* area = createVScrollArea(QList<QWidget*>{}, contentWidget_);
    auto* holder = new QWidget(area->contentFrame());
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(buttonGroup_);
    holderLayout->addStretch();
    // The holder goes in at the top of the scroll area's layout, which the cast takes to be a box
    // layout.
    static_cast<QBoxLayout*>(area->contentLayout())->insertWidget(0, holder);
    m_buttonArea = area;
    buttonGroup_->setObjectName("SecondWidgetMain");
    buttonGroup_->getLayout()->setSpacing(20);
    buttonGroup_->getLayout()->setContentsMargins(0, 20, 0, 20);
    for (const ButtonRow& row : kButtons) {
        buttonGroup_->addUnderlineButton("general", row.icon, qtr(row.text));
    }
    // m_pasteEnabled is still false here, so this call already greys both paste buttons.
    resetButtons();
    setPasteEnabled(false);
    // Undo and redo wait for the editor to report something to undo or redo.
    setButtonsEnabled({Revoke, Recovery}, false);
    connect(buttonGroup_, &ButtonGroup::buttonGroup, this, &EditProgramWidget::buttonClicked);
}

EditProgramWidget::~EditProgramWidget() = default;

void EditProgramWidget::buildPanel(const QString& icon, const QString& title) {
    BaseOrderEditerItem::buildPanel(icon, title);
    auto* layout = new QVBoxLayout(contentWidget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_buttonArea);
}

void EditProgramWidget::showMainPage() {}

QWidget* EditProgramWidget::createSearchBar() {
    return nullptr;
}

void EditProgramWidget::setPasteValue(const QString& value) {
    m_pasteValue = value;
}

// Leading blanks are ignored: "  # x" is a comment row, while "x # y" and an empty row are not.
bool EditProgramWidget::isNotable(const QString& text) {
    return !text.trimmed().startsWith('#');
}

bool EditProgramWidget::setCurRowText(const QString& text) {
    m_curRowText = text;
    const bool notable = isNotable(text);
    buttonGroup_->setButtonText(Note, qtr(notable ? "Note" : "Note Off"));
    return notable;
}

void EditProgramWidget::setChangeOrderEnabled(bool enabled) {
    setButtonEnabled(ChangeOrder, enabled);
}

// Unlocking brings paste back only if something was cut or copied. Change Order and Select Range
// are not touched.
void EditProgramWidget::lockRowEdit(bool locked) {
    setButtonsEnabled({Cut, Copy, Note, Delete}, !locked);
    setButtonsEnabled({PasteAbove, PasteBelow}, !locked && m_pasteEnabled);
}

// Paste follows the lock the other way round than in lockRowEdit: true leaves it usable, false
// greys it. When both methods are called for a row, the later call decides.
void EditProgramWidget::lockRowEditKeepPaste(bool locked) {
    setButtonsEnabled({Cut, Copy, Note, Delete}, !locked);
    setButtonsEnabled({PasteAbove, PasteBelow}, locked && m_pasteEnabled);
}

void EditProgramWidget::setRowEnabled(bool noteEnabled) {
    setButtonsEnabled({Cut, Copy, Delete}, true);
    setButtonEnabled(Note, noteEnabled);
}

void EditProgramWidget::resetButtons() {
    m_selectRangeOn = false;
    setButtonsEnabled({Cut, Copy}, true);
    setButtonsEnabled({PasteAbove, PasteBelow}, m_pasteEnabled);
    setButtonsEnabled({Note, Delete, ChangeOrder, SelectRange}, true);
}

// An unchanged value returns early, so a second cut does not by itself re-enable paste buttons
// that a lock has greyed.
void EditProgramWidget::setPasteEnabled(bool enabled) {
    if (enabled == m_pasteEnabled) {
        return;
    }
    m_pasteEnabled = enabled;
    setButtonsEnabled({PasteAbove, PasteBelow}, enabled);
}

void EditProgramWidget::setButtonsEnabled(std::initializer_list<int> indexes, bool enabled) {
    for (int index : indexes) {
        setButtonEnabled(index, enabled);
    }
}

void EditProgramWidget::buttonClicked(int index) {
    switch (index) {
        case Cut:
            // The reset ends a range selection and comes before the signal. Paste is enabled after
            // it, when a directly connected receiver has had its chance to call setPasteValue.
            resetButtons();
            emit cutSelectedRow();
            setPasteEnabled(true);
            break;
        case Copy:
            resetButtons();
            emit copySelectedRow();
            setPasteEnabled(true);
            break;
        case PasteAbove:
        case PasteBelow:
            if (m_pasteEnabled) {
                emit pasteToSelectedRow(m_pasteValue, index == PasteAbove ? 0 : 2);
            }
            break;
        case Note:
            resetButtons();
            // True asks for the comment mark to be added, false for its removal, judged by the row
            // text last given to setCurRowText.
            emit noteSelectedRow(isNotable(m_curRowText));
            break;
        case Delete:
            resetButtons();
            emit deleteSelectedRow();
            break;
        case ChangeOrder:
            emit changeOrder();
            break;
        case SelectRange:
            // All eight buttons are greyed before the signal, this one included; setRowEnabled or
            // resetButtons turns them on again.
            m_selectRangeOn = true;
            setButtonsEnabled({Cut, Copy, PasteAbove, PasteBelow, Note, Delete, ChangeOrder, SelectRange},
                              false);
            emit openSelectRange();
            break;
        case Revoke:
            emit revokeModify();
            break;
        case Recovery:
            emit cancelRevokeModify();
            break;
        default:
            break;
    }
}
