/*
 * Translates between the input names chosen in the hand-wheel tables and the 16-bit codes the
 * controller holds. Reading takes the codes for the table's kind through inputName into the rows;
 * writing takes the rows through toInputCodes to the matching setter and keeps the result for the
 * page. A static list of live views, shared by the tables, lets each one leave out the names
 * already chosen in any of them.
 */
#include "pages/settings/codewheelsettingview.h"

#include <QSignalBlocker>
#include <algorithm>

#include "app/core/log.h"
#include "pages/settings/handwheellink.h"
#include "program/model/programdatamodel.h"
#include "robotlink/handwheel.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {

constexpr int kModuleInputs = 64;

// Holds plain pointers that it does not own; the constructor adds and the destructor removes them.
std::vector<CodeWheelSettingView*>& registry() {
    static std::vector<CodeWheelSettingView*> views;
    return views;
}

using handwheellink::handWheel;

// The octal digits as a number; any other digit makes the whole text 0.
int octalDigits(const QString& digits) {
    bool ok = false;
    const int value = digits.toInt(&ok, 8);
    return ok ? value : 0;
}

}  // namespace

CodeWheelSettingView::CodeWheelSettingView(int wheelKind, const QStringList& texts, QWidget* parent)
    : MutualSettingView(1, texts, QSet<QString>(), parent), wheelKind_(wheelKind) {
    registry().push_back(this);
}

CodeWheelSettingView::~CodeWheelSettingView() {
    std::vector<CodeWheelSettingView*>& views = registry();
    // Without this, availableOptions of the remaining tables would go through a deleted view.
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

const std::vector<CodeWheelSettingView*>& CodeWheelSettingView::allViews() {
    return registry();
}

bool CodeWheelSettingView::getNameInfo(const QString& name, int& extendNum, int& bit) {
    extendNum = 0;
    bit = 0;
    const int x = name.indexOf(QLatin1Char('X'));
    if (x < 0) {
        return false;
    }
    const int underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0) {
        bit = octalDigits(name.mid(1));
    } else {
        // "X2_17" gives module 2 and, read as octal, bit 15.
        extendNum = name.mid(x + 1, underscore - x - 1).toInt();
        bit = octalDigits(name.mid(underscore + 1));
    }
    LOG_DEBUG("[CodeWheelSettingView::getNameInfo] index = {}; extendNum = {}", bit, extendNum);
    return true;
}

std::vector<std::uint16_t> CodeWheelSettingView::toInputCodes(const QStringList& names) {
    std::vector<std::uint16_t> codes;
    codes.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        int extendNum = 0;
        int bit = 0;
        const bool named = getNameInfo(name, extendNum, bit);
        // For "X2_17" this is 1 + 15 + 64 * 2 = 144; inputName turns it back by 143 / 64 = 2 and
        // 143 % 64 = 15, octal 17. The added 1 keeps code 0 free for no input.
        const long code = 1L + bit + static_cast<long>(kModuleInputs) * extendNum;
        // A bit past its module or a code past 16 bits names no input; it is not wrapped into one.
        const bool valid = named && bit < kModuleInputs && extendNum >= 0 && code <= 0xFFFF;
        // An unusable name becomes 0 instead of being skipped, so code n still belongs to name n.
        codes.push_back(valid ? static_cast<std::uint16_t>(code) : std::uint16_t{0});
    }
    return codes;
}

QString CodeWheelSettingView::inputName(std::uint16_t code) {
    if (code == 0) {
        return QString();
    }
    const int module = (code - 1) / kModuleInputs;
    const QString bit = QString::number((code - 1) % kModuleInputs, 8);
    return module == 0 ? QStringLiteral("X%1").arg(bit) : QStringLiteral("X%1_%2").arg(module).arg(bit);
}

void CodeWheelSettingView::buildRows(const QStringList& texts) {
    MutualSettingView::buildRows(texts);
}

void CodeWheelSettingView::readSelections() {
    MurakRobot::HandWheel* wheel = handWheel();
    if (wheel == nullptr) {
        return;
    }
    std::vector<std::uint16_t> codes;
    switch (wheelKind_) {
        case AxisKind:
            codes = wheel->getHandWheelAxisIO();
            break;
        case MagnificationKind:
            codes = wheel->getHandWheelSpeedIO();
            break;
        case PulseChannelKind:
            codes = wheel->getHandWheelCountIO();
            break;
        // An unknown kind leaves the rows as they are, as does a missing hand wheel.
        default:
            return;
    }
    QStringList names;
    for (std::uint16_t code : codes) {
        names << inputName(code);
    }
    setSelections(names);
}

void CodeWheelSettingView::writeSelections() {
    MurakRobot::HandWheel* wheel = handWheel();
    if (wheel == nullptr) {
        lastWriteResult_ = ResultCode::CmdNoLinkObject;
        return;
    }
    const std::vector<std::uint16_t> codes = toInputCodes(currentSelections());
    lastWriteResult_ = ResultCode::Success;
    // The page tells the operator what became of it.
    switch (wheelKind_) {
        case AxisKind:
            lastWriteResult_ = wheel->setHandWheelAxisIO(codes);
            break;
        case MagnificationKind:
            lastWriteResult_ = wheel->setHandWheelSpeedIO(codes);
            break;
        case PulseChannelKind:
            lastWriteResult_ = wheel->setHandWheelCountIO(codes);
            break;
        default:
            break;
    }
}

void CodeWheelSettingView::reset() {
    if (isModelReset()) {
        MutualSettingView::reset();
        return;
    }
    for (DynamicComboBox* combo : managedWidgets()) {
        // Keeps the combo's signals from firing row by row; the one writeSelections after the loop
        // sends the whole table.
        const QSignalBlocker blocker(combo);
        const int index = combo->findText(emptyText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A combo that does not list the empty text keeps its choice.
        if (index >= 0) {
            combo->setCurrentIndex(index);
        }
    }
    writeSelections();
}

QStringList CodeWheelSettingView::availableOptions(DynamicComboBox* combo) {
    QStringList names = ProgramDataModel::getInstance()->getVarNames(QStringLiteral("DI"), 0);
    // This view is in the registry too, so the combo's own choice is removed here and has to be
    // added back below. With X0, X1 and X2 in the project, X1 chosen here and X2 in another table,
    // X0 is left and X1 returns.
    for (const CodeWheelSettingView* view : registry()) {
        for (const DynamicComboBox* other : view->managedWidgets()) {
            names.removeAll(other->currentText());
        }
    }
    if (combo != nullptr && combo->currentText() != emptyText() && !combo->currentText().isEmpty()) {
        names << combo->currentText();
    }
    ProgramDataModel::sortNameList(names, true);
    // Added after sorting, so that the empty choice stays first.
    names.prepend(emptyText());
    return names;
}
