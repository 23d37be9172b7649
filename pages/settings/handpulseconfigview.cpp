/*
 * Shows the hand wheel's filter and steps in a small table and writes them back to the controller.
 * Reads go through storedValues, which prefers the texts of the last successful write over the
 * controller's own. showStoredValues fills the cells and remembers how they look; isChanged and
 * valuesToWrite compare against that memory, so it has to run before either of them says anything
 * useful. A write leaves its result in lastWriteResult_, which is how a caller of reset learns the
 * outcome.
 */
#include "pages/settings/handpulseconfigview.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <vector>

#include "pages/settings/handpulseconfigdelegate.h"
#include "pages/settings/handpulseconfigmodel.h"
#include "pages/settings/handwheellink.h"
#include "robotlink/handwheel.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/tipwindow.h"

namespace {

// The shortest text that gives the float back bit for bit (nine digits always do).
QString exactText(float value) {
    // For the float 0.1 six digits already read back as the same value, so the result is 0.1 and
    // not 0.100000001.
    for (int digits = 6; digits < 9; ++digits) {
        const QString text = QString::number(static_cast<double>(value), 'g', digits);
        if (text.toFloat() == value) {
            return text;
        }
    }
    return QString::number(static_cast<double>(value), 'g', 9);
}

using handwheellink::handWheel;

}  // namespace

HandPulseConfigView::HandPulseConfigView(const QStringList& texts, QWidget* parent)
    : BaseTableView(new HandPulseConfigModel(kPrecision, nullptr), parent) {
    setItemDelegate(new HandPulseConfigDelegate(this));
    // Without a hand wheel this list is empty, and column 1 then receives the title text alone.
    QStringList values = pulseValues();
    values.prepend(texts.value(0));
    setColumnTexts(0, texts);
    setColumnTexts(1, values);
    setColumnEditable(0, false);
    if (QStandardItem* title = model_->item(0, 0)) {
        title->setEnabled(false);
    }
    keyboardType_ = 0;
    setSpan(0, 0, 1, 2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFixedWidth(kWidth);
    connect(configModel(), &DynamicFloatModel::refused, this, [](const QString& message) {
        TipWindow::getInstance()->addDialogItem(TipWindow::Warning,
                                                QCoreApplication::translate("QObject", "HandPulse") +
                                                    QCoreApplication::translate("QObject", "Para"),
                                                message, {}, QString(),
                                                QCoreApplication::translate("QObject", "affirm"));
    });
    // Set last: until then reset() goes to the base class, so building the table cannot write
    // defaults to the controller.
    built_ = true;
}

HandPulseConfigModel* HandPulseConfigView::configModel() const {
    return static_cast<HandPulseConfigModel*>(model_);
}

QStringList HandPulseConfigView::pulseValues() const {
    return storedValues(false);
}

QStringList HandPulseConfigView::storedValues(bool exact) const {
    // The cache holds the texts exactly as they were written, so `exact` makes no difference here.
    if (!cache_.isEmpty()) {
        return cache_;
    }
    QStringList values;
    MurakRobot::HandWheel* wheel = handWheel();
    if (wheel == nullptr) {
        return values;
    }
    values << QString::number(wheel->getHandWheelFilter());
    for (float step : wheel->getHandWheelStep()) {
        values << (exact ? exactText(step) : QString::number(static_cast<double>(step), 'g', 6));
    }
    return values;
}

QStringList HandPulseConfigView::defaultPulseValues() {
    return {QStringLiteral("20"), QStringLiteral("0.1"), QStringLiteral("0.5"), QStringLiteral("1")};
}

int HandPulseConfigView::writePulseValues(const QStringList& values) {
    // Set before the checks, so that an early return does not leave the result of an earlier write
    // standing.
    lastWriteResult_ = ResultCode::Failed;
    if (values.size() < kValueCount || !HandPulseConfigModel::isFilterText(values.at(0))) {
        return ResultCode::Failed;
    }
    MurakRobot::HandWheel* wheel = handWheel();
    if (wheel == nullptr) {
        return ResultCode::Failed;
    }
    const int filter = wheel->setHandWheelFilter(values.at(0).toUShort());
    lastWriteResult_ = filter;
    if (filter != ResultCode::Success) {
        return filter;
    }
    std::vector<float> steps;
    for (int i = 1; i < values.size(); ++i) {
        steps.push_back(values.at(i).toFloat());
    }
    const int written = wheel->setHandWheelStep(steps);
    lastWriteResult_ = written;
    // Reached only after the filter was taken too. If the steps are refused, the cache stays as it
    // was, although the filter has already been sent.
    if (written == ResultCode::Success && values != cache_) {
        cache_ = values;
    }
    return written;
}

QStringList HandPulseConfigView::shownValues() const {
    QStringList values;
    for (int row = 1; row <= kValueCount; ++row) {
        values << itemText(row, 1);
    }
    return values;
}

void HandPulseConfigView::showStoredValues() {
    const QStringList values = pulseValues();
    for (int i = 0; i < values.size() && i < kValueCount; ++i) {
        setItemText(i + 1, 1, values.at(i));
        setItemColor(i + 1, 1, normalColor_, Qt::ForegroundRole);
    }
    // Read back from the cells and not copied from the values: a cell may keep a shorter text than
    // it was given, which would otherwise count as a change. With no values to show, the cells
    // keep their texts and these become the new reference.
    shownStored_ = shownValues();
}

bool HandPulseConfigView::isChanged() const {
    return shownValues() != shownStored_;
}

QStringList HandPulseConfigView::valuesToWrite() const {
    const QStringList shown = shownValues();
    const QStringList stored = storedValues(true);
    QStringList values;
    for (int i = 0; i < shown.size(); ++i) {
        const bool untouched =
            i < shownStored_.size() && shown.at(i) == shownStored_.at(i) && i < stored.size();
        values << (untouched ? stored.at(i) : shown.at(i));
    }
    return values;
}

// Qt connects a model's reset signal to this slot, so the sender tells such a call from a request
// to restore the defaults.
void HandPulseConfigView::reset() {
    // The item model's reset and the one of the view's own set-up are no restore.
    if (!built_ || (sender() != nullptr && sender() == model())) {
        BaseTableView::reset();
        return;
    }
    const QStringList defaults = defaultPulseValues();
    for (int i = 0; i < defaults.size(); ++i) {
        setItemText(i + 1, 1, defaults.at(i));
        setItemColor(i + 1, 1, normalColor_, Qt::ForegroundRole);
    }
    // The result is not returned. If the write fails, the cells still show the defaults until
    // showStoredValues is called.
    writePulseValues(defaults);
}

// Showing the table again drops edits that were not written.
void HandPulseConfigView::showEvent(QShowEvent* event) {
    BaseTableView::showEvent(event);
    showStoredValues();
}
