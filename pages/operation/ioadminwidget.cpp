/*
 * Builds a page of three tabs, each filled with a signal table on demand, and routes tab, filter
 * and key events to them. createTablePage gives a tab its page and a callback that makes the table
 * and enters it in tabTables_ and widgets_. tabChanged and that callback both keep current_, the
 * table filterChanged acts on, so it is right whichever of them runs first. Key presses and
 * releases go through showKey to the system table, whichever tab is in front.
 */
#include "pages/operation/ioadminwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <memory>

#include "app/core/log.h"
#include "app/main/linuxmatrixkey.h"
#include "app/main/myapplication.h"
#include "pages/operation/iotableview.h"
#include "params/rbparamodel.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/murakbackloadwidget.h"

namespace {
// The number of the pendant key within its bank.
constexpr int kKeyBank = 10000;
}  // namespace

// The filter entries stand in the order of the Filter enum, as filterChanged goes by the index and
// not by the translated text.
IOAdminWidget::IOAdminWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent)
    : BaseSecond(firstID, secondID, parent),
      BaseStackedButtonGroup(new QStackedWidget(this), new ButtonGroup_H(this)),
      layout_(new QVBoxLayout(this)),
      filter_(new DynamicComboBox({tr("All"), tr("DI"), tr("DO")}, this)) {
    filter_->setObjectName(QStringLiteral("IOAdminFilter"));
    filter_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* top = new QHBoxLayout();
    top->addWidget(group_);
    top->addStretch();
    top->addWidget(filter_);
    layout_->addLayout(top);
    layout_->addWidget(stack_);
}

ButtonGroup_H* IOAdminWidget::tabRow() const {
    return static_cast<ButtonGroup_H*>(group_);
}

IOTableView* IOAdminWidget::tableOfTab(int tab) const {
    return tab >= 0 && tab < kTabCount ? tabTables_[tab] : nullptr;
}

void IOAdminWidget::initLayout() {
    const QStringList headers{tr("name"), tr("value"), tr("note"), tr("type"), tr("emulate")};
    const struct {
        const char* text;
        int kind;
        int columns;
    } tabs[kTabCount] = {
        {QT_TR_NOOP("Reality"), IOTableView::PanelKind, 5},
        {QT_TR_NOOP("Extend"), IOTableView::ExtendedKind, 5},
        {QT_TR_NOOP("System"), IOTableView::SystemKind, 4},
    };
    // mid(0, 4) leaves "emulate" off the system table, whose keys cannot be simulated.
    for (const auto& tab : tabs) {
        addPage(createTablePage(tab.kind, headers.mid(0, tab.columns)), QStringLiteral("Panel"), QString(),
                tr(tab.text), QString(), tr(tab.text));
    }
    connect(filter_, &QComboBox::currentTextChanged, this, &IOAdminWidget::filterChanged);
    // Rebuilt rows start out visible, so the filter goes back to All to agree with them.
    connect(RbParaModel::getInstance(), &RbParaModel::changeExtendedIO, this,
            [this] { filter_->setCurrentIndex(AllFilter); });
    connect(group_, &ButtonGroup::buttonGroup, this, &IOAdminWidget::tabChanged);
    group_->clickButton(RealityTab);

    // For the page's whole life, so that the system table follows the keys also while hidden.
    if (auto* app = qobject_cast<MyApplication*>(QCoreApplication::instance())) {
        if (LinuxMatrixKey* keys = app->matrixKey()) {
            connect(keys, &LinuxMatrixKey::MykeyPress, this, &IOAdminWidget::systemHardwarePress);
            connect(keys, &LinuxMatrixKey::MykeyRelease, this, &IOAdminWidget::systemHardwareRelease);
        }
    }
}

MurakBackLoadWidget* IOAdminWidget::createTablePage(int kind, const QStringList& headers) {
    auto holder = std::make_shared<MurakBackLoadWidget*>(nullptr);
    // The callback needs the page as the table's parent, yet the pointer is known only once the
    // constructor returns; the shared holder is filled right after that.
    auto* page = new MurakBackLoadWidget(stack_, [this, kind, headers, holder]() -> QLayout* {
        auto* layout = new QHBoxLayout();
        auto* table = new IOTableView(kind, *holder);
        table->setHeaderLabels(headers, 0);
        table->InitIOSignal();
        table->realTimeRedraw(true);
        layout->addWidget(table);
        // Kinds count from 1 and tabs from 0: SystemKind 3 belongs to SystemTab 2.
        const int tab = kind - 1;
        if (tabTables_[tab] == nullptr) {
            tabTables_[tab] = table;
            widgets_.push_back(table);
        }
        // If tabChanged ran before this table existed, it left current_ null; this makes up for
        // it.
        if (group_->currentIndex() == tab) {
            current_ = table;
        }
        return layout;
    });
    *holder = page;
    page->setObjectName(QStringLiteral("SecondWidgetMain"));
    page->setAttribute(Qt::WA_StyledBackground);
    // A table built later takes the page's editable state at once.
    connect(page, &MurakBackLoadWidget::loadWidgetComplete, this, &IOAdminWidget::updateEnabled);
    return page;
}

// The page itself stays enabled, so that without the right its tabs, filter and scrolling still
// work; only the tables are locked.
void IOAdminWidget::updateEnabled() {
    setEnabled(true);
    const bool operable = isOperable();
    for (IOTableView* table : stack_->findChildren<IOTableView*>()) {
        table->setEditable(operable);
    }
}

void IOAdminWidget::filterChanged(const QString&) {
    if (current_ == nullptr) {
        return;
    }
    // removeIOSignalType takes the type to hide, so showing the inputs means hiding type 2, the
    // outputs.
    switch (filter_->currentIndex()) {
        case InputFilter:
            current_->removeIOSignalType(2);
            break;
        case OutputFilter:
            current_->removeIOSignalType(1);
            break;
        default:
            current_->removeIOSignalType(0);
            break;
    }
}

void IOAdminWidget::tabChanged(int index) {
    // Reset while current_ is still the old table: a change of the filter then shows that table's
    // hidden rows again before it is left.
    filter_->setCurrentIndex(AllFilter);
    current_ = tableOfTab(index);
}

// Null until the system tab's table is built, as widgets_ holds only built tables.
IOTableView* IOAdminWidget::systemTable() const {
    for (IOTableView* table : widgets_) {
        if (table->signalModule() == IOTableView::SystemKind) {
            return table;
        }
    }
    return nullptr;
}

void IOAdminWidget::showKey(int key, bool pressed, const char* logLine) {
    IOTableView* table = systemTable();
    if (table == nullptr) {
        LOG_ERROR("{}", logLine);
        return;
    }
    // Key 10005 gives 5 - 1 = row 4, named TPDI5. A multiple of 10000 gives -1, which
    // setSignalValue ignores.
    table->setSignalValue(1, key % kKeyBank - 1, pressed);
}

void IOAdminWidget::systemHardwarePress(int key) {
    showKey(key, true, "[IOAdminWidget::systemHardwarePress] systemView is nullptr");
}

void IOAdminWidget::systemHardwareRelease(int key) {
    showKey(key, false, "[IOAdminWidget::systemHardwareRelease] systemView is nullptr");
}
