/*
 * Edits one user key's assignment: its controls are filled from a stored record, read back into a
 * new record and handed to ProgramDataModel to be saved. The type chosen decides what the object
 * box offers, so a record is shown in the order type, object choices, object. The rows share one
 * static list of Bool variable names, which has to be refreshed before a row fills its object box
 * from it. The controls may differ from the stored record until apply saves them, and a stored
 * object that no longer exists is kept and shown as missing.
 */
#include "pages/operation/customizekeywidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/mylineedit.h"

// Shared by the rows and empty until refreshBoolNames runs; the page calls that before it makes
// the first row, otherwise a Bool key would find no choices and show its object as missing.
QStringList CustomizeKeyWidget::boolNames_;

// The position of a text in types_, modes_ and funcs_ is the number saved in the record, so
// reordering or inserting entries changes what saved keys mean. The types_ order must also agree
// with the CustomizeKeyInfo values that updateObjectChoices switches on.
CustomizeKeyWidget::CustomizeKeyWidget(const CustomizeKeyInfo& record, QWidget* parent)
    : HBoxLayoutWidget(parent),
      types_{tr("empty"), QStringLiteral("Bool"), tr("output"), tr("system")},
      modes_{tr("no"), tr("yes")},
      funcs_{tr("set ") + QStringLiteral("true"), tr("set ") + QStringLiteral("false"), tr("negation"),
             tr("Follow signal")},
      record_(record),
      // The key's own number, so that a page built again (a language reload) numbers 1 to 4.
      number_(record.index) {
    buildRow();
    // buildRow sets the type box without signals, so the object choices are filled by hand here,
    // and before showObject, which searches them.
    updateObjectChoices(typeBox_->currentText());
    showObject(record_.object);
    ProgramDataModel* model = ProgramDataModel::getInstance();
    connect(model, &ProgramDataModel::projectDown, this, &CustomizeKeyWidget::changeVariableBool);
    connect(model, &ProgramDataModel::projectLoad, this, &CustomizeKeyWidget::changeVariableBool);
}

CustomizeKeyWidget::~CustomizeKeyWidget() = default;

QString CustomizeKeyWidget::runPointerText() {
    return tr("The run pointer moves to the first line of min");
}

// Replaces the shared list but touches no box; a row takes the new names at its next
// updateObjectChoices or changeVariableBool.
void CustomizeKeyWidget::refreshBoolNames() {
    boolNames_ = ProgramDataModel::getInstance()->getVarNames(
        QStringLiteral("Bool"), ProgramDataModel::VarNamesScalars | ProgramDataModel::VarNamesNoPredefined);
}

// With four entries, a value of 3 selects the last, while 4 or -1 falls back to entry 0. Signals
// are blocked, so after changing the type box the caller must refresh the object choices itself.
void CustomizeKeyWidget::showEntry(DynamicComboBox* box, const QStringList& entries, int value) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(value >= 0 && value < entries.size() ? value : 0);
}

void CustomizeKeyWidget::buildRow() {
    auto* grid = new QGridLayout;
    grid_ = grid;
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Key 1 carries the column titles in grid row 0 and puts its controls in row 1; the other keys
    // use row 0. The titles start at column 1, so heads[0] stands over the note, and the name and
    // "reset" have none.
    if (number_ == 1) {
        const QString heads[] = {tr("note"), tr("type"), tr("autoMode"), tr("object"), tr("func")};
        for (int column = 1; column <= 5; ++column) {
            grid->addWidget(new QLabel(heads[column - 1], this), 0, column, Qt::AlignCenter);
        }
        row = 1;
    }
    nameLabel_ = new QLabel(record_.name, this);
    note_ = new MyLineEdit(this);
    note_->setObjectName(QStringLiteral("DynamicLineEdit"));
    note_->setText(record_.note);
    typeBox_ = new DynamicComboBox(types_, this);
    typeBox_->setObjectName(QStringLiteral("CustomizeKeyComboBoxtype"));
    modeBox_ = new DynamicComboBox(modes_, this);
    modeBox_->setObjectName(QStringLiteral("CustomizeKeyComboBoxmode"));
    funcBox_ = new DynamicComboBox(funcs_, this);
    funcBox_->setObjectName(QStringLiteral("CustomizeKeyComboBoxfunc"));
    objectBox_ = new DynamicComboBox(QStringList(), this);
    objectBox_->setObjectName(QStringLiteral("CustomizeKeyComboBoxobject"));
    showEntry(typeBox_, types_, record_.type);
    showEntry(modeBox_, modes_, record_.mode);
    showEntry(funcBox_, funcs_, record_.func);
    reset_ = new QPushButton(tr("reset"), this);
    reset_->setObjectName(QStringLiteral("dynamicAffirmSize"));
    reset_->setFixedSize(60, 32);
    // The order must follow the titles above: modeBox_ is at column 3 under "autoMode", objectBox_
    // at column 4 under "object".
    QWidget* cells[] = {nameLabel_, note_, typeBox_, modeBox_, objectBox_, funcBox_, reset_};
    for (int column = 0; column < 7; ++column) {
        grid->addWidget(cells[column], row, column, Qt::AlignCenter);
    }
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addLayout(grid);
    connect(typeBox_, &QComboBox::currentTextChanged, this, &CustomizeKeyWidget::updateObjectChoices);
    connect(reset_, &QPushButton::clicked, this, &CustomizeKeyWidget::resetControls);
}

// Works from the translated text, as the box's signal delivers it. A text that is not in types_
// gives -1 and lands in the default branch, which leaves the object box empty just as "empty"
// does.
void CustomizeKeyWidget::updateObjectChoices(const QString& typeText) {
    switch (types_.indexOf(typeText)) {
        case CustomizeKeyInfo::BoolVar:
            objectBox_->resetItems(boolNames_);
            break;
        case CustomizeKeyInfo::DigitalOutput:
            objectBox_->resetItems(ProgramDataModel::getInstance()->getVarNames(QStringLiteral("DO"), 0));
            break;
        case CustomizeKeyInfo::PointerToMain:
            objectBox_->setOnlyItem(runPointerText());
            break;
        default: {
            const QSignalBlocker blocker(objectBox_);
            objectBox_->clear();
            break;
        }
    }
}

// Changes the controls and nothing else: record_ stays, so a cancel still brings the stored
// assignment back, and nothing is saved before apply.
void CustomizeKeyWidget::resetControls() {
    note_->clear();
    for (DynamicComboBox* box : {typeBox_, modeBox_, funcBox_, objectBox_}) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
    }
    // The type box was reset with its signal blocked, so the choices of the former type have to be
    // removed here.
    updateObjectChoices(types_.value(0));
}

// Saves the record passed in, not what the controls hold, and leaves record_ alone. With restore
// false the controls keep what the operator entered.
bool CustomizeKeyWidget::restoreAndSave(const CustomizeKeyInfo& record, bool restore) {
    if (restore) {
        nameLabel_->setText(record.name);
        showEntry(funcBox_, funcs_, record.func);
        showEntry(modeBox_, modes_, record.mode);
        note_->setText(record.note);
        showEntry(typeBox_, types_, record.type);
        updateObjectChoices(typeBox_->currentText());
        showObject(record.object);
    }
    return ProgramDataModel::getInstance()->saveCustomizeKey(record);
}

// Reacts to bit 1 of the flags: 2 and 3 pass, 1 and 4 return at once.
void CustomizeKeyWidget::changeVariableBool(int flags) {
    if ((flags & 2) == 0) {
        return;
    }
    refreshBoolNames();
    if (typeBox_->currentIndex() == CustomizeKeyInfo::BoolVar) {
        LOG_DEBUG("[CustomizeKeyWidget::changeVariableBool] update Bool Var num;");
        // The operator's unconfirmed choice stays when it is still there, else the key's own.
        const QString shown = currentObject();
        // The refill discards the selection, which is why the shown object was read first. A
        // missing variable that exists again is found under its plain name and becomes an ordinary
        // choice.
        objectBox_->resetItems(boolNames_);
        showObject(boolNames_.contains(shown) ? shown : record_.object);
    }
}

QString CustomizeKeyWidget::missingObjectText(const QString& object) {
    return tr("%1 (missing)").arg(object);
}

void CustomizeKeyWidget::showObject(const QString& object) {
    const QSignalBlocker blocker(objectBox_);
    // Entries with user data are "missing" entries from an earlier call; they go first so that
    // they cannot pile up. Counting down keeps the indexes still to be visited valid after a
    // removal.
    for (int i = objectBox_->count() - 1; i >= 0; --i) {
        if (objectBox_->itemData(i, Qt::UserRole).isValid()) {
            objectBox_->removeItem(i);
        }
    }
    const int index = objectBox_->findText(object, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        objectBox_->setCurrentIndex(index);
        return;
    }
    // A variable or output that is gone stays the key's object, shown as missing, until the
    // operator picks another: an affirm of any key never re-points this one.
    const int type = types_.indexOf(typeBox_->currentText());
    if (!object.isEmpty() && (type == CustomizeKeyInfo::BoolVar || type == CustomizeKeyInfo::DigitalOutput)) {
        // The plain name travels as user data beside the displayed text, so "x (missing)" is never
        // what currentObject returns for it; it returns "x".
        objectBox_->addItem(missingObjectText(object), object);
        objectBox_->setItemData(objectBox_->count() - 1, missingObjectText(object), Qt::ToolTipRole);
        objectBox_->setCurrentIndex(objectBox_->count() - 1);
    }
}

QString CustomizeKeyWidget::currentObject() const {
    const QVariant missing = objectBox_->currentData(Qt::UserRole);
    return missing.isValid() ? missing.toString() : objectBox_->currentText();
}

// Turns each choice back into its list position, the reverse of showEntry: the second mode, "yes",
// becomes 1. A missing object is recorded under its stored name, so saving does not lose it.
CustomizeKeyInfo CustomizeKeyWidget::controlsRecord() const {
    CustomizeKeyInfo info;
    info.name = nameLabel_->text();
    info.index = number_;
    info.type = types_.indexOf(typeBox_->currentText());
    info.mode = modes_.indexOf(modeBox_->currentText());
    info.func = funcs_.indexOf(funcBox_->currentText());
    info.note = note_->text();
    info.object = currentObject();
    return info;
}

// record_ follows only after a successful save. After a failure the controls keep the rejected
// values, while storedRecord still answers the previous assignment for a later cancel.
bool CustomizeKeyWidget::apply() {
    const CustomizeKeyInfo info = controlsRecord();
    if (!ProgramDataModel::getInstance()->saveCustomizeKey(info)) {
        LOG_ERROR("[CustomizeKeyWidget::apply] Save it to json and refresh the interface faid;");
        return false;
    }
    record_ = info;
    return true;
}
