// The user-name chooser: names from the users table shown translated, the logged-in user
// preselected by its stored name, and only the operator's own choice reported.
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include "app/main/controller.h"
#include "fixture.h"
#include "store/loginmodel.h"
#include "tests/support/taps.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/logincombobox.h"

namespace {

class LoginComboBoxTest : public WidgetTest {
protected:
    // The login model is shared through the Controller singleton, so the user is set back to the
    // operator. The name is translated while the test's language is still loaded, and the
    // translation is taken off only afterwards.
    void TearDown() override {
        Controller::getInstance()->loginModel()->userLoginDirect(
            QCoreApplication::translate("QObject", "operator"));
        loadChinese(false);
        WidgetTest::TearDown();
    }
    static QStringList storedNames() {
        QStringList names;
        Controller::getInstance()->loginModel()->getUserName(names);
        return names;
    }
};

TEST_F(LoginComboBoxTest, NamesShownTranslatedWithTheCurrentUserChosen) {
    ASSERT_TRUE(loadChinese(true));
    // The stored names stay untranslated even with Chinese loaded, and their order gives the
    // positions expected in the box.
    const QStringList stored = storedNames();
    ASSERT_TRUE(stored.contains("operator"));
    ASSERT_TRUE(stored.contains("engineer"));
    // The login takes the translated name, not the stored one.
    ASSERT_EQ(Controller::getInstance()->loginModel()->userLoginDirect(
                  QCoreApplication::translate("QObject", "engineer")),
              50001);

    LoginComboBox chooser(QObject::tr("operator"), window());
    DynamicComboBox* box = chooser.comboBox();
    ASSERT_EQ(box->count(), stored.size());
    EXPECT_EQ(box->itemText(stored.indexOf("operator")), QString::fromUtf8("操作员"));
    EXPECT_EQ(box->itemText(stored.indexOf("engineer")), QString::fromUtf8("管理员"));
    // The current user decides the selection: "engineer" is chosen although the constructor was
    // given the operator's name.
    EXPECT_EQ(box->currentIndex(), stored.indexOf("engineer"));
    EXPECT_EQ(chooser.getCurrentText(), QString::fromUtf8("管理员"));
    EXPECT_EQ(chooser.objectName(), "LoginEditComboBox");
    EXPECT_EQ(box->objectName(), "LoginComboBox");
    EXPECT_EQ(box->width(), 400);
    EXPECT_EQ(chooser.height(), 36);
}

TEST_F(LoginComboBoxTest, AnUnknownCurrentUserSelectsNothing) {
    Controller::getInstance()->loginModel()->setCurUserName("nobody");
    LoginComboBox chooser("operator", window());
    // In a QComboBox the index -1 means no selection, so there is no fallback to the first entry
    // or to the constructor's name.
    EXPECT_EQ(chooser.comboBox()->currentIndex(), -1);
    EXPECT_TRUE(chooser.getCurrentText().isEmpty());
}

TEST_F(LoginComboBoxTest, OnlyTheOperatorsChoiceIsReported) {
    LoginComboBox chooser("operator", window());
    window()->show();
    // The signal spells its argument as uint16_t, so the type is registered under that name before
    // the spy is made.
    qRegisterMetaType<uint16_t>("uint16_t");
    QSignalSpy chosen(&chooser, &LoginComboBox::sendLoginIndex);
    DynamicComboBox* box = chooser.comboBox();
    ASSERT_GE(box->count(), 2);
    ASSERT_TRUE(chosen.isValid());
    // Moving to row 1 also prepares the next step, as the later tap on row 0 is then a real
    // change.
    box->setCurrentIndex(1);
    EXPECT_EQ(chosen.count(), 0) << "a selection from code is not reported";

    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(waitFor([&] { return view->isVisible(); }));
    // visualRect() answers in viewport coordinates, so the tap goes to the viewport and not to the
    // view.
    const QRect cell = view->visualRect(view->model()->index(0, 0));
    testsupport::tapAt(view->viewport(), cell.center());
    ASSERT_TRUE(waitFor([&] { return chosen.count() == 1; }));
    EXPECT_EQ(chosen.at(0).at(0).value<uint16_t>(), 0);
}

}  // namespace
