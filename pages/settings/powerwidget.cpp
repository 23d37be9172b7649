/*
 * Builds the pendant's power controls and turns each use into a signal whose int return value
 * decides what the operator sees next. A button's result goes to showResult, a box's result to
 * choiceResult; both stay silent on success and open a message otherwise. The boxes also share
 * shownChoices_, which remembers the last accepted index of each, so that a refused choice can be
 * undone. The signals need a directly connected receiver, since a queued one cannot return a
 * result.
 */
#include "pages/settings/powerwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "robotlink/resultcode.h"
#include "widgets/basesecond.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/captiontext.h"
#include "widgets/tipwindow.h"

namespace {

// These texts serve three ways once translated: as the key into icons_, as the button's caption
// and as the title of its message.
const char* const kReboot = QT_TRANSLATE_NOOP("QObject", "reboot");
const char* const kSleep = QT_TRANSLATE_NOOP("QObject", "sleep");
const char* const kCalibration = QT_TRANSLATE_NOOP("QObject", "calibration");

}  // namespace

// The icons must be registered before createLayout runs, because createPowerButton looks them up
// by the translated name. Each list holds the off picture first and the on picture second.
PowerWidget::PowerWidget(QWidget* parent) : QWidget(parent) {
    Controller::getInstance()->setPowerWidget(this);
    icons_.insert(qtr(kReboot), {QStringLiteral(":/image/svg/setting/sysreboot_off.svg"),
                                 QStringLiteral(":/image/svg/setting/sysreboot_on.svg")});
    icons_.insert(qtr(kSleep), {QStringLiteral(":/image/svg/setting/screensleep_off.svg"),
                                QStringLiteral(":/image/svg/setting/screensleep_on.svg")});
    icons_.insert(qtr(kCalibration), {QStringLiteral(":/image/svg/setting/screenCalibration_off.svg"),
                                      QStringLiteral(":/image/svg/setting/screenCalibration_on.svg")});
    setLayout(createLayout());
}

// The name has to be one of the translated keys of icons_. An unknown name gives an empty list,
// and value() then yields empty paths instead of failing. The button looks selected only while it
// is held down.
BaseButton* PowerWidget::createPowerButton(const QString& name) {
    const QStringList icons = icons_.value(name);
    auto* button =
        new BaseButton(QStringLiteral("transparency10_off_on"), icons.value(0), icons.value(1), name, this);
    button->setObjectName(QStringLiteral("transparency10_off_on"));
    connect(button, &QPushButton::pressed, button, [button] { button->setSelected(true); });
    connect(button, &QPushButton::released, button, [button] { button->setSelected(false); });
    return button;
}

QString PowerWidget::refusalText() {
    return qtr(QT_TRANSLATE_NOOP(
        "QObject", "This operation is for the real pendant; the virtual pendant does not perform it."));
}

// An emitted signal without a receiver returns 0, which is not the success code, so an unconnected
// operation is reported as not performed too.
void PowerWidget::showResult(const QString& operation, int result) {
    if (result == ResultCode::Success) {
        return;
    }
    TipWindow::getInstance()->addDialogItem(TipWindow::Information, operation, refusalText(), {}, QString(),
                                            qtr("affirm"));
}

// Type 1 makes the screen time box and type 2 the luminance box, each stored in its member.
// Another type leaves only the caption and logs an error.
QWidget* PowerWidget::newScreenTime(const QString& label, const QString& unit, int type) {
    auto* widget = new QWidget(this);
    auto* layout = new QVBoxLayout(widget);
    // The English translation drops the label's own colon; the caption puts one after the unit.
    // The Chinese label keeps its colon; the unit and the colon come after the bare caption.
    QString caption = label;
    // Removes ordinary and full-width colons until none is left at the end: "screen time:" becomes
    // "screen time" before the unit is added.
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A))) {
        caption.chop(1);
    }
    layout->addWidget(new QLabel(withUnitAndColon(caption, unit), widget));
    if (type == 1) {
        screenTimeBox_ = createScreenTimeBox();
        screenTimeBox_->setParent(widget);
        layout->addWidget(screenTimeBox_);
    } else if (type == 2) {
        luminanceBox_ = createLuminanceBox();
        luminanceBox_->setParent(widget);
        layout->addWidget(luminanceBox_);
    } else {
        LOG_ERROR("[PowerWidget::newScreenTime] Failed to load control;");
    }
    return widget;
}

// For 0 to 5 minutes the index equals the value, with the worded first entry standing for 0.
// Larger values are looked up by their text: 15 is found at index 7. A value that is not listed,
// such as 7 or a negative one, and a setting that is no number fall back to index 0. Inserting or
// reordering choices breaks this mapping.
DynamicComboBox* PowerWidget::createScreenTimeBox() {
    const QStringList choices{qtr(QT_TRANSLATE_NOOP("QObject", "lighting Form")),
                              QStringLiteral("1"),
                              QStringLiteral("2"),
                              QStringLiteral("3"),
                              QStringLiteral("4"),
                              QStringLiteral("5"),
                              QStringLiteral("10"),
                              QStringLiteral("15"),
                              QStringLiteral("20"),
                              QStringLiteral("30")};
    auto* box = new DynamicComboBox(choices, this);
    const int minutes = GlobalConfig::getInstance()->getValue({"screen", "brighttime"}).toInt();
    int index = 0;
    if (minutes >= 0 && minutes <= 5) {
        index = minutes;
    } else if (choices.indexOf(QString::number(minutes)) > 5) {
        index = choices.indexOf(QString::number(minutes));
    }
    // Preset before the change signal is connected: the configured value is no choice.
    box->setCurrentIndex(index);
    // The signal is emitted while the arguments are evaluated, so the receiver has answered before
    // choiceResult starts. It gets the text as shown, which for the first entry is the translated
    // words and not a number.
    connect(box, &QComboBox::currentTextChanged, this, [this, box](const QString& text) {
        choiceResult(box, screenTimeCaption(), emit brighttime(text));
    });
    shownChoices_[box] = index;
    return box;
}

QString PowerWidget::screenTimeCaption() {
    return qtr(QT_TRANSLATE_NOOP("QObject", "screen time"));
}

QString PowerWidget::luminanceCaption() {
    return qtr(QT_TRANSLATE_NOOP("QObject", "screen luminance"));
}

// Runs after the box has already moved to the new entry. On success that entry becomes the one to
// return to; otherwise the index in shownChoices_ is restored, so a box must be entered there when
// it is created.
void PowerWidget::choiceResult(DynamicComboBox* box, const QString& caption, int result) {
    if (result == ResultCode::Success) {
        shownChoices_[box] = box->currentIndex();
        return;
    }
    // Not done: the box goes back to what is in force, and the operator learns why.
    const int kept = shownChoices_.value(box, 0);
    {
        // Without the blocker, going back would emit currentTextChanged again and send the
        // restored value out as a new request.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(kept);
    }
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Information, caption,
        refusalText() + QLatin1Char('\n') +
            qtr(QT_TRANSLATE_NOOP("QObject", "The %1 stays at %2.")).arg(caption, box->itemText(kept)),
        {}, QString(), qtr("affirm"));
}

DynamicComboBox* PowerWidget::createLuminanceBox() {
    const QStringList choices{QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("60"),
                              QStringLiteral("80"), QStringLiteral("100")};
    auto* box = new DynamicComboBox(choices, this);
    const int luminance = GlobalConfig::getInstance()->getValue({"screen", "luminance"}).toInt();
    // A configured 60 is found at index 2. An unlisted value such as 50 gives -1, which qMax turns
    // into 0, so the box shows 20. As with the screen time, this happens before the signal is
    // connected, so presetting requests nothing.
    box->setCurrentIndex(qMax(0, choices.indexOf(QString::number(luminance))));
    connect(box, &QComboBox::currentTextChanged, this, [this, box](const QString& text) {
        choiceResult(box, luminanceCaption(), emit screenLuminance(text));
    });
    shownChoices_[box] = box->currentIndex();
    return box;
}

// The layout is created without a parent; the constructor's setLayout hands it to this widget.
QVBoxLayout* PowerWidget::createLayout() {
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "power operation")), this));
    layout->addSpacing(40);
    auto* row = new QHBoxLayout;
    row->setSpacing(30);
    rebootButton_ = createPowerButton(qtr(kReboot));
    sleepButton_ = createPowerButton(qtr(kSleep));
    calibrationButton_ = createPowerButton(qtr(kCalibration));
    // The emit runs first and its return value goes straight to showResult, so the handler waits
    // until the operation has answered. The other two buttons work the same way.
    connect(rebootButton_, &QPushButton::clicked, this,
            [this] { showResult(qtr(kReboot), emit sysreboot()); });
    connect(sleepButton_, &QPushButton::clicked, this,
            [this] { showResult(qtr(kSleep), emit screensleep()); });
    connect(calibrationButton_, &QPushButton::clicked, this,
            [this] { showResult(qtr(kCalibration), emit screenCalibration()); });
    row->addWidget(rebootButton_);
    row->addWidget(sleepButton_);
    row->addWidget(calibrationButton_);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(30);
    layout->addWidget(newScreenTime(qtr(QT_TRANSLATE_NOOP("QObject", "screen time:")),
                                    qtr(QT_TRANSLATE_NOOP("QObject", "minute")), 1));
    layout->addWidget(
        newScreenTime(qtr(QT_TRANSLATE_NOOP("QObject", "screen luminance:")), QStringLiteral("%"), 2));
    layout->addStretch();
    return layout;
}
