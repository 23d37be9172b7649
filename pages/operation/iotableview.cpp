/*
 * Fills a table with signal rows, inputs first, keeps it in step with the program-data model and
 * sends the operator's forces, switch changes and notes to that model. Rows pass through
 * insertRowTexts, which counts inputs and outputs; those two counts tell the other methods which
 * signal a row holds. While shown, onTick redraws the values in view, and realTimeRedraw(true)
 * reloads every row. A force goes out from openItemEditor and comes back in onForceDone, with
 * forcing_ telling this table's forces from those of others.
 */
#include "pages/operation/iotableview.h"

#include <QBrush>
#include <QByteArray>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/tipwindow.h"

// Shared by the tables; shown_ in each one makes sure it is counted once and taken off once.
int IOTableView::shownTables_ = 0;

namespace {
// Not translated: openItemEditor reads a signal's state back from the cell text, and
// insertRowTexts takes no other value.
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

QString valueText(bool value) {
    return value ? kTrue : kFalse;
}
}  // namespace

IOTableView::IOTableView(int kind, QWidget* parent)
    : BaseTableView(new QStandardItemModel(parent), parent), signalModule_(kind) {
    setItemDelegate(new CustomDelegate(this));
    setIconSize(QSize(kKeyIconSize, kKeyIconSize));

    // Only a note cell opens an editor on its second tap.
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { setClickEdit(index.column() == NoteColumn); });
    // Writing the cut note back changes the cell again; writingNote_ keeps that second change from
    // reporting the note twice.
    connect(this, &BaseTableView::dataChanged, this, [this](int row, int column) {
        if (column == NoteColumn && !writingNote_) {
            dataChangedIRemarkFunc(row, signalName(row), itemText(row, NoteColumn));
        }
    });
    if (kind == ExtendedKind) {
        connect(RbParaModel::getInstance(), &RbParaModel::changeExtendedIO, this,
                [this](const QList<ExternIOData>& list, int) { changeExtendedIO(list); });
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    connect(model, &ProgramDataModel::forceUpdateIO, this, [this] { realTimeRedraw(true); });
    // The write goes to the link thread; its result comes back here, never waited for.
    connect(this, &IOTableView::changeIOValue, model, &ProgramDataModel::postIOForce);
    connect(model, &ProgramDataModel::ioForceDone, this, &IOTableView::onForceDone);
    connect(this, &IOTableView::changeIRemark, model, &ProgramDataModel::setIORemark);
    connect(this, &IOTableView::clickSimulatedSwitch, model, &ProgramDataModel::setIOSim);
}

// A table destroyed while shown no longer reaches its own hideEvent, so its share in the count is
// given back here. The model is touched only if it still exists.
IOTableView::~IOTableView() {
    if (shown_) {
        shown_ = false;
        if (--shownTables_ == 0 && ProgramDataModel::hasInstance()) {
            ProgramDataModel::getInstance()->setAutoSyncVar(false);
        }
    }
}

// Input 8 is "X10", output 15 is "Y17", and input 9 of module 2 is "X2_11".
QString IOTableView::signalText(bool input, int index, int module) {
    QString text(input ? QLatin1Char('X') : QLatin1Char('Y'));
    if (module > 0) {
        text += QString::number(module) + QLatin1Char('_');
    }
    return text + QString::number(index, 8);
}

QString IOTableView::signalName(int row) const {
    return itemText(row, NameColumn);
}

// Inputs fill the first rows and get their switches in the same order, so the row is also the
// index in widgets_. A system table adds no switches.
SwitchButton* IOTableView::switchOfRow(int row) const {
    return row < inSignalNum_ ? managedAt(row) : nullptr;
}

void IOTableView::lockFixedColumns() {
    for (int column : {NameColumn, ValueColumn, TypeColumn}) {
        setColumnEditable(column, false);
    }
    if (signalModule_ != SystemKind) {
        setColumnEditable(EmulateColumn, false);
        setColumnEnabled(EmulateColumn, false);
    }
}

// The counts are not set here but grow in insertRowTexts. On the panel the inputs take rows 0 to
// 13 and the outputs rows 14 to 29.
bool IOTableView::InitIOSignal() {
    switch (signalModule_) {
        case PanelKind:
            for (int i = 0; i < kPanelInputs; ++i) {
                setRowTexts(i, {signalText(true, i), kFalse, QString(), tr("DI")});
            }
            for (int j = 0; j < kPanelOutputs; ++j) {
                setRowTexts(kPanelInputs + j, {signalText(false, j), kFalse, QString(), tr("DO")});
            }
            lockFixedColumns();
            break;
        case ExtendedKind:
            changeExtendedIO(RbParaModel::getInstance()->readExtendedIO());
            break;
        case SystemKind:
            for (int k = 1; k <= kSystemInputs; ++k) {
                setRowTexts(k - 1, {QStringLiteral(":/image/svg/sysInput/sysInput%1.svg").arg(k), kFalse,
                                    QString(), tr("DI")});
            }
            lockFixedColumns();
            break;
        default:
            return false;
    }
    LOG_DEBUG("[IOTableView::InitIOSignal] inSignalNum_ = {}, outSignalNum_ = {}", inSignalNum_,
              outSignalNum_);
    return true;
}

void IOTableView::changeExtendedIO(const QList<ExternIOData>& list) {
    int inputs = 0;
    int outputs = 0;
    for (const ExternIOData& module : list) {
        inputs += module.inputs;
        outputs += module.outputs;
    }
    if (inputs == inSignalNum_ && outputs == outSignalNum_) {
        return;
    }
    // Rows, switches and counts are reset together: with outSignalNum_ left above 0 insertRowTexts
    // would refuse the new inputs, and old entries in widgets_ would shift the switches against
    // their rows.
    model_->removeRows(0, model_->rowCount());
    widgets_.clear();
    inSignalNum_ = 0;
    outSignalNum_ = 0;
    // Two passes, so that the inputs of all modules precede the outputs: two modules of 8 and 8
    // give inputs in rows 0 to 15 and outputs in 16 to 31.
    for (const ExternIOData& module : list) {
        for (int i = 0; i < module.inputs; ++i) {
            setRowTexts(rowCount(), {signalText(true, i, module.module), kFalse, QString(), tr("DI")});
        }
    }
    for (const ExternIOData& module : list) {
        for (int j = 0; j < module.outputs; ++j) {
            setRowTexts(rowCount(), {signalText(false, j, module.module), kFalse, QString(), tr("DO")});
        }
    }
    lockFixedColumns();
    realTimeRedraw(true);
    LOG_DEBUG("[IOTableView::changeExtendedIO] update;");
}

// A row is dropped, and not counted, if it has fewer than four texts, a value other than "true" or
// "false", or an unknown type. The type is compared in its translated form, as the builders pass
// it.
void IOTableView::insertRowTexts(int row, const QStringList& texts) {
    if (texts.size() < 4 || (texts[1] != kTrue && texts[1] != kFalse)) {
        return;
    }
    const bool input = texts[3] == tr("DI");
    if (!input && texts[3] != tr("DO")) {
        return;
    }
    // Every input row comes before every output row.
    if (input && outSignalNum_ != 0) {
        return;
    }
    if (input) {
        ++inSignalNum_;
    } else {
        ++outSignalNum_;
    }
    if (signalModule_ != SystemKind) {
        BaseTableView::insertRowTexts(row, texts);
        if (input) {
            addSwitch(rowCount() - 1);
        }
        return;
    }
    if (row < 0 || row > model_->rowCount()) {
        row = model_->rowCount();
    }
    QList<QStandardItem*> items;
    // The first text is the path of the key's picture. The name comes from the position, row 0
    // being TPDI1, and is what the model is asked for later.
    auto* name = new QStandardItem(QIcon(QPixmap(texts[0]).scaled(kKeyIconSize, kKeyIconSize)),
                                   QStringLiteral("TPDI%1").arg(row + 1));
    items << name;
    for (int i = 1; i < texts.size(); ++i) {
        items << new QStandardItem(texts[i]);
    }
    // setItemValue skips a cell without an item, so a short row is filled up.
    while (items.size() < model_->columnCount()) {
        items << new QStandardItem(QString());
    }
    for (QStandardItem* item : items) {
        item->setTextAlignment(Qt::AlignCenter);
    }
    model_->insertRow(row, items);
    setRowHeight(row, kRowHeight);
}

void IOTableView::addSwitch(int row) {
    auto* button = new SwitchButton();
    if (!setCellWidget(model_->index(row, EmulateColumn), button, 0, 0, 0, 0)) {
        // A button the table did not take has no owner, so it is deleted here.
        delete button;
        return;
    }
    // setEditable reaches only switches already in the list; one made later takes the state here.
    button->setEnabled(editable_);
    if (!isManaged(button)) {
        widgets_.push_back(button);
    }
    connect(button, &SwitchButton::sigSwitchChanged, this, [this, button](bool onoff) {
        button->setSwitch(onoff);
        const int index = managedIndex(button);
        emit clickSimulatedSwitch(signalName(index), onoff);
        LOG_DEBUG("[IOTableView::clickSimulatedSwitch] index = {}; onoff = {}", index, onoff);
    });
}

// On a system table the name cell keeps the icon and name given at insertion, and there is no
// emulate column.
void IOTableView::setItemText(int row, int column, const QString& text) {
    if (signalModule_ == SystemKind && (column == NameColumn || column == EmulateColumn)) {
        return;
    }
    model_->setData(model_->index(row, column), text, Qt::EditRole);
}

void IOTableView::setItemValue(int row, int column, const QString& text, bool value) {
    QStandardItem* item = model_->item(row, column);
    if (item == nullptr) {
        return;
    }
    setItemText(row, column, text);
    item->setForeground(QBrush(value ? Qt::green : Qt::black));
}

// The base handles the tap first. A force then needs a second tap on the same value cell; outputs
// need no switch, and key rows are refused because they only mirror the keys.
void IOTableView::openItemEditor(const QModelIndex& index) {
    BaseTableView::openItemEditor(index);
    if (index.column() != ValueColumn || index != lastClickedIndex_ || itemAt(index) == nullptr) {
        return;
    }
    const int row = index.row();
    if (const SwitchButton* button = switchOfRow(row)) {
        // An input is forced only while it is simulated.
        if (!button->getSwitch()) {
            return;
        }
    } else if (signalModule_ == SystemKind) {
        return;
    }
    // The force is a toggle of what the cell shows, and the cell changes before the controller has
    // answered; onForceDone takes it back on failure.
    const bool value = itemText(row, ValueColumn) == kFalse;
    setItemValue(row, ValueColumn, valueText(value), value);
    const bool input = row < inSignalNum_;
    const int number = input ? row : row - inSignalNum_;
    const QString name = signalName(row);
    // The next redraws would show the old value before the model has the new one.
    skipRefreshCount_ = kSkipAfterForce;
    // Counted before the emit, so that the result finds its entry however soon it comes.
    ++forcing_[name];
    // Whether posted or not, the result follows (onForceDone), which tells a failure.
    emit changeIOValue(name, value);
    LOG_DEBUG("[BaseTableView::changeIOSignal] IOsignal = {},rowToindex = {},value = {}", input ? 1 : 2,
              number, value);
}

void IOTableView::onForceDone(const QString& name, bool value, int result) {
    const auto forced = forcing_.find(name);
    if (forced == forcing_.end()) {
        return;  // another table's force
    }
    // Two quick taps count 2; the first result leaves 1, the second removes the entry.
    if (--forced.value() == 0) {
        forcing_.erase(forced);
    }
    if (result == ResultCode::Success) {
        return;
    }
    // The controller does not hold it: the cell shows what it holds, and the operator why.
    for (int row = 0; row < rowCount(); ++row) {
        // A cell that no longer shows the failed value, because of a later tap or redraw, is left
        // as it is.
        if (signalName(row) == name && itemText(row, ValueColumn) == valueText(value)) {
            setItemValue(row, ValueColumn, valueText(!value), !value);
        }
    }
    skipRefreshCount_ = 0;
    LOG_WARN("[IOTableView::onForceDone] {} was not forced to {}; ret = {}", name.toStdString(), value,
             result);
    TipWindow::getInstance()->addDialogItem(TipWindow::Error, tr("I/O force"), forceFailedText(name, result),
                                            {}, QString(), QCoreApplication::translate("QObject", "affirm"));
}

QString IOTableView::forceFailedText(const QString& name, int result) {
    // A write the controller answered with a refusal, the link up, is its own "no".
    const bool refused = (result == ResultCode::LinkWriteFailed || result == ResultCode::Failed) &&
                         MurakRobot::RobotLinkHolder::getInstance().health().connected;
    return tr("%1 was not forced: %2")
        .arg(name, refused ? tr("the controller did not take the write") : LinkOutcomes::reasonText(result));
}

void IOTableView::dataChangedIRemarkFunc(int row, const QString& name, const QString& note) {
    const QString result = cutNote(note);
    if (result != note) {
        writingNote_ = true;
        setItemText(row, NoteColumn, result);
        writingNote_ = false;
    }
    emit changeIRemark(name, result);
}

// droppedBytes is not the whole excess but the bytes given up below the limit to keep the last
// character whole. Seven characters of 3 bytes make 21: byte index 19 is inside the seventh, so
// the cut moves back to 18, six characters stay and droppedBytes is 1.
QString IOTableView::cutNote(const QString& note, int* droppedBytes) {
    const QByteArray bytes = note.toUtf8();
    if (droppedBytes != nullptr) {
        *droppedBytes = 0;
    }
    if (bytes.size() <= kNoteBytes) {
        return note;
    }
    // Back to the start of the character the cut would split.
    int cut = kNoteBytes;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    const QByteArray kept = bytes.left(cut);
    if (droppedBytes != nullptr) {
        *droppedBytes = kNoteBytes - cut;
    }
    LOG_WARN("[IOTableView::dataChangedIRemarkFunc] byteSize = {}; cn_num = {}; byteArray = {}", bytes.size(),
             kNoteBytes - cut, kept);
    return QString::fromUtf8(kept);
}

void IOTableView::realTimeRedraw(bool force) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    if (force) {
        for (int row = 0; row < rowCount(); ++row) {
            // Element 0 is the value, 1 the note, and 3 the simulation flag, read only from a list
            // of four. A list shorter than two leaves the row as it was.
            const QStringList list = model->getIOValueList(signalName(row));
            if (list.size() < 2) {
                continue;
            }
            const bool value = list[0] == QLatin1String("1");
            const bool simulated = list.size() == 4 && list[3] == QLatin1String("1");
            setItemValue(row, ValueColumn, valueText(value), value);
            setItemText(row, NoteColumn, list[1]);
            if (SwitchButton* button = switchOfRow(row)) {
                button->setSwitch(simulated);
            }
        }
        LOG_INFO("[IOTableView::realTimeRedraw] force = {}; signalModule_ = {}", force, signalModule_);
        return;
    }
    // Key values come from setSignalValue, so the timed redraw leaves them alone.
    if (signalModule_ == SystemKind || rowCount() == 0) {
        return;
    }
    // rowAt gives -1 where no row lies: at the top there is then nothing to draw, at the bottom
    // the rows end above the edge and the last row is the limit.
    int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (first < 0) {
        return;
    }
    if (last < 0) {
        last = rowCount() - 1;
    }
    for (int row = first; row <= last; ++row) {
        if (isRowHidden(row)) {
            continue;
        }
        const bool value = model->getVarValueText(signalName(row)) == QLatin1String("1");
        setItemValue(row, ValueColumn, valueText(value), value);
    }
}

bool IOTableView::removeIOSignalType(int type) {
    const bool hideInputs = type == 1;
    const bool hideOutputs = type == 2;
    for (int row = 0; row < rowCount(); ++row) {
        setRowHidden(row, row < inSignalNum_ ? hideInputs : hideOutputs);
    }
    if (type == 1 || type == 2) {
        LOG_DEBUG("[IOTableView::removeIOSignalType] inSignalNum_ = {}; outSignalNum_ = {}; state = {}",
                  inSignalNum_, outSignalNum_, hideInputs);
    }
    return true;
}

// On the panel, output 3 is row 3 + 14 = 17. A number outside its range changes nothing, which
// also covers the -1 showKey can produce.
void IOTableView::setSignalValue(int ioType, int index, bool value) {
    int row = -1;
    if (ioType == 1 && index >= 0 && index < inSignalNum_) {
        row = index;
    } else if (ioType == 2 && index >= 0 && index < outSignalNum_) {
        row = index + inSignalNum_;
    }
    if (row >= 0) {
        setItemValue(row, ValueColumn, valueText(value), value);
    }
}

// Blocking the table's signals stops its click, note and force reports alike, while its slots
// still run and the values keep being redrawn. The switches are objects of their own and must be
// disabled one by one.
void IOTableView::setEditable(bool editable) {
    editable_ = editable;
    blockSignals(!editable);
    setColumnEditable(NoteColumn, editable);
    for (SwitchButton* button : widgets_) {
        button->setEnabled(editable);
    }
}

// After a force two ticks pass without a redraw and the third draws, so the forced cell stands for
// 1 to 1.5 s.
void IOTableView::onTick() {
    if (skipRefreshCount_ > 0) {
        --skipRefreshCount_;
        return;
    }
    realTimeRedraw(false);
}

void IOTableView::showEvent(QShowEvent* event) {
    BaseTableView::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // Several tables share the model's synchronisation: on while any of them is shown.
        ++shownTables_;
        ProgramDataModel::getInstance()->setAutoSyncVar(true);
    }
    // Dropped first, so that repeated show events leave a single connection and one redraw a tick.
    disconnect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer500_signals, this, nullptr);
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer500_signals, this, &IOTableView::onTick);
}

void IOTableView::hideEvent(QHideEvent* event) {
    if (shown_) {
        shown_ = false;
        if (--shownTables_ == 0) {
            ProgramDataModel::getInstance()->setAutoSyncVar(false);
        }
    }
    disconnect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer500_signals, this, nullptr);
    BaseTableView::hideEvent(event);
}
