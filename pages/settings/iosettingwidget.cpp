/*
 * Shows the input and output function tables side by side and writes them to the project and the
 * controller together. The cancel button reads both tables again at once, while affirm and restore
 * default ask first. Both then go through writeViews, which merges the outcomes of the two tables
 * into one, and showWriteResult turns that into a single message. widgets_ holds the input table
 * before the output table, and inputView and outputView rely on that order.
 */
#include "pages/settings/iosettingwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "app/core/qobjecttr.h"
#include "robotlink/resultcode.h"
#include "widgets/tipwindow.h"
#include "widgets/vboxlayout_widget.h"

namespace {

// The first text heads the table and the functions follow it, so scram, at index 3 here, is box 2,
// as IOSettingView::kScramCombo says. A new order here must be matched there and in
// defaultSelections.
const char* const kInputTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "system input"),  QT_TRANSLATE_NOOP("QObject", "extStart"),
    QT_TRANSLATE_NOOP("QObject", "extStop"),       QT_TRANSLATE_NOOP("QObject", "scram"),
    QT_TRANSLATE_NOOP("QObject", "safety door"),   QT_TRANSLATE_NOOP("QObject", "clear error"),
    QT_TRANSLATE_NOOP("QObject", "extEnable"),     QT_TRANSLATE_NOOP("QObject", "extDisEnable"),
    QT_TRANSLATE_NOOP("QObject", "pointer reset"),
};

const char* const kOutputTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "system out"), QT_TRANSLATE_NOOP("QObject", "ready"),
    QT_TRANSLATE_NOOP("QObject", "in service"), QT_TRANSLATE_NOOP("QObject", "stop"),
    QT_TRANSLATE_NOOP("QObject", "error"),      QT_TRANSLATE_NOOP("QObject", "Enable"),
};

template <std::size_t N>
QStringList translated(const char* const (&texts)[N]) {
    QStringList list;
    for (const char* text : texts) {
        list << qtr(text);
    }
    return list;
}

// The panel's signals: the prefix and the octal numbers up to the last one.
QStringList octalNames(const QString& prefix, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // Base 8 has no digits 8 and 9: with a count of 14, i = 7 gives X7, i = 8 gives X10 and i
        // = 13 gives X15.
        names << prefix + QString::number(i, 8);
    }
    return names;
}

QSet<QString> setOf(const QStringList& names) {
    return QSet<QString>(names.begin(), names.end());
}

}  // namespace

// pageTitle is static, so it can be called here before the base class is constructed.
IOSettingWidget::IOSettingWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSetWidget(firstID, secondID, pageTitle(), parent) {}

void IOSettingWidget::initLayout() {
    // Built on the page's first show: its two tables hold a box per function.
    addPage(QStringLiteral("Panel"), QString(), createIOPage());
    BaseSetWidget::initLayout();
}

QString IOSettingWidget::pageTitle() {
    return QStringLiteral("I/O") + qtr(QT_TRANSLATE_NOOP("QObject", "Setting"));
}

QStringList IOSettingWidget::inputNames() {
    return octalNames(QStringLiteral("X"), 14);
}

QStringList IOSettingWidget::outputNames() {
    return octalNames(QStringLiteral("Y"), 16);
}

QWidget* IOSettingWidget::createIOPage() {
    auto* page = new Vboxlayout_Widget(this);
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* inputs = new IOSettingView(1, translated(kInputTexts), setOf(inputNames()), page);
    auto* outputs = new IOSettingView(2, translated(kOutputTexts), setOf(outputNames()), page);
    auto* tables = new QHBoxLayout;
    tables->setSpacing(0);
    tables->setContentsMargins(0, 0, 0, 0);
    // Inputs must come before outputs, since inputView and outputView read positions 0 and 1. The
    // isManaged test keeps a view from being listed twice, which would also write it twice.
    for (IOSettingView* view : {inputs, outputs}) {
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        tables->addWidget(view);
        if (!isManaged(view)) {
            widgets_.push_back(view);
        }
    }
    layout->addLayout(tables, 8);
    // The callbacks can run after the page is gone, because the questions belong to the TipWindow
    // singleton. The QPointer turns null when the page is destroyed, and the callbacks then do
    // nothing.
    const QPointer<IOSettingWidget> self(this);
    layout->addLayout(createDynamicButtonBar(
        page,
        [self] {
            if (self)
                self->readAll();
        },
        [self] {
            TipWindow::getInstance()->addDialogItem(
                TipWindow::Information, pageTitle(),
                qtr(QT_TRANSLATE_NOOP("QObject", "Do you want to modify the I/O function?")),
                [self] {
                    if (self)
                        self->writeAll();
                },
                qtr("cancel"), qtr("affirm"));
        },
        [self] {
            TipWindow::getInstance()->addDialogItem(
                TipWindow::Warning, pageTitle(),
                qtr(QT_TRANSLATE_NOOP("QObject", "Are you sure to set the %1 function to default?"))
                    .arg(QStringLiteral("I/O")),
                [self] {
                    if (self)
                        self->resetAll();
                },
                qtr("cancel"), qtr("affirm"));
        }));
    return page;
}

void IOSettingWidget::readAll() {
    for (IOSettingView* view : widgets_) {
        view->readSelections();
    }
}

void IOSettingWidget::writeAll() {
    showWriteResult(writeViews());
}

void IOSettingWidget::resetAll() {
    // Both tables show their defaults before anything is written, so one pass of writeViews stores
    // them and gives one result to report.
    for (IOSettingView* view : widgets_) {
        view->setSelections(IOSettingView::defaultSelections(view->kind()));
    }
    showWriteResult(writeViews());
}

ProgramDataModel::IOSettingOutcome IOSettingWidget::writeViews() {
    ProgramDataModel::IOSettingOutcome all;
    for (IOSettingView* view : widgets_) {
        ProgramDataModel::IOSettingOutcome one;
        ProgramDataModel::getInstance()->setIOSettingValue(view->kind(), view->currentSelections(), &one);
        all.notSaved << one.notSaved;
        // Keeps the send code of the first table that had unsent signals. If the inputs fail,
        // notSent is filled when the outputs' turn comes, and their code is ignored. If the inputs
        // went through, the list is still empty and the outputs' code replaces theirs. The test
        // must therefore stand before this table's names are appended.
        if (all.notSent.isEmpty()) {
            all.sendCode = one.sendCode;
        }
        all.notSent << one.notSent;
    }
    return all;
}

QString IOSettingWidget::resultText(const ProgramDataModel::IOSettingOutcome& outcome) {
    if (outcome.complete()) {
        return qtr(QT_TRANSLATE_NOOP("QObject", "The I/O functions have been written."));
    }
    // Both kinds of refusal can occur in one write, so the message may have two lines, the
    // project's first and then the controller's.
    QStringList lines;
    if (!outcome.notSaved.isEmpty()) {
        lines << qtr(QT_TRANSLATE_NOOP("QObject", "The project does not hold these signals: %1."))
                     .arg(outcome.notSaved.join(QStringLiteral(", ")));
    }
    if (!outcome.notSent.isEmpty()) {
        // A refusal before any exchange means the controller's program area names no such signal.
        const bool link = outcome.sendCode >= ResultCode::LinkNoContext &&
                          outcome.sendCode <= ResultCode::LinkConnectFailed;
        // The code is shown only for a link failure, with both ends of the code range counted as
        // one; other codes lead to the advice to download the project.
        lines << (link ? qtr(QT_TRANSLATE_NOOP("QObject",
                                               "The controller did not take the functions of %1: the link "
                                               "to it failed (code %2)."))
                             .arg(outcome.notSent.join(QStringLiteral(", ")))
                             .arg(outcome.sendCode)
                       : qtr(QT_TRANSLATE_NOOP("QObject",
                                               "The controller did not take the functions of %1: it holds "
                                               "no variable image of them. Download the project first."))
                             .arg(outcome.notSent.join(QStringLiteral(", "))));
    }
    return lines.join(QLatin1Char('\n'));
}

void IOSettingWidget::showWriteResult(const ProgramDataModel::IOSettingOutcome& outcome) {
    // Anything short of a complete write is shown as an error, even if some of the signals were
    // stored.
    TipWindow::getInstance()->addDialogItem(outcome.complete() ? TipWindow::Information : TipWindow::Error,
                                            pageTitle(), resultText(outcome), {}, QString(), qtr("affirm"));
}
