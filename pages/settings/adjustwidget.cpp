/*
 * Shows one tab per variable kind, each a chooser of scalar variables above a table of the chosen
 * variable's fields, and keeps the two in step. The constructor only declares the tab titles;
 * initLayout makes the choosers, then the tables, then the tabs around them. A pick runs through
 * its kind's slot to selectVariable, which sets the table's variable name. Each show refills the
 * choosers from the model, and there the table's name decides what stays selected.
 */
#include "pages/settings/adjustwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "catalog/datatypecatalog.h"
#include "pages/settings/weldparatableview.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/vboxlayout_widget.h"

namespace {

struct KindTexts {
    const char* type;
    const char* chooserLabel;
    const char* tabTitle;
};

// Read by Kind as the index, so the rows must stand in the enum's order: kKinds[SwingKind] has to
// be the Weavedata row.
const KindTexts kKinds[AdjustWidget::KindCount] = {
    {"Welddata", QT_TRANSLATE_NOOP("QObject", "SelectWeldPara"), QT_TRANSLATE_NOOP("QObject", "WeldAdjust")},
    {"Weavedata", QT_TRANSLATE_NOOP("QObject", "SelectSwingingPara"),
     QT_TRANSLATE_NOOP("QObject", "SwingAdjust")},
    {"Seamdata", QT_TRANSLATE_NOOP("QObject", "ArcInitiationPara"),
     QT_TRANSLATE_NOOP("QObject", "ArcInitAdjust")},
};

constexpr int kCreateVarOnly = 1;

QStringList scalarNames(const QString& type) {
    return ProgramDataModel::getInstance()->getVarNames(type, ProgramDataModel::VarNamesScalars);
}

}  // namespace

AdjustWidget::AdjustWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent)
    : BaseHeldWidget(firstID, secondID, title, parent) {
    QStringList titles;
    for (const KindTexts& kind : kKinds) {
        titles << qtr(kind.tabTitle);
    }
    declareTabs(titles);
}

void AdjustWidget::initLayout() {
    // Each tab's chooser and table are made inside the tab they stay in (a widget moved there
    // later is styled once more); the tab is the chooser's parent.
    for (int kind = 0; kind < KindCount; ++kind) {
        auto* tab = new Vboxlayout_Widget(panelParent(this));
        choosers_[kind] = new OneDataTypeComboBox(typeName(kind), qtr(kKinds[kind].chooserLabel),
                                                  scalarNames(typeName(kind)), kCreateVarOnly, tab);
    }
    // Each table takes its chooser's parent and current text, so the choosers must exist by now.
    // The slots connected next write to the tables, so those come first in turn.
    initTables();
    connect(choosers_[WeldKind], &CodeComboBox::changeCurText, this,
            &AdjustWidget::weldAdjustmentComboBoxChange);
    connect(choosers_[SwingKind], &CodeComboBox::changeCurText, this,
            &AdjustWidget::swingingAdjustmentComboBoxChange);
    connect(choosers_[ArcInitKind], &CodeComboBox::changeCurText, this,
            &AdjustWidget::arcInitAdjustmentComboBoxChange);
    for (int kind = 0; kind < KindCount; ++kind) {
        addPage(QStringLiteral("Panel"), qtr(kKinds[kind].tabTitle), createTab(kind));
    }
    BaseHeldWidget::initLayout();
}

QString AdjustWidget::typeName(int kind) {
    // A kind outside the enum gives an empty name instead of reading past the array.
    return kind >= 0 && kind < KindCount ? QString::fromLatin1(kKinds[kind].type) : QString();
}

OneDataTypeComboBox* AdjustWidget::chooser(int kind) {
    buildContents();
    return kind >= 0 && kind < KindCount ? choosers_[kind] : nullptr;
}

WeldParaTableView* AdjustWidget::table(int kind) {
    buildContents();
    return kind >= 0 && kind < KindCount ? tables_[kind] : nullptr;
}

void AdjustWidget::initTables() {
    for (int kind = 0; kind < KindCount; ++kind) {
        tables_[kind] = new WeldParaTableView(typeName(kind), dataTypeFields(typeName(kind)),
                                              choosers_[kind]->parentWidget());
        // Without a variable of the type the chooser shows its placeholder, which names none.
        const QString first = choosers_[kind]->getCurrentText();
        const bool exists = ProgramDataModel::getInstance()->isVarOfType(first, typeName(kind));
        tables_[kind]->weldVarName().set(exists ? first : QString());
    }
}

QWidget* AdjustWidget::createTab(int kind) {
    QWidget* page = choosers_[kind]->parentWidget();
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    layout->addWidget(createTitleLabel(
        qtr(QT_TRANSLATE_NOOP("QObject", "Para")) + qtr(QT_TRANSLATE_NOOP("QObject", "Setting")), page));
    layout->addWidget(choosers_[kind], 0, Qt::AlignLeft);
    layout->addWidget(tables_[kind]);
    // The button handlers hold a guarded pointer, so a press after the table is destroyed does
    // nothing.
    const QPointer<WeldParaTableView> table(tables_[kind]);
    layout->addLayout(createDynamicButtonBar(
        page,
        [table] {
            if (table != nullptr) {
                table->reloadValues();
            }
        },
        [table] {
            if (table != nullptr) {
                table->saveValues();
            }
        },
        [table] {
            if (table != nullptr) {
                table->askRestoreDefault();
            }
        }));
    return page;
}

// The common end of the three slots. They are public and may run before the first show, hence the
// build first. A name that is not a variable of the kind's type is logged and clears the table's
// name, so the table never keeps the previous variable under a choice that failed.
void AdjustWidget::selectVariable(int kind, const QString& name, const char* tag) {
    buildContents();
    LOG_DEBUG("[AdjustWidget::{}] varName = {}", tag, name);
    if (ProgramDataModel::getInstance()->isVarOfType(name, typeName(kind))) {
        tables_[kind]->weldVarName().set(name);
        return;
    }
    LOG_ERROR("[AdjustWidget::{}] varName Not present; {}", tag, name);
    tables_[kind]->weldVarName().set(QString());
}

void AdjustWidget::weldAdjustmentComboBoxChange(const QString& name) {
    selectVariable(WeldKind, name, "weldAdjustmentComboBoxChange");
}

void AdjustWidget::swingingAdjustmentComboBoxChange(const QString& name) {
    selectVariable(SwingKind, name, "swingingAdjustmentComboBoxChange");
}

void AdjustWidget::arcInitAdjustmentComboBoxChange(const QString& name) {
    selectVariable(ArcInitKind, name, "arcInitAdjustmentComboBoxChange");
}

void AdjustWidget::refillChooser(int kind) {
    const QString type = typeName(kind);
    const QStringList names = scalarNames(type);
    OneDataTypeComboBox* box = choosers_[kind];
    box->setParaChoices(type, names);
    // Read from the table because the chooser has just been given new choices and its own
    // selection can no longer tell which variable was being edited.
    const QString shown = tables_[kind]->weldVarName().value();
    if (!shown.isEmpty() && names.contains(shown)) {
        // The match is exact and case-sensitive, so "w1" does not select "W1". With names w1, w2
        // and the table on w2, the chooser is put back on w2 and the table is left alone.
        box->comboBox()->setIndex(box->comboBox()->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive),
                                  false);
        return;
    }
    // The table's variable is gone: it shows the chooser's first name, or nothing without one.
    tables_[kind]->weldVarName().set(names.isEmpty() ? QString() : box->getCurrentText());
}

void AdjustWidget::showEvent(QShowEvent* event) {
    // The base class goes first because the page is built at its first show, and refillChooser
    // uses the choosers and tables without a null check.
    BaseHeldWidget::showEvent(event);
    for (int kind = 0; kind < KindCount; ++kind) {
        refillChooser(kind);
    }
}
