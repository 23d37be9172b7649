// The permissions page inside the settings menu: one row per second-level page without its own,
// row r standing for bit r below its own index and r + 1 from it on, three fixed rows, the
// question before anything is stored, cancel putting the boxes back, its own bit never granted,
// a refused store shown with the boxes put back, and the lock without its right.
#include <QCheckBox>
#include <QStackedWidget>
#include <QTextEdit>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "pages/settings/powersetwidget.h"
#include "pages/settings/settingmain.h"
#include "settingsfixture.h"
#include "store/loginmodel.h"
#include "tests/support/taps.h"
#include "widgets/powersettableview.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

class PermissionsPageTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        LoginModel* users = Controller::getInstance()->loginModel();
        savedPower_ = users->getPower();
        savedMask_ = users->rightsPageMask();
        // Every right for both users, this page's own included, before the page reads them.
        users->setRightsPageMask(~0ULL);
        ASSERT_EQ(users->setPower({-1, 5}), 50001);
        menu_ = buildMenu();
        ASSERT_NE(menu_, nullptr);
        page_ = menu_->findChild<PowerSetWidget*>();
        ASSERT_NE(page_, nullptr);
        menu_->pageStack()->setCurrentWidget(page_);
        page_->show();
    }
    void TearDown() override {
        LoginModel* users = Controller::getInstance()->loginModel();
        users->setRightsPageMask(~0ULL);
        users->setPower(savedPower_);
        users->setRightsPageMask(savedMask_);
        SettingsTest::TearDown();
    }

    QCheckBox* box(int row, int column) const {
        const QModelIndex cell = page_->table()->model()->index(row, column);
        return dynamic_cast<QCheckBox*>(page_->table()->cellEditors().value(cell, nullptr));
    }
    // A finger on a row's box, the table swiped first until the row is in view.
    void tapBox(int row, int column) const {
        page_->table()->scrollTo(page_->table()->model()->index(row, column));
        testsupport::tap(box(row, column));
    }
    static std::uint64_t storedOperatorMask() {
        return static_cast<std::uint64_t>(Controller::getInstance()->loginModel()->getPower().at(0));
    }
    // The bit a row stands for.
    int bitOf(int row) const { return row < page_->ownIndex() ? row : row + 1; }

    SettingMain* menu_ = nullptr;
    PowerSetWidget* page_ = nullptr;
    std::vector<std::int64_t> savedPower_;
    std::uint64_t savedMask_ = 0;
};

TEST_F(PermissionsPageTest, RowsAreTheMenuPagesWithoutItsOwnAndThreeOfThemAreFixed) {
    QStringList all;
    for (const auto& entry : GlobalConfig::getInstance()->menuList()) {
        all << entry.second;
    }
    const int own = all.indexOf(qobjectTr("PowerSet"));
    ASSERT_GE(own, 0);
    EXPECT_EQ(page_->ownIndex(), own);
    all.removeAt(own);
    EXPECT_EQ(page_->pageNames(), all);
    EXPECT_EQ(page_->table()->model()->rowCount(), all.size());
    EXPECT_EQ(page_->table()->model()->columnCount(), 2);
    EXPECT_EQ(page_->tabArea()->isVisible(), false) << "one untitled tab: no tab row";

    const QStringList fixed{qobjectTr("teachingSet"), qobjectTr("position"), qobjectTr("speedTorque")};
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < all.size(); ++row) {
            const bool locked = fixed.contains(all.at(row));
            ASSERT_NE(box(row, 0), nullptr) << row;
            EXPECT_EQ(box(row, 0)->isEnabled(), !locked) << all.at(row).toStdString() << " pass " << pass;
            EXPECT_EQ(box(row, 1)->isEnabled(), !locked) << all.at(row).toStdString() << " pass " << pass;
        }
        // A link-state change unlocks the editors, but not the fixed rows.
        emit Controller::getInstance()->update_network_status(TCPState_Run);
    }
}

TEST_F(PermissionsPageTest, AffirmStoresEachRowOnItsBitAndNeverGrantsItsOwn) {
    ASSERT_TRUE(storedOperatorMask() & (std::uint64_t{1} << page_->ownIndex())) << "held before";
    const int below = 0;
    const int from = page_->ownIndex();  // the first row above the own bit
    ASSERT_TRUE(box(below, 0)->isChecked());
    tapBox(below, 0);
    tapBox(from, 0);
    tapBox(from, 1);  // the engineer's mask 5 has no bit there
    click(buttonText(page_, "affirm change"));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(countLines("[PowerSetWidget::powerSettingWidget] power has been modified"), 0)
        << "nothing is said while the question is open";
    ASSERT_TRUE(answerTip(true));
    const std::vector<std::int64_t> stored = Controller::getInstance()->loginModel()->getPower();
    const auto op = static_cast<std::uint64_t>(stored.at(0));
    const auto eng = static_cast<std::uint64_t>(stored.at(1));
    EXPECT_FALSE(op & (std::uint64_t{1} << bitOf(below)));
    EXPECT_FALSE(op & (std::uint64_t{1} << bitOf(from)));
    EXPECT_TRUE(op & (std::uint64_t{1} << bitOf(1)));
    EXPECT_FALSE(op & (std::uint64_t{1} << page_->ownIndex())) << "its own bit is always cleared";
    EXPECT_TRUE(eng & (std::uint64_t{1} << bitOf(from)));
    EXPECT_EQ(eng & 5, 5u);
    EXPECT_EQ(countLines("[PowerSetWidget::powerSettingWidget] power has been modified"), 1);
    EXPECT_EQ(page_->rights().at(0), op);
}

TEST_F(PermissionsPageTest, CancelChangeAndCancelInTheQuestionPutTheBoxesBack) {
    const std::uint64_t before = storedOperatorMask();
    tapBox(1, 0);
    ASSERT_FALSE(box(1, 0)->isChecked());
    click(buttonText(page_, "cancel change"));
    EXPECT_TRUE(box(1, 0)->isChecked());

    tapBox(1, 0);
    click(buttonText(page_, "affirm change"));
    ASSERT_TRUE(answerTip(false));
    EXPECT_TRUE(box(1, 0)->isChecked());
    EXPECT_EQ(storedOperatorMask(), before);
    EXPECT_EQ(countLines("[PowerSetWidget::powerSettingWidget] power has been modified"), 0);
}

TEST_F(PermissionsPageTest, ARefusedStoreIsShownAndTheBoxesGoBack) {
    const std::uint64_t before = storedOperatorMask();
    // Nobody may change rights now: the store refuses.
    Controller::getInstance()->loginModel()->setRightsPageMask(0);
    tapBox(1, 0);
    click(buttonText(page_, "affirm change"));
    ASSERT_TRUE(answerTip(true));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(TipWindow::getInstance()->findChild<QTextEdit*>()->toPlainText(),
              qobjectTr("The operational permissions could not be stored."));
    EXPECT_TRUE(box(1, 0)->isChecked());
    EXPECT_EQ(storedOperatorMask(), before);
    EXPECT_EQ(countLines("[PowerSetWidget::powerSettingWidget] power has been modified"), 0);
    const QStringList fixed{qobjectTr("teachingSet")};
    EXPECT_FALSE(box(page_->pageNames().indexOf(fixed.at(0)), 0)->isEnabled()) << "the fixed rows stay fixed";
}

TEST_F(PermissionsPageTest, WithoutItsRightTheTableAndButtonsAreLockedAndTheStoreRefuses) {
    setRights(~page_->curIndex());
    page_->hide();
    page_->show();
    EXPECT_FALSE(box(1, 0)->isEnabled());
    EXPECT_FALSE(buttonText(page_, "affirm change")->isEnabled());
    EXPECT_NE(Controller::getInstance()->setPower({0, 0}), 50001) << "the model checks the right too";
    setRights(page_->curIndex());
    page_->hide();
    page_->show();
    EXPECT_TRUE(box(1, 0)->isEnabled()) << "its right alone, whatever else the user holds";
}

}  // namespace
