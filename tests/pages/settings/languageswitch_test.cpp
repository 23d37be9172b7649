// The language switch of the time and language page in one process, Chinese to English and back:
// the stored code, the main window closed with the page in it, the login page and the next main
// window (menu, page titles, parameter rows) in the new language.
#include <QComboBox>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/syssettingmodel.h"
#include "pages/settings/othersetwidget.h"
#include "pages/settings/settingmain.h"
#include "pages/settings/timeandlanguage.h"
#include "params/paramtable.h"
#include "settingsfixture.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "shell/simulationwidget.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/logincombobox.h"
#include "widgets/middlewidgetbase.h"

namespace {

bool holdsChinese(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) {
            return true;
        }
    }
    return false;
}

class LanguageSwitchTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        GlobalConfig* config = GlobalConfig::getInstance();
        savedLanguage_ = config->getValue({"global", "language"});
        savedMenu_ = config->getValue({"menu_path"});
        GlobalMgr::getInstance()->setTranslationFolder(QStringLiteral(TOLVANE_PROGRAM_DIR));
    }
    void TearDown() override {
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobalConfig* config = GlobalConfig::getInstance();
        config->setValue({"global", "language"}, savedLanguage_);
        config->saveFile();
        // No translation file there: the texts go back to their source form for the later tests.
        QTemporaryDir none;
        GlobalMgr::getInstance()->setTranslationFolder(none.path());
        GlobalMgr::getInstance()->loadLanguage();
        GlobalMgr::getInstance()->setTranslationFolder(QString());
        config->setValue({"menu_path"}, savedMenu_);
        emit SyssettingModel::getInstance()->updateMenu();
        MiddleWidgetBase::clearMenuCache();
        SettingsTest::TearDown();
    }

    // Picks the language button, confirms, and answers the question.
    static void switchTo(MainWindow* window, int index) {
        auto* page = window->findChild<TimeAndLanguage*>();
        ASSERT_NE(page, nullptr);
        page->buildContents();
        page->languageGroup()->clickButton(index);
        ASSERT_TRUE(page->useButton()->isEnabled());
        page->useButton()->click();
        ASSERT_EQ(pendingTips(), 1);
        ASSERT_TRUE(answerTip(true));
    }

    // The login page and the main window after it are in the language.
    static void expectLanguage(bool chinese, const QPointer<MainWindow>& closed) {
        EXPECT_TRUE(closed.isNull()) << "the old main window is gone";
        LoginWidget* login = Controller::getInstance()->getLoginWidget();
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(login->isVisible());
        // The new window is up behind the frame: its drawn pendant keys act while the frame is.
        MainWindow* behind = Controller::getInstance()->getMainWindow();
        ASSERT_NE(behind, nullptr);
        EXPECT_EQ(login->parentWidget(), behind);
        EXPECT_TRUE(behind->simulation()->isVisible());
        QComboBox* users = login->userChooser()->comboBox();
        ASSERT_GT(users->count(), 0);
        EXPECT_EQ(holdsChinese(users->itemText(0)), chinese) << users->itemText(0).toStdString();
        ASSERT_FALSE(paramTable().empty());
        EXPECT_EQ(holdsChinese(paramTable().front().name), chinese)
            << paramTable().front().name.toStdString();

        login->enterMainWindow();
        MainWindow* window = Controller::getInstance()->getMainWindow();
        ASSERT_NE(window, nullptr);
        auto* menu = window->findChild<SettingMain*>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->secondNames().contains(chinese ? QString::fromUtf8("\u6743\u9650\u8bbe\u7f6e")
                                                       : QStringLiteral("PowerSet")),
                  true)
            << menu->secondNames().join(',').toStdString();
        auto* teaching = window->findChild<OtherSetWidget*>();
        ASSERT_NE(teaching, nullptr);
        EXPECT_EQ(holdsChinese(teaching->title()), chinese) << teaching->title().toStdString();
    }

    QVariant savedLanguage_;
    QVariant savedMenu_;
};

TEST_F(LanguageSwitchTest, ChineseToEnglishAndBackRebuildsThePendantInTheNewLanguage) {
    GlobalConfig* config = GlobalConfig::getInstance();
    config->setValue({"global", "language"}, 1);
    GlobalMgr::getInstance()->loadLanguage();
    GlobalMgr::getInstance()->loadMenuPath();
    emit SyssettingModel::getInstance()->updateMenu();
    MiddleWidgetBase::clearMenuCache();

    QPointer<MainWindow> first = new MainWindow(testApp());
    first->show();
    switchTo(first, 1);
    EXPECT_EQ(GlobalConfig::loadJson(config->filePath()).value("global").toObject().value("language").toInt(),
              2);
    expectLanguage(false, first);

    QPointer<MainWindow> second = Controller::getInstance()->getMainWindow();
    ASSERT_FALSE(second.isNull());
    second->show();
    switchTo(second, 0);
    EXPECT_EQ(GlobalConfig::loadJson(config->filePath()).value("global").toObject().value("language").toInt(),
              1);
    expectLanguage(true, second);
}

}  // namespace
