// The settings page base: the tab row and its scroll buttons by tab count, the tab switch's
// scroll position, the registration of tab titles, the panels' buttons by flags, restore default
// only after the question (with its register write), the editors' lock without the page's right,
// and the robot-model picture.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include "pages/settings/basesetwidget.h"
#include "pages/settings/robotmodelbackdroplabel.h"
#include "pages/settings/settingmain.h"
#include "params/rbparamodel.h"
#include "settingsfixture.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/datatableview.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/baselineedit.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/scrollareawidget.h"

namespace {

class SettingsBaseTest : public SettingsTest {
protected:
    BaseSetWidget* pageWithTabs(int count, const QString& prefix = QStringLiteral("Tab")) {
        auto* page = new BaseSetWidget(2, 90, QStringLiteral("Page"), window());
        for (int i = 0; i < count; ++i) {
            page->addPage(QStringLiteral("Panel"), prefix + QString::number(i), new QLabel(page));
        }
        return page;
    }
};

QStringList buttonTexts(QWidget* parent) {
    QStringList texts;
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        texts << button->text();
    }
    return texts;
}

TEST_F(SettingsBaseTest, TabCountsChooseTheTabRowAndItsScrollButtons) {
    struct Case {
        int tabs;
        bool force;
        bool row;
        bool arrows;
    };
    const Case cases[] = {{1, false, false, false}, {1, true, true, false}, {2, false, true, false},
                          {5, false, true, false},  {6, false, true, true}, {9, false, true, true}};
    for (const Case& c : cases) {
        BaseSetWidget* page = pageWithTabs(c.tabs);
        EXPECT_EQ(page->currentTitle(), "") << "no current tab before the first show";
        EXPECT_EQ(page->tabArea(), nullptr);
        page->resize(700, 300);
        page->show();
        ASSERT_NE(page->tabArea(), nullptr);
        if (c.force) {
            EXPECT_TRUE(page->setTabRowVisible(true));
        }
        EXPECT_EQ(!page->tabArea()->isHidden(), c.row) << c.tabs << " " << c.force;
        EXPECT_EQ(!page->leftButton()->isHidden(), c.arrows) << c.tabs;
        EXPECT_EQ(!page->rightButton()->isHidden(), c.arrows) << c.tabs;
        EXPECT_EQ(page->leftButton()->objectName(), "TransparentNone");
        EXPECT_EQ(page->tabArea()->height(), 40);
        EXPECT_EQ(page->tabStack()->count(), c.tabs);
        EXPECT_EQ(page->tabStack()->objectName(), "backgroundFFF");
        EXPECT_EQ(page->tabStack()->currentIndex(), 0);
        EXPECT_EQ(page->currentTitle(), "Tab0");
        EXPECT_EQ(page->tabRow()->managedAt(0)->objectName(), "Panel");
        delete page;
    }
}

// A page made at start-up and never opened has no tab stack or tab row yet; the first show (or
// the first tab added) makes them, once.
TEST_F(SettingsBaseTest, TheTabStackAndRowComeWithTheFirstShow) {
    auto* page = new BaseSetWidget(2, 90, QStringLiteral("Page"), window());
    EXPECT_TRUE(page->findChildren<QStackedWidget*>().isEmpty());
    EXPECT_TRUE(page->findChildren<ButtonGroup_H*>().isEmpty());
    EXPECT_EQ(page->tabCount(), 0);
    EXPECT_EQ(page->currentTitle(), "");
    page->updateEnabled();
    EXPECT_TRUE(page->findChildren<QStackedWidget*>().isEmpty()) << "the enable rule makes nothing";
    page->resize(700, 300);
    page->show();
    const QList<QStackedWidget*> stacks = page->findChildren<QStackedWidget*>();
    ASSERT_EQ(stacks.size(), 1);
    EXPECT_EQ(stacks.first(), page->tabStack());
    EXPECT_EQ(stacks.first()->objectName(), "backgroundFFF");
    QStackedWidget* stack = stacks.first();
    EXPECT_TRUE(waitFor([stack] { return stack->isVisible(); }));
    EXPECT_EQ(page->findChildren<ButtonGroup_H*>().size(), 1);
    delete page;
}

TEST_F(SettingsBaseTest, ATabSwitchScrollsTheRowAndTheButtonsStepIt) {
    BaseSetWidget* page = pageWithTabs(4, QStringLiteral("A rather long tab title "));
    page->addPage(QStringLiteral("Panel"), QStringLiteral("never"), nullptr);
    EXPECT_EQ(page->tabCount(), 4) << "a null page adds nothing";
    page->resize(300, 300);
    page->show();
    QScrollBar* bar = page->tabArea()->horizontalScrollBar();
    ASSERT_TRUE(waitFor([&] { return bar->maximum() > 0; }));
    page->selectTab(3);
    EXPECT_EQ(page->tabStack()->currentIndex(), 3);
    EXPECT_EQ(page->currentTitle(), "A rather long tab title 3");
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->maximum() / 4 * 4));
    page->selectTab(1);
    EXPECT_EQ(bar->value(), bar->maximum() / 4 * 2);
    page->selectTab(0);
    EXPECT_EQ(bar->value(), bar->minimum());
    // The step buttons come from six tabs on: a row that long, stepped by them.
    page->hide();
    BaseSetWidget* stepped =
        pageWithTabs(BaseSetWidget::kScrollButtonTabs, QStringLiteral("A rather long tab title "));
    stepped->resize(300, 300);
    stepped->show();
    QScrollBar* steppedBar = stepped->tabArea()->horizontalScrollBar();
    ASSERT_TRUE(waitFor([&] { return steppedBar->maximum() > 0; }));
    stepped->selectTab(0);
    click(stepped->rightButton());
    EXPECT_EQ(steppedBar->value(), std::min(steppedBar->maximum(), 98));
    EXPECT_EQ(steppedBar->singleStep(), 98);
    click(stepped->leftButton());
    EXPECT_EQ(steppedBar->value(), 0);
}

TEST_F(SettingsBaseTest, TitlesAreRegisteredWithTheMenuAndTheLastRegistrationWins) {
    SettingMain menu(2, window());
    auto* first = new BaseSetWidget(2, 3, QString(), &menu);
    EXPECT_EQ(first->settingMain(), &menu);
    first->addPage(QStringLiteral("Panel"), QString(), new QLabel(first));
    EXPECT_TRUE(menu.searchIndex().isEmpty()) << "an empty title is no search entry";
    EXPECT_EQ(first->tabRow()->managedAt(0)->text(), "");
    first->addPage(QStringLiteral("Panel"), QStringLiteral("Alpha"), new QLabel(first));
    EXPECT_EQ(menu.searchIndex().value("Alpha"), SettingMain::TabPlace(3, 1));
    auto* second = new BaseSetWidget(2, 7, QString(), &menu);
    second->addPage(QStringLiteral("Panel"), QStringLiteral("Alpha"), new QLabel(second));
    EXPECT_EQ(menu.searchIndex().value("Alpha"), SettingMain::TabPlace(7, 0));
    BaseSetWidget loose(2, 8, QString(), window());
    EXPECT_EQ(loose.settingMain(), nullptr);
    loose.addPage(QStringLiteral("Panel"), QStringLiteral("Beta"), new QLabel(&loose));
    EXPECT_EQ(loose.tabCount(), 1);
    EXPECT_FALSE(menu.searchIndex().contains("Beta"));
}

TEST_F(SettingsBaseTest, FlagsChooseThePanelButtons) {
    struct Case {
        int flags;
        QStringList buttons;
    };
    const QString cancel = qobjectTr("cancel change");
    const QString affirm = qobjectTr("affirm change");
    const QString restore = qobjectTr("restore default");
    const Case cases[] = {
        {0, {}}, {1, {cancel}}, {3, {cancel, affirm}}, {4, {restore}}, {255, {cancel, affirm, restore}}};
    BaseSetWidget page(2, 90, QString(), window());
    for (const Case& c : cases) {
        QWidget* para = page.createParaPanel(window(), new QLabel("content"), QStringLiteral("Title"),
                                             c.flags, QStringLiteral("A note"), QString());
        EXPECT_EQ(buttonTexts(para), c.buttons) << c.flags;
        EXPECT_EQ(para->parent(), window());
        ASSERT_NE(para->findChild<QLabel*>("GridWidgetLabel"), nullptr);
        EXPECT_EQ(para->findChild<QLabel*>("GridWidgetLabel")->text(), "Title");
        auto* note = para->findChild<AnnotationLabel*>("MyCommonLabelF16");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), "A note");
        QWidget* grids = page.createGridActionPanel(window(), new QLabel("content"), c.flags);
        EXPECT_EQ(buttonTexts(grids), c.buttons) << c.flags;
    }
    QWidget* bare = page.createParaPanel(window(), new QLabel("content"), QString(), 3, QString(), QString());
    EXPECT_EQ(bare->findChild<QLabel*>("GridWidgetLabel"), nullptr) << "no title, no title label";
    EXPECT_EQ(bare->findChild<AnnotationLabel*>(), nullptr);
    QWidget* pair = page.createButtonPanel(
        window(), new QLabel("content"), [] {}, [] {});
    EXPECT_EQ(buttonTexts(pair), (QStringList{cancel, affirm}));
}

TEST_F(SettingsBaseTest, RestoreDefaultWritesOnlyAfterAffirmAndGridPanelsLeaveTablesAlone) {
    BaseSetWidget page(2, 90, QString(), window());
    auto makeContent = [&] {
        auto* content = new QWidget(window());
        auto* grid = new GridWidget_H(qobjectTr("JointStep"), content);
        grid->build();
        auto* table = new DataTableView(content, 2);
        table->loadWidget({qobjectTr("SpaceStep")}, 1, {}, QString());
        return content;
    };
    struct Case {
        const char* what;
        bool gridsOnly;
        bool axiStep;
        bool coordStep;
        bool request;
    };
    const Case cases[] = {{"para panel with a register", false, true, true, true},
                          {"grid action panel", true, true, false, false}};
    for (const Case& c : cases) {
        QWidget* content = makeContent();
        QWidget* panel = c.gridsOnly ? page.createGridActionPanel(window(), content, 255)
                                     : page.createParaPanel(window(), content, QString(), 255, QString(),
                                                            QStringLiteral("rbconfirmModify"));
        panel->show();
        ASSERT_TRUE(sim_->setNumber("axiStep", 7, 0));
        ASSERT_TRUE(sim_->setNumber("coordStep", 7, 0));
        sim_->clearCommands();
        click(buttonText(panel, "restore default"));
        ASSERT_EQ(pendingTips(), 1) << c.what;
        EXPECT_TRUE(drainCommands().empty()) << "nothing before the answer; " << c.what;
        ASSERT_TRUE(answerTip(false));
        EXPECT_TRUE(drainCommands().empty()) << "cancel writes nothing; " << c.what;

        click(buttonText(panel, "restore default"));
        ASSERT_TRUE(answerTip(true));
        const std::map<std::string, std::string> taken = drainCommands();
        EXPECT_EQ(taken.count("axiStep"), c.axiStep ? 1u : 0u) << c.what;
        EXPECT_EQ(taken.count("coordStep"), c.coordStep ? 1u : 0u) << c.what;
        EXPECT_EQ(taken.count("rbconfirmModify"), c.request ? 1u : 0u) << c.what;
        EXPECT_NEAR(sim_->number("axiStep", 0).value_or(-1), 0.1, 1e-6) << c.what;
        if (c.request) {
            EXPECT_EQ(sim_->integer("rbconfirmModify").value_or(-1), 1);
            ASSERT_TRUE(sim_->setNumber("rbconfirmModify", 0));
        }
    }

    // Without any view below it the panel still writes its request.
    QWidget* empty = page.createParaPanel(window(), new QLabel("nothing"), QString(), 255, QString(),
                                          QStringLiteral("rbconfirmModify"));
    empty->show();
    sim_->clearCommands();
    click(buttonText(empty, "restore default"));
    ASSERT_TRUE(answerTip(true));
    std::map<std::string, std::string> taken = drainCommands();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken["rbconfirmModify"], "1");
    sim_->clearCommands();
    click(buttonText(empty, "affirm change"));
    taken = drainCommands();
    EXPECT_EQ(taken.count("rbconfirmModify"), 1u) << "affirm writes the request too";
    EXPECT_EQ(pendingTips(), 0) << "affirm asks nothing";
}

TEST_F(SettingsBaseTest, WithoutThePagesRightTheEditorsLockButTheTabsSwitch) {
    auto* page = new BaseSetWidget(2, 90, QString(), window());
    for (const char* group : {"JointStep", "SpaceStep", "ExtStep"}) {
        auto* tab = new QWidget(page);
        auto* grid = new GridWidget_H(qobjectTr(group), tab);
        grid->build();
        auto* table = new DataTableView(tab, 2);
        table->loadWidget({qobjectTr(group)}, 1, {}, QString());
        auto* layout = new QVBoxLayout(tab);
        layout->addWidget(page->createParaPanel(tab, grid, QString(), 255, QString(), QString()));
        layout->addWidget(table);
        page->addPage(QStringLiteral("Panel"), qobjectTr(group), tab);
    }
    page->resize(800, 500);
    setRights(0);
    page->show();
    EXPECT_TRUE(page->isEnabled()) << "the page itself stays enabled";
    ASSERT_FALSE(page->findChildren<BaseLineEdit*>().isEmpty());
    for (BaseLineEdit* edit : page->findChildren<BaseLineEdit*>()) {
        EXPECT_FALSE(edit->editEnabled());
    }
    for (QPushButton* button : page->tabStack()->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    }
    for (BaseTableView* table : page->findChildren<BaseTableView*>()) {
        EXPECT_FALSE(table->clickEdit());
    }
    for (BaseButton* tab : page->tabRow()->managedWidgets()) {
        EXPECT_TRUE(tab->isEnabled());
    }
    clickTab(page, 2);
    EXPECT_EQ(page->tabStack()->currentIndex(), 2);
    EXPECT_EQ(page->currentTitle(), qobjectTr("ExtStep"));

    page->hide();
    setRights(~0ULL);
    page->show();
    for (BaseLineEdit* edit : page->findChildren<BaseLineEdit*>()) {
        EXPECT_TRUE(edit->editEnabled());
    }
    for (BaseTableView* table : page->findChildren<BaseTableView*>()) {
        EXPECT_TRUE(table->clickEdit());
    }
    for (QPushButton* button : page->tabStack()->findChildren<QPushButton*>()) {
        EXPECT_TRUE(button->isEnabled());
    }

    // A stopped controller locks them again on its change of state.
    setLinkState(1);
    page->updateEnabled();
    EXPECT_FALSE(page->findChildren<BaseLineEdit*>().first()->editEnabled());
    EXPECT_TRUE(page->isEnabled());
}

TEST_F(SettingsBaseTest, TheRobotPictureFollowsTheModelAndShowsAnyType) {
    RobotModelBackdropLabel first(1, 225, 265, window());
    RobotModelBackdropLabel second(0, 225, 265, window());
    EXPECT_EQ(first.size(), QSize(225, 265));
    EXPECT_EQ(first.picturePath(), ":/png/robotModel/R6.png");
    EXPECT_EQ(second.picturePath(), ":/png/robotModel/R62.png");
    // A label without a picture gives a null pixmap by value, as one with a broken picture does.
    ASSERT_FALSE(first.pixmap(Qt::ReturnByValue).isNull()) << "the picture is in the resources";

    RbParaModel::getInstance()->changeRobotType(1, true);
    EXPECT_EQ(first.picturePath(), ":/png/robotModel/delta.png");
    EXPECT_EQ(second.picturePath(), ":/png/robotModel/delta2.png");
    EXPECT_EQ(first.size(), QSize(225, 265));

    struct Case {
        int type;
        bool column;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{2, true, "ColumnScara2", "ColumnScara"},
                          {4, false, "palletizingR4", "palletizingR42"},
                          {6, true, "R6", "R62"}};
    for (const Case& c : cases) {
        first.showRobotType(c.type, c.column);
        second.showRobotType(c.type, c.column);
        EXPECT_EQ(first.picturePath(), QStringLiteral(":/png/robotModel/%1.png").arg(c.first)) << c.type;
        EXPECT_EQ(second.picturePath(), QStringLiteral(":/png/robotModel/%1.png").arg(c.second)) << c.type;
        EXPECT_FALSE(first.pixmap(Qt::ReturnByValue).isNull()) << c.type;
    }
    EXPECT_EQ(RbParaModel::getInstance()->robotModel().typeCode, 1) << "a preview changes no model";
}

}  // namespace
