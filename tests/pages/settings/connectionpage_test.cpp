// The teach-pendant page from its factory: its two tabs built at the first show, the connection
// tab's answers to each connect result ("affirm" on success, not before, runs the robot-type
// check), its edits by link state, its lock without the page's right, and the power tab's presets
// and buttons.
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "pages/settings/commuwidget.h"
#include "pages/settings/othersetwidget.h"
#include "pages/settings/powerwidget.h"
#include "params/rbparamodel.h"
#include "robotlink/igeneralethernet.h"
#include "settingsfixture.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/tipwindow.h"

namespace {

// Index handed to buildPage. The tests cast what comes back to OtherSetWidget, so an index of
// another page class ends in a null pointer and a failed check.
constexpr int kTeachingSet = 7;

class ConnectionPageTest : public SettingsTest {
protected:
    // Builds the page and shows it once, because commuWidget() is null until the first show. A
    // gtest ASSERT needs a function returning void, so this one uses EXPECT and may return null;
    // callers must ASSERT the pointer before using it.
    OtherSetWidget* shownPage() {
        auto* page = qobject_cast<OtherSetWidget*>(buildPage(kTeachingSet));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
        }
        return page;
    }

    // A port on which nothing listens: one the stand-in has given back.
    static int closedPort() {
        // The probe is started only to be given a port number. The return value is read before the
        // probe is destroyed at the end of the scope.
        sim::SimOptions options;
        options.quiet = true;
        sim::ControllerSim probe(options);
        EXPECT_TRUE(probe.start());
        return probe.port();
    }

    // Reads the first QTextEdit below the tip window. Without one it returns an empty string, so a
    // comparison fails instead of following a null pointer.
    static QString shownTipText() {
        auto* text = TipWindow::getInstance()->findChild<QTextEdit*>();
        return text != nullptr ? text->toPlainText() : QString();
    }

    void setLinkDown() {
        setLinkState(0);
        // The controller takes the state, so that a later connect is a change it announces, whatever
        // state an earlier test left it at; announced also when it had already seen the link down.
        Controller::getInstance()->update_network();
        emit Controller::getInstance()->update_network_status(TCPState_NotConnect);
    }
};

TEST_F(ConnectionPageTest, BuildsItsTwoTabsAtTheFirstShow) {
    auto* page = qobject_cast<OtherSetWidget*>(buildPage(kTeachingSet));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qobjectTr("teachingSet"));
    // Null here shows that building the page makes no tabs yet; after show() the same getter must
    // return the widget.
    EXPECT_EQ(page->commuWidget(), nullptr);
    page->show();
    ASSERT_EQ(page->tabCount(), 2);
    EXPECT_EQ(page->tabRow()->managedAt(0)->text(), qobjectTr("commu"));
    EXPECT_EQ(page->tabRow()->managedAt(1)->text(),
              QCoreApplication::translate("QObject", "power", "power supply tab"));
    ASSERT_NE(page->commuWidget(), nullptr);
    ASSERT_NE(page->powerWidget(), nullptr);
    EXPECT_EQ(page->commuWidget()->addressEdit()->getText(), "127.0.0.1");
    EXPECT_EQ(page->commuWidget()->portEdit()->getText(), QString::number(sim_->port()));
    EXPECT_EQ(page->commuWidget()->connectButton()->objectName(), "dynamicAffirm");
    EXPECT_EQ(page->commuWidget()->disconnectButton()->objectName(), "dynamicCancel");
}

// The order of the rows matters. The first uses the link the fixture already has up, the second
// takes it down and fails to connect, and the third connects. The checks after the loop rest on
// that last success: saved address, locked edits, working disconnect.
TEST_F(ConnectionPageTest, EachConnectResultGetsItsMessageAndOnlyAffirmOnSuccessChecksTheRobotType) {
    OtherSetWidget* page = shownPage();
    ASSERT_NE(page, nullptr);
    CommuWidget* commu = page->commuWidget();
    struct Case {
        const char* name;
        bool linkUp;
        bool reachable;
        int kind;
        const char* text;
    };
    const Case cases[] = {
        {"already connected", true, true, TipWindow::Warning, "Controller connected repetition"},
        {"nothing listens", false, false, TipWindow::Error, "Controller connected fail"},
        {"the stand-in", false, true, TipWindow::Information, "Controller connected successfully"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edits are locked while connected. Seeing them enabled proves that the page has taken
        // in the link state before the test types into them.
        if (!c.linkUp) {
            setLinkDown();
            ASSERT_TRUE(commu->addressEdit()->editEnabled());
        }
        commu->addressEdit()->setText("127.0.0.1");
        commu->portEdit()->setText(QString::number(c.reachable ? sim_->port() : closedPort()));
        // A type the controller does not report, so that the check announces a change.
        RbParaModel::getInstance()->changeRobotType(2, true);
        // Created after the changeRobotType call above, so that the signal from that call is not
        // counted.
        QSignalSpy typeChecks(RbParaModel::getInstance(), &RbParaModel::changeCurRobotType);
        ASSERT_TRUE(click(commu->connectButton()));
        ASSERT_EQ(pendingTips(), 1);
        EXPECT_EQ(shownTipText(), qobjectTr(c.text));
        EXPECT_EQ(typeChecks.count(), 0) << "nothing before the answer";
        // answerTip(false) has to fail and leave the tip pending, otherwise the affirm on the next
        // line would find nothing to answer.
        EXPECT_FALSE(answerTip(false)) << "only affirm is offered";
        ASSERT_TRUE(answerTip(true));
        // The kind marks the success row. Information needs at least one type change after the
        // affirm, while Warning and Error need none.
        EXPECT_EQ(typeChecks.count() > 0, c.kind == TipWindow::Information);
    }
    const QJsonObject tcp =
        GlobalConfig::loadJson(GlobalConfig::getInstance()->filePath()).value("tcp").toObject();
    EXPECT_EQ(tcp.value("ipaddr").toString(), "127.0.0.1");
    EXPECT_EQ(tcp.value("port").toInt(), sim_->port());
    EXPECT_FALSE(commu->addressEdit()->editEnabled()) << "connected again: the edits are locked";
    ASSERT_TRUE(click(commu->disconnectButton()));
    EXPECT_FALSE(link_->IsConnected());
    EXPECT_TRUE(commu->addressEdit()->editEnabled());
    EXPECT_EQ(pendingTips(), 0) << "a disconnect says nothing";
    link_->StopDaemon();
}

TEST_F(ConnectionPageTest, WithoutThePageRightNothingOnTheConnectionTabCanBeUsed) {
    OtherSetWidget* page = shownPage();
    ASSERT_NE(page, nullptr);
    CommuWidget* commu = page->commuWidget();
    // With the link down the edits and the connect button are usable, so the lock seen further on
    // can only come from the missing right.
    setLinkDown();
    EXPECT_TRUE(commu->connectButton()->isEnabled());
    EXPECT_TRUE(commu->portEdit()->editEnabled());
    EXPECT_TRUE(page->isEnabled());

    // curIndex() serves as a bit mask. The complement grants every bit except the page's own: a
    // mask of 4 would give ...11111011. Rights to other pages must therefore not unlock this one.
    setRights(~page->curIndex());
    // The page is hidden and shown again because the changed rights are expected to take effect at
    // the next show.
    page->hide();
    page->show();
    EXPECT_TRUE(page->isEnabled()) << "the page itself stays enabled";
    EXPECT_FALSE(commu->connectButton()->isEnabled());
    EXPECT_FALSE(commu->disconnectButton()->isEnabled());
    EXPECT_FALSE(commu->addressEdit()->editEnabled());
    EXPECT_FALSE(commu->portEdit()->editEnabled());
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse:
    // no message and no connection.
    commu->connectClicked();
    EXPECT_EQ(pendingTips(), 0);
    EXPECT_FALSE(link_->IsConnected()) << "no connection without the right";

    // Now only the page's own bits are granted. The link is still down, so the right is the single
    // thing that changed.
    setRights(page->curIndex());
    page->hide();
    page->show();
    EXPECT_TRUE(commu->connectButton()->isEnabled()) << "the right alone, whatever the link";
    EXPECT_TRUE(commu->portEdit()->editEnabled());
}

TEST_F(ConnectionPageTest, ThePowerBoxesArePresetFromTheConfigurationWithoutASignal) {
    GlobalConfig* config = GlobalConfig::getInstance();
    // Kept so that the end of the test can put them back; the configuration is one shared
    // instance, and later tests would otherwise see the last row's values.
    const QVariant brighttime = config->getValue({"screen", "brighttime"});
    const QVariant luminance = config->getValue({"screen", "luminance"});
    struct Case {
        QVariant minutes;
        QVariant percent;
        const char* time;
        const char* light;
    };
    // The first row takes the configuration's own values and expects 30 and 100. In the second, 7
    // and 50 come out as the "lighting Form" entry and "20", not as themselves. The last two rows
    // show the stored numbers unchanged. QT_TRANSLATE_NOOP yields the plain literal; the
    // translation happens in qobjectTr below.
    const Case cases[] = {{brighttime, luminance, "30", "100"},
                          {7, 50, QT_TRANSLATE_NOOP("QObject", "lighting Form"), "20"},
                          {3, 60, "3", "60"},
                          {15, 20, "15", "20"}};
    for (const Case& c : cases) {
        // Both values are set before the widget is built, and the widget is never shown, so the
        // boxes must get their presets in the constructor. Hence a new widget for each row.
        config->setValue({"screen", "brighttime"}, c.minutes);
        config->setValue({"screen", "luminance"}, c.percent);
        PowerWidget power(window());
        EXPECT_EQ(power.screenTimeBox()->currentText(), qobjectTr(c.time)) << c.minutes.toInt();
        EXPECT_EQ(power.luminanceBox()->currentText(), c.light) << c.percent.toInt();
    }
    // The loop uses EXPECT only, so a failing row still reaches this restore.
    config->setValue({"screen", "brighttime"}, brighttime);
    config->setValue({"screen", "luminance"}, luminance);
    // A choice in the luminance box writes such a line, as the next test shows. None here means
    // that presetting a box does not count as a choice.
    EXPECT_EQ(countLines("[PowerModel::brighttime] The virtual instructor operation is invalid;"), 0);
    EXPECT_EQ(countLines("[PowerModel::screenLuminance] The virtual instructor operation is invalid;"), 0);
}

TEST_F(ConnectionPageTest, APowerButtonShowsItsSelectedLookWhileHeldAndEmitsOnce) {
    PowerWidget power(window());
    power.show();
    QSignalSpy reboots(&power, &PowerWidget::sysreboot);
    // Press and lift are separate steps so that the held state can be looked at: the selected look
    // starts with the press, the signal comes only with the lift.
    testsupport::finger::press(power.rebootButton());
    EXPECT_TRUE(power.rebootButton()->isSelected());
    EXPECT_EQ(reboots.count(), 0);
    testsupport::finger::lift(power.rebootButton());
    EXPECT_FALSE(power.rebootButton()->isSelected());
    EXPECT_EQ(reboots.count(), 1);
    EXPECT_EQ(countLines("[PowerModel::sysreboot] The virtual instructor operation is invalid;"), 1);
    click(power.sleepButton());
    click(power.calibrationButton());
    // The virtual pendant takes such a choice back. A count of exactly one below shows that
    // setting the old entry again is not handled as a second choice.
    power.luminanceBox()->setCurrentIndex(1);
    EXPECT_EQ(countLines("[PowerModel::screensleep] The virtual instructor operation is invalid;"), 1);
    EXPECT_EQ(countLines("[PowerModel::screenCalibration] The virtual instructor operation is invalid;"), 1);
    EXPECT_EQ(countLines("[PowerModel::screenLuminance] The virtual instructor operation is invalid;"), 1);
}

TEST_F(ConnectionPageTest, APowerButtonOnTheVirtualPendantSaysItIsForTheRealOneInBothLanguages) {
    const char* const names[] = {"reboot", "sleep", "calibration"};
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ASSERT_TRUE(loadChinese(chinese));
        PowerWidget power(window());
        power.show();
        BaseButton* buttons[] = {power.rebootButton(), power.sleepButton(), power.calibrationButton()};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            // Emptied before each click, so that the single pending tip must come from this
            // button.
            TipWindow::getInstance()->clearDialogItems();
            click(buttons[i]);
            ASSERT_EQ(pendingTips(), 1);
            auto* text = TipWindow::getInstance()->findChild<QTextEdit*>("MyCommonLabelF16");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(
                text->toPlainText(),
                qobjectTr(
                    "This operation is for the real pendant; the virtual pendant does not perform it."));
            // An untranslated text would make both sides of the comparison above the same English
            // sentence, and it would pass. Looking for a Chinese word proves that the translation
            // was really used, and that English is free of it.
            EXPECT_EQ(text->toPlainText().contains(QStringLiteral("示教器")), chinese);
        }
        // A screen box's choice that the virtual pendant does not put in force is said and taken
        // back.
        TipWindow::getInstance()->clearDialogItems();
        const QString before = power.luminanceBox()->currentText();
        // Index 2 has to differ from the preset entry, since a box set to its current index
        // reports no change. The text read before is what must be shown again.
        power.luminanceBox()->setCurrentIndex(2);
        EXPECT_EQ(pendingTips(), 1);
        EXPECT_EQ(power.luminanceBox()->currentText(), before);
    }
    // The tip window and the installed language outlast this test, so both are put back for the
    // next one.
    TipWindow::getInstance()->clearDialogItems();
    ASSERT_TRUE(loadChinese(false));
}

TEST_F(ConnectionPageTest, TheScreenLabelsTakeTheirColonFromTheTranslation) {
    struct Case {
        bool chinese;
        const char* time;
        const char* luminance;
    };
    // The Chinese row expects full-width brackets and colon, the English one ASCII. A colon
    // appended in code would break one of the two.
    const Case cases[] = {{false, "screen time(minute):", "screen luminance(%):"},
                          {true, "熄屏时间（分钟）：", "屏幕亮度（%）："}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese ? "Chinese" : "English");
        // The language's own file only; the rest of the program's language set-up is not needed.
        QTranslator english;
        // Each pass loads a translation file of its language, because the whole caption with its
        // colon is expected from there. The widget is built afterwards, so its labels are made
        // with the translator in place.
        if (c.chinese) {
            ASSERT_TRUE(loadChinese(true));
        } else {
            ASSERT_TRUE(loadChinese(false));
            ASSERT_TRUE(english.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_en_tr.qm")));
            QCoreApplication::installTranslator(&english);
        }
        PowerWidget power(window());
        QStringList captions;
        for (QLabel* label : power.findChildren<QLabel*>()) {
            captions << label->text();
        }
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c.time))) << captions.join('|').toStdString();
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c.luminance))) << captions.join('|').toStdString();
        // Reached in both passes. In the Chinese one this translator was never installed, and the
        // call merely returns false.
        QCoreApplication::removeTranslator(&english);
    }
    ASSERT_TRUE(loadChinese(false));
}

}  // namespace
