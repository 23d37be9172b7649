/*
 * Builds the two hand-wheel tabs, one with three signal tables and one with the pulse values, and
 * runs their cancel, affirm and restore buttons. The tab contents are built when their loader
 * reports completion, so configView_ and widgets_ may still be empty when a button or a late
 * outcome arrives. Writes pass through writeAndTell, which handles both a failure returned at once
 * and a refusal reported later. In both cases the tab is reloaded first and the operator told
 * afterwards.
 */
#include "pages/settings/handpulsewidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "pages/settings/handpulseconfigview.h"
#include "params/linkoutcomes.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/tipwindow.h"

namespace {

QStringList axisTexts() {
    QStringList texts{qtr(QT_TRANSLATE_NOOP("QObject", "CoordAxis")) +
                      qtr(QT_TRANSLATE_NOOP("QObject", "Select"))};
    const QString axis = qtr(QT_TRANSLATE_NOOP("QObject", "Axis"));
    for (const char* name : {"X", "Y", "Z", "4", "5", "6"}) {
        texts << QString::fromLatin1(name) + axis;
    }
    return texts;
}

QStringList magnificationTexts() {
    const QString wheel = qtr(QT_TRANSLATE_NOOP("QObject", "HandPulse"));
    return {qtr(QT_TRANSLATE_NOOP("QObject", "Magnification")), wheel + QStringLiteral("X1"),
            wheel + QStringLiteral("X10"), wheel + QStringLiteral("X100")};
}

QStringList pulseChannelTexts() {
    const QString pulse = qtr(QT_TRANSLATE_NOOP("QObject", "HighSpeedPulse"));
    return {pulse, pulse + QStringLiteral("A"), pulse + QStringLiteral("B")};
}

// The order is that of the table's rows: the title, the filter in row 1, then the steps in rows 2
// to 4. HandPulseConfigModel checks the cells by these row numbers, and writePulseValues takes the
// values in the same order.
QStringList pulseSettingTexts() {
    const QString wheel = qtr("HandPulse");
    const QString displace = qtr(QT_TRANSLATE_NOOP("QObject", "GearDisplace"));
    return {wheel + qtr(QT_TRANSLATE_NOOP("QObject", "Para")),
            wheel + qtr(QT_TRANSLATE_NOOP("QObject", "Filter")) + qtr(QT_TRANSLATE_NOOP("QObject", "Coeff")),
            QStringLiteral("X1%1(mm)").arg(displace), QStringLiteral("X10%1(mm)").arg(displace),
            QStringLiteral("X100%1(mm)").arg(displace)};
}

}  // namespace

HandPulseWidget::HandPulseWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                                 QWidget* parent)
    : BaseSetWidget(firstID, secondID, title, parent) {
    // The tabs are made with the page's contents, on its first show; the search knows them now.
    declareTabs({qtr(QT_TRANSLATE_NOOP("QObject", "SignalConf")),
                 qtr(QT_TRANSLATE_NOOP("QObject", "HandPulseConf"))});
}

// The titles and their order match those given to declareTabs. The button handlers tell the tabs
// apart by index, so a change of order has to be made there as well.
void HandPulseWidget::initLayout() {
    addLazyTab(qtr("SignalConf"), &HandPulseWidget::createSignalPage);
    addLazyTab(qtr("HandPulseConf"), &HandPulseWidget::createPulsePage);
    BaseSetWidget::initLayout();
}

void HandPulseWidget::addLazyTab(const QString& title, QLayout* (HandPulseWidget::*build)(QWidget*)) {
    auto* tab = new MurakBackLoadWidget(this);
    // Connected before setEditorsEnabled below: Qt calls the slots of one signal in the order of
    // connection, so the editors exist by the time they are enabled or disabled.
    connect(tab, &MurakBackLoadWidget::loadWidgetComplete, this, [this, build](QWidget* page) {
        if (QLayout* layout = (this->*build)(page)) {
            page->setLayout(layout);
        }
    });
    connect(tab, &MurakBackLoadWidget::loadWidgetComplete, this, &BaseSetWidget::setEditorsEnabled);
    addPage(QStringLiteral("Panel"), title, tab);
}

QLayout* HandPulseWidget::buttonBar(QWidget* tab) {
    // The callbacks hold a guarded pointer, so one that runs after the page was deleted does
    // nothing.
    const QPointer<HandPulseWidget> self(this);
    return createDynamicButtonBar(
        tab,
        [self] {
            if (self != nullptr)
                self->cancelChange();
        },
        [self] {
            if (self != nullptr)
                self->affirmChange();
        },
        [self] {
            if (self != nullptr)
                self->askRestoreDefault();
        });
}

QLayout* HandPulseWidget::createSignalPage(QWidget* tab) {
    auto* layout = new QVBoxLayout;
    layout->addWidget(createTitleLabel(qtr("SignalConf"), tab));
    auto* tables = new QHBoxLayout;
    tables->setSpacing(0);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    auto* axis = new CodeWheelSettingView(CodeWheelSettingView::AxisKind, axisTexts(), tab);
    auto* magnification =
        new CodeWheelSettingView(CodeWheelSettingView::MagnificationKind, magnificationTexts(), tab);
    auto* channels =
        new CodeWheelSettingView(CodeWheelSettingView::PulseChannelKind, pulseChannelTexts(), tab);
    tables->addWidget(axis);
    right->addWidget(magnification);
    right->addWidget(channels);
    tables->addLayout(right);
    // Later writes, cancels and reloads loop over widgets_, so a table that is not entered there
    // is left out of them. One that is already managed is not entered a second time.
    for (CodeWheelSettingView* view : {axis, magnification, channels}) {
        if (!isManaged(view)) {
            widgets_.push_back(view);
        }
    }
    layout->addLayout(tables, 1);
    layout->addLayout(buttonBar(tab));
    return layout;
}

QLayout* HandPulseWidget::createPulsePage(QWidget* tab) {
    configView_ = new HandPulseConfigView(pulseSettingTexts(), tab);
    configView_->setFixedWidth(HandPulseConfigView::kWidth);
    auto* row = new QHBoxLayout;
    row->addWidget(configView_);
    row->addStretch();
    auto* layout = new QVBoxLayout;
    layout->addWidget(createTitleLabel(qtr("HandPulse") + qtr("Para"), tab));
    layout->addLayout(row, 1);
    layout->addLayout(buttonBar(tab));
    return layout;
}

QString HandPulseWidget::settingsName() {
    return qtr("HandPulse") + qtr(QT_TRANSLATE_NOOP("QObject", "Setting"));
}

void HandPulseWidget::tellNotWritten(QStringList lines) {
    // The filter and the steps refused for one reason make one line.
    lines.removeDuplicates();
    LOG_WARN("[HandPulseWidget] {}", lines.join(QLatin1Char(' ')).toStdString());
    TipWindow::getInstance()->addDialogItem(TipWindow::Error, settingsName(), lines.join(QLatin1Char('\n')),
                                            {}, QString(), qtr("affirm"));
}

// Runs `write` at once and deals with its outcome in two stages: the returned code tells whether
// the commands could be queued, the watch tells later which of them were not carried out. `write`
// is not kept after this call.
void HandPulseWidget::writeAndTell(const std::function<int()>& write) {
    // Queued is not written: once the controller took or refused the commands, a refusal is told
    // and the table shows what the controller holds instead of what it did not take.
    const QPointer<HandPulseWidget> self(this);
    // Taken now, because the outcome may arrive after the operator has moved to the other tab; the
    // reload must go to the tab that was written.
    const int tab = tabStack()->currentIndex();
    const auto linkUp = [] {
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        return robot != nullptr && robot->link() != nullptr && robot->link()->IsConnected();
    };
    // Sampled before the write, as the link may drop while the commands are being queued. Without
    // it, a link lost after the tap could not be told from one that was down all along.
    const bool upBefore = linkUp();
    int queued = ResultCode::Success;
    {
        // The inner block ends the watch right after write() returns, so it spans the commands of
        // this write and not what the reload below does.
        LinkOutcomes::Watch watch(this, [self, tab,
                                         upBefore](const QVector<LinkOutcomes::NotWritten>& notWritten) {
            // The page may be gone by the time the outcome arrives, and an empty list means there
            // is nothing to tell.
            if (self == nullptr || notWritten.isEmpty()) {
                return;
            }
            QStringList lines;
            for (const LinkOutcomes::NotWritten& one : notWritten) {
                // Queued while the link was up and given up for a link that is gone: it was lost
                // after the tap, nothing refused it.
                const bool lost = one.linkLost || (upBefore && one.result == ResultCode::LinkNotConnected);
                lines << LinkOutcomes::notWrittenText(settingsName(), one.result, lost);
            }
            self->reloadAfterRefusal(tab);
            self->tellNotWritten(lines);
        });
        queued = write();
    }
    // The commands could not all be queued, so the operator is told straight away and the cells go
    // back to the stored values.
    if (queued != ResultCode::Success) {
        // A link that was up at the tap and gone when the write was queued was lost meanwhile.
        const bool lost = LinkOutcomes::isLinkLoss(queued, linkUp()) ||
                          (upBefore && queued == ResultCode::LinkNotConnected);
        reloadAfterRefusal(tab);
        tellNotWritten({LinkOutcomes::notWrittenText(settingsName(), queued, lost)});
    }
}

void HandPulseWidget::reloadAfterRefusal(int tab) {
    if (tab == PulseTab) {
        if (configView_ != nullptr) {
            // The cache has to go first: as long as it holds texts, showStoredValues would bring
            // back the refused values instead of reading the controller.
            configView_->forgetCache();
            configView_->showStoredValues();
        }
        return;
    }
    for (CodeWheelSettingView* view : widgets_) {
        view->readSelections();
    }
}

void HandPulseWidget::affirmChange() {
    if (tabStack()->currentIndex() == PulseTab) {
        if (configView_ == nullptr) {
            return;
        }
        // An affirm without a change sends nothing: the controller's values stay as they are.
        if (!configView_->isChanged()) {
            TipWindow::getInstance()->addDialogItem(
                TipWindow::Information, settingsName(),
                qtr(QT_TRANSLATE_NOOP("QObject", "No value was changed; nothing was written.")), {},
                QString(), qtr("affirm"));
            return;
        }
        // Collected before the write, while the cells still hold the operator's texts.
        const QStringList values = configView_->valuesToWrite();
        writeAndTell([this, values] { return configView_->writePulseValues(values); });
        // Fills the cells from the stored values and makes them the new reference, so a second
        // affirm without a further edit finds no change.
        configView_->showStoredValues();
        return;
    }
    writeAndTell([this] { return eachInputTable(&CodeWheelSettingView::writeSelections); });
}

// Goes on to the remaining tables after a failure and returns the first result that is not
// Success. With Success, Failed and LinkNotConnected from three tables, the result is Failed. The
// same loop serves affirm and restore, which differ only in the method passed.
int HandPulseWidget::eachInputTable(void (CodeWheelSettingView::*write)()) {
    int result = ResultCode::Success;
    for (CodeWheelSettingView* view : widgets_) {
        (view->*write)();
        if (result == ResultCode::Success) {
            result = view->lastWriteResult();
        }
    }
    return result;
}

// Unlike reloadAfterRefusal, this keeps the cache of the pulse tab: after a successful write,
// cancel returns to the values written and not to those before them.
void HandPulseWidget::cancelChange() {
    if (tabStack()->currentIndex() == PulseTab) {
        if (configView_ != nullptr) {
            configView_->showStoredValues();
        }
        return;
    }
    for (CodeWheelSettingView* view : widgets_) {
        view->readSelections();
    }
}

// Nothing is restored here; the work is left to the callback handed to the dialog, which checks
// that the page still exists.
void HandPulseWidget::askRestoreDefault() {
    const QPointer<HandPulseWidget> self(this);
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Warning, qtr("HandPulse") + qtr(QT_TRANSLATE_NOOP("QObject", "Setting")),
        qtr(QT_TRANSLATE_NOOP("QObject", "Are you sure to set the %1 function to default?"))
            .arg(qtr("HandPulse")),
        [self] {
            if (self != nullptr)
                self->restoreDefault();
        },
        qtr("cancel"), qtr("affirm"));
}

// Works on the tab that is open when the callback runs; the other tab keeps its values.
void HandPulseWidget::restoreDefault() {
    if (tabStack()->currentIndex() == PulseTab) {
        if (configView_ != nullptr) {
            // reset() returns nothing, so its outcome is fetched from lastWriteResult for the
            // check in writeAndTell.
            writeAndTell([this] {
                configView_->reset();
                return configView_->lastWriteResult();
            });
            // reset() fills the cells without renewing the reference that isChanged uses. Without
            // this call, the restored defaults would count as an edit not yet written.
            configView_->showStoredValues();
        }
        return;
    }
    // Each signal table restores itself through its own reset, and the first failure among them is
    // reported.
    writeAndTell([this] { return eachInputTable(&CodeWheelSettingView::reset); });
}
