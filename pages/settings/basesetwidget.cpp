/*
 * Builds settings pages as a row of tab buttons over a stack, and wraps grids and tables in panels
 * with cancel, affirm and restore buttons. The tab widgets are made on first use by ensureTabs;
 * initLayout places them, builds the top bar and opens the first tab. One index ties the button
 * row, the stack and the search registration together, so declared titles and added tabs must keep
 * the same order. Panel actions look up their views when a button is pressed, and hold the content
 * through a QPointer because it may be gone by then.
 */
#include "pages/settings/basesetwidget.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/core/qobjecttr.h"
#include "pages/settings/robotmodelbackdroplabel.h"
#include "pages/settings/settingmain.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/value.h"
#include "widgets/basedynamicgroup.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/datatableview.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/baselineedit.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/paramconfirm.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

constexpr int kPictureWidth = 225;
constexpr int kPictureHeight = 265;

// The views an action of a panel works on: the content itself when it is one, otherwise the
// tables below it (unless only grids count) and then the grids below it. Taken when the action
// runs, so that views built after the panel count too.
std::vector<BaseDynamicGroup*> panelTargets(QWidget* content, bool gridsOnly) {
    std::vector<BaseDynamicGroup*> targets;
    if (content == nullptr) {
        return targets;
    }
    // A table passed with gridsOnly set is not a target itself; the code goes on to look for grids
    // below it.
    if (gridsOnly) {
        if (auto* grid = qobject_cast<GridWidget*>(content)) {
            targets.push_back(grid);
            return targets;
        }
    } else if (auto* group = dynamic_cast<BaseDynamicGroup*>(content)) {
        targets.push_back(group);
        return targets;
    }
    if (!gridsOnly) {
        for (DataTableView* table : content->findChildren<DataTableView*>()) {
            targets.push_back(table);
        }
    }
    for (GridWidget* grid : content->findChildren<GridWidget*>()) {
        targets.push_back(grid);
    }
    return targets;
}

// After a confirm the controller did not wholly take, the views show what it holds.
std::function<void()> reloadOf(const QPointer<QWidget>& content, bool gridsOnly) {
    // The QPointer is copied into the closure: if content has been deleted by the time this runs,
    // panelTargets gets null and nothing is reloaded.
    return [content, gridsOnly] {
        for (BaseDynamicGroup* group : panelTargets(content, gridsOnly)) {
            group->reloadShown();
        }
    };
}

}  // namespace

BaseSetWidget::BaseSetWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                             QWidget* parent)
    : BaseSecond(firstID, secondID, parent),
      mainLayout_(new QVBoxLayout(this)),
      title_(title),
      settingMain_(qobject_cast<SettingMain*>(MiddleWidgetBase::holderOf(parent))) {
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(5);
}

void BaseSetWidget::ensureTabs() {
    if (tabStack_ != nullptr) {
        return;
    }
    tabStack_ = new QStackedWidget(this);
    tabRow_ = new ButtonGroup_H(this);
    tabStack_->setObjectName(QStringLiteral("backgroundFFF"));
    tabStack_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabRow_->getLayout()->setContentsMargins(20, 0, 20, 0);
    tabRow_->getLayout()->setSpacing(0);
    // The button index is used directly as the stack index, so button n must belong to page n.
    connect(tabRow_, &ButtonGroup::buttonGroup, this, &BaseSetWidget::showTab);
    // Made by the build of a page on screen: shown now, as children made with the page would be,
    // so that the tabs added to them next are on screen at once rather than from the event loop.
    if (isVisible()) {
        tabStack_->show();
        tabRow_->show();
    }
}

QStackedWidget* BaseSetWidget::tabStack() const {
    const_cast<BaseSetWidget*>(this)->ensureTabs();
    return tabStack_;
}

ButtonGroup_H* BaseSetWidget::tabRow() const {
    const_cast<BaseSetWidget*>(this)->ensureTabs();
    return tabRow_;
}

void BaseSetWidget::addPage(const QString& styleName, const QString& title, QWidget* page) {
    if (page == nullptr) {
        return;
    }
    ensureTabs();
    // Counted before the button is added, so it is the index the new tab is about to get.
    const int before = tabCount();
    tabStack_->addWidget(page);
    // Tabs named by declareTabs are skipped, as they are registered already: after three declared
    // titles, tabs 0 to 2 are skipped and the fourth, with before at 3, is registered.
    if (!title.isEmpty() && settingMain_ != nullptr && before >= declaredTabs_) {
        settingMain_->registerTab(title, secondID(), before);
    }
    if (BaseButton* button = tabRow_->addButton(styleName, title)) {
        // Must come before ensurePolished, so that style sheet rules that select by object name
        // count in the font and padding measured below.
        button->setObjectName(styleName);
        // The row scrolls: every title shows whole, in the bold of the current tab too.
        button->ensurePolished();
        QStyleOptionButton option;
        option.initFrom(button);
        // The 400 by 40 rectangle is only a probe: what the style leaves for the contents is
        // subtracted from 400 to get the horizontal padding. With 376 left, the padding is 24, and
        // a title 90 wide in bold needs 90 + 24 + 2 = 116. A larger minimum already set on the
        // button is kept.
        option.rect = QRect(0, 0, 400, 40);
        const int padding =
            400 - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        QFont bold = button->font();
        bold.setBold(true);
        button->setMinimumWidth(
            std::max(button->minimumWidth(), QFontMetrics(bold).horizontalAdvance(title) + padding + 2));
    }
}

SettingMain* BaseSetWidget::settingMain() const {
    return settingMain_.data();
}

int BaseSetWidget::tabCount() const {
    return tabRow_ != nullptr ? tabRow_->managedCount() : 0;
}

void BaseSetWidget::declareTabs(const QStringList& titles) {
    // An empty title is not registered but still takes up an index, which keeps later titles on
    // their tabs: "A", "", "B" registers A at 0 and B at 2, and raises declaredTabs_ by 3.
    for (const QString& title : titles) {
        if (!title.isEmpty() && settingMain_ != nullptr) {
            settingMain_->registerTab(title, secondID(), declaredTabs_);
        }
        ++declaredTabs_;
    }
}

void BaseSetWidget::selectTab(int index) {
    buildContents();
    tabRow()->clickButton(index);
}

void BaseSetWidget::showTab(int index) {
    tabStack_->setCurrentIndex(index);
    if (tabArea_ == nullptr) {
        return;
    }
    QScrollBar* bar = tabArea_->horizontalScrollBar();
    if (index < 1) {
        bar->setValue(bar->minimum());
    } else if (tabCount() > 0) {
        // Scrolls in proportion to the tab's place: with a maximum of 300 and 6 tabs, index 2
        // gives 300 / 6 * 3 = 150 and the last tab, index 5, gives 300.
        bar->setValue(bar->maximum() / tabCount() * (index + 1));
    }
}

QString BaseSetWidget::currentTitle() {
    if (tabRow_ == nullptr) {
        return QString();
    }
    BaseButton* current = tabRow_->managedAt(tabRow_->currentIndex());
    return current != nullptr ? current->getText() : QString();
}

// A single tab needs no row, so it is hidden below two tabs unless forced. The result is true even
// when there is no tab area to act on.
bool BaseSetWidget::setTabRowVisible(bool force) {
    if (tabArea_ != nullptr) {
        tabArea_->setVisible(tabCount() >= 2 || force);
    }
    return true;
}

void BaseSetWidget::setEditorsEnabled(QWidget* target) {
    if (target == nullptr) {
        return;
    }
    // Asked once, so one call gives all editors the same state. Editors added below target later
    // keep their own state until the next call.
    const bool on = isOperable();
    for (BaseLineEdit* edit : target->findChildren<BaseLineEdit*>()) {
        edit->setEditEnabled(on);
    }
    for (QComboBox* box : target->findChildren<QComboBox*>()) {
        box->setEnabled(on);
    }
    for (QPushButton* button : target->findChildren<QPushButton*>()) {
        button->setEnabled(on);
    }
    for (QCheckBox* box : target->findChildren<QCheckBox*>()) {
        box->setEnabled(on);
    }
    for (BaseTableView* table : target->findChildren<BaseTableView*>()) {
        table->setClickEdit(on);
    }
    for (QToolButton* button : target->findChildren<QToolButton*>()) {
        button->setEnabled(on);
    }
}

// Passing the stack alone leaves the tab buttons and scroll buttons usable on a locked page.
// Before the tabs are made the stack is null and nothing happens.
void BaseSetWidget::updateEnabled() {
    setEditorsEnabled(tabStack_);
}

void BaseSetWidget::scrollTabsLeft() {
    if (tabArea_ == nullptr) {
        return;
    }
    QScrollBar* bar = tabArea_->horizontalScrollBar();
    bar->setSingleStep(kScrollStep);
    // QScrollBar clamps the value to its range, so no check is needed at the ends: from 60, a step
    // of 98 asks for -38 and stops at a minimum of 0.
    bar->setValue(bar->value() - bar->singleStep());
}

void BaseSetWidget::scrollTabsRight() {
    if (tabArea_ == nullptr) {
        return;
    }
    QScrollBar* bar = tabArea_->horizontalScrollBar();
    bar->setSingleStep(kScrollStep);
    bar->setValue(bar->value() + bar->singleStep());
}

// The order matters: createTopBar uses tabRow_, and setTabRowVisible needs the tabArea_ that
// createTopBar makes. Tabs should be added before this runs, because the visibility of the row is
// worked out here from their count.
void BaseSetWidget::initLayout() {
    ensureTabs();
    auto* container = new QWidget(this);
    createTopBar(container);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setTabRowVisible(false);
    mainLayout_->addWidget(container);
    mainLayout_->addWidget(tabStack_);
    tabRow_->clickButton(0);
    tabRow_->addStretch();
}

QLayout* BaseSetWidget::createTopBar(QWidget* container) {
    container->setObjectName(QStringLiteral("backgroundFFF"));
    container->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(container);
    if (!title_.isEmpty()) {
        layout->addWidget(createTitleLabel(title_, container));
    }
    // As wide as its titles need: the area around it scrolls, so a long title is never squeezed
    // (the style sheet's min-width of a title button is narrower than a long title).
    tabRow_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    tabRow_->setMinimumWidth(0);
    tabArea_ = createHScrollArea(tabRow_, container, false);
    tabArea_->setFixedHeight(kTabAreaHeight);

    leftButton_ =
        new QPushButton(QIcon(QStringLiteral(":/image/svg/setting/left_area.svg")), QString(), container);
    rightButton_ =
        new QPushButton(QIcon(QStringLiteral(":/image/svg/setting/right_area.svg")), QString(), container);
    for (QPushButton* button : {leftButton_, rightButton_}) {
        button->setObjectName(QStringLiteral("TransparentNone"));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setAutoDefault(false);
        // Settled once, when the bar is built: five tabs hide both buttons, six show them, and a
        // later addPage does not change it.
        button->setVisible(tabCount() >= kScrollButtonTabs);
    }
    connect(leftButton_, &QPushButton::clicked, this, &BaseSetWidget::scrollTabsLeft);
    connect(rightButton_, &QPushButton::clicked, this, &BaseSetWidget::scrollTabsRight);

    auto* row = new QHBoxLayout;
    row->addWidget(leftButton_);
    row->addWidget(tabArea_);
    row->addWidget(rightButton_);
    row->setAlignment(Qt::AlignCenter);
    row->setSpacing(10);
    layout->addLayout(row);
    return layout;
}

QWidget* BaseSetWidget::panelParent(QWidget* page) const {
    // A panel of this page becomes one of its tabs: built inside the tab stack, it is not moved
    // there later (a move styles every widget of the panel once more).
    return page == this ? tabStack() : page;
}

QWidget* BaseSetWidget::createParaPanel(QWidget* page, QWidget* content, const QString& title, int flags,
                                        const QString& note, const QString& registerName, QWidget* panel) {
    // A panel passed in must not have a layout yet, since the QVBoxLayout made below can only be
    // installed on a widget without one.
    if (panel == nullptr) {
        panel = new QWidget(panelParent(page));
    }
    auto* layout = new QVBoxLayout(panel);
    if (!title.isEmpty()) {
        layout->addWidget(createTitleLabel(title, panel));
    }
    if (content != nullptr) {
        layout->addWidget(content);
    }
    if (!note.isEmpty()) {
        layout->addWidget(new AnnotationLabel(note, panel, QStringLiteral("MyCommonLabelF16")));
    }
    // The actions run after this method has returned; the QPointer turns null if content is
    // deleted, and they then find no views to act on.
    const QPointer<QWidget> target(content);
    PageAction cancel;
    PageAction affirm;
    PageAction restore;
    // Each flag is its own bit: a value of 3 sets cancel and affirm and leaves restore empty,
    // while AllFlags has all three bits set.
    if ((flags & CancelFlag) != 0) {
        cancel = [target] {
            for (BaseDynamicGroup* group : panelTargets(target, false)) {
                group->cancel();
            }
        };
    }
    if ((flags & AffirmFlag) != 0) {
        affirm = [target, registerName] {
            // Declared before the loop so that it lives until after writeRegister: its scope spans
            // every group's change, and its reload callback covers the same views.
            ParamConfirm confirm(target, reloadOf(target, false));
            for (BaseDynamicGroup* group : panelTargets(target, false)) {
                group->valueDynamicChange();
            }
            // Comes after the loop, so that the flag is not raised before the groups have handled
            // their changes.
            writeRegister(registerName);
        };
    }
    if ((flags & DefaultFlag) != 0) {
        restore = [target, registerName] {
            // The inner closure has its own copies of target and register name, so it stays valid
            // after this one returns. ParamConfirm is made inside it and so does not exist while
            // the question is open.
            askRestoreDefault([target, registerName] {
                ParamConfirm confirm(target, reloadOf(target, false));
                for (BaseDynamicGroup* group : panelTargets(target, false)) {
                    group->setDynamicDefaultValue();
                }
                writeRegister(registerName);
            });
        };
    }
    layout->addLayout(createDynamicButtons(panel, cancel, affirm, restore));
    return panel;
}

QWidget* BaseSetWidget::createGridActionPanel(QWidget* page, QWidget* content, int flags) {
    auto* panel = new QWidget(panelParent(page));
    auto* layout = new QVBoxLayout(panel);
    if (content != nullptr) {
        layout->addWidget(content);
    }
    const QPointer<QWidget> target(content);
    PageAction cancel;
    PageAction affirm;
    PageAction restore;
    if ((flags & CancelFlag) != 0) {
        cancel = [target] {
            // The actions of this panel pass true, so tables inside content are neither cancelled,
            // confirmed nor restored by its buttons.
            for (BaseDynamicGroup* group : panelTargets(target, true)) {
                group->cancel();
            }
        };
    }
    if ((flags & AffirmFlag) != 0) {
        affirm = [target] {
            ParamConfirm confirm(target, reloadOf(target, true));
            for (BaseDynamicGroup* group : panelTargets(target, true)) {
                group->valueDynamicChange();
            }
        };
    }
    if ((flags & DefaultFlag) != 0) {
        restore = [target] {
            askRestoreDefault([target] {
                ParamConfirm confirm(target, reloadOf(target, true));
                for (BaseDynamicGroup* group : panelTargets(target, true)) {
                    group->setDynamicDefaultValue();
                }
            });
        };
    }
    layout->addLayout(createDynamicButtons(panel, cancel, affirm, restore));
    return panel;
}

QWidget* BaseSetWidget::createButtonPanel(QWidget* page, QWidget* content, const PageAction& affirm,
                                          const PageAction& cancel) {
    auto* panel = new QWidget(panelParent(page));
    auto* layout = new QVBoxLayout(panel);
    if (content != nullptr) {
        layout->addWidget(content);
    }
    // createDynamicButtons takes cancel before affirm, the reverse of this method's own
    // parameters; swapping them would still compile, as both are PageAction.
    layout->addLayout(createDynamicButtons(panel, cancel, affirm, PageAction()));
    return panel;
}

QWidget* BaseSetWidget::createRobotPicturePanel(QWidget* page, const QString& title, int kind) {
    auto* panel = new QWidget(page);
    auto* layout = new QVBoxLayout(panel);
    // The picture keeps its size above the foot line of a locked page too.
    layout->setContentsMargins(9, 0, 9, 0);
    layout->addWidget(createTitleLabel(title, panel));
    layout->addWidget(new RobotModelBackdropLabel(kind, kPictureWidth, kPictureHeight, panel), 0,
                      Qt::AlignCenter);
    layout->addStretch();
    return panel;
}

void BaseSetWidget::askRestoreDefault(const PageAction& restore) {
    TipWindow::getInstance()->addDialogItem(
        TipWindow::Information, qtr(QT_TRANSLATE_NOOP("QObject", "secondDefault")),
        qtr(QT_TRANSLATE_NOOP("QObject", "The data was restored to the default value?")), restore,
        qtr("cancel"), qtr("affirm"));
}

void BaseSetWidget::writeRegister(const QString& name) {
    if (name.isEmpty()) {
        return;
    }
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        return;
    }
    // A request flag: the controller's reaction is read back, the write's result is not looked at.
    const std::map<std::string, MurakRobot::Value> values{
        {name.toStdString(), MurakRobot::Value(static_cast<std::uint16_t>(1))}};
    robot->setValues(values);
}
