// The main window as the screen shows it, in the font the pendant ships and with its style
// sheet, in both languages: the size stays 1053 x 600, nothing lies past its edge, and the texts
// of the frame fit (or are cut with "…" and the whole text as tool tip).
#include <algorithm>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTest>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "params/servointent.h"
#include "shell/mainwindow.h"
#include "shell/toolsbar.h"
#include "tests/support/taps.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/buttons/toolwidgetbutton.h"
#include "widgets/dynamicpopup.h"
#include "widgets/gridwidget.h"
#include "widgets/gridwidget_tool.h"
#include "widgets/scrollareawidget.h"

namespace {

class ScreenTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        ASSERT_TRUE(applyProgramStyleSheet());
        language_ = GlobalConfig::getInstance()->getValue({"global", "language"}, 1);
        menu_ = GlobalConfig::getInstance()->getValue({"menu_path"}, QString());
    }
    void TearDown() override {
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        usePendantLanguage(false);
        loadChinese(false);
        GlobalConfig::getInstance()->setValue({"global", "language"}, language_);
        GlobalConfig::getInstance()->setValue({"menu_path"}, menu_);
        qApp->setStyleSheet(QString());
        LinkedTest::TearDown();
    }

    // Inside a scroll area a widget may be larger than what shows of it.
    static bool insideScrollArea(const QWidget* widget, const QWidget* top) {
        for (const QWidget* w = widget->parentWidget(); w != nullptr && w != top; w = w->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) {
                return true;
            }
        }
        return false;
    }

    QVariant language_;
    QVariant menu_;
};

TEST_F(ScreenTest, TheWindowKeepsItsSizeInBothLanguagesAndItsFrameTextsFit) {
    ShippedFont font;
    ASSERT_TRUE(font.loaded());
    for (const bool chinese : {true, false}) {
        const char* language = chinese ? "zh_CN" : "en";
        ASSERT_TRUE(usePendantLanguage(chinese));
        // A six-axis robot: the status strip has its six rows.
        RbParaModel::getInstance()->changeRobotType(6, true);
        auto* window = new MainWindow(testApp());
        window->show();
        ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
        // The status strip shows its values.
        for (ToolWidgetButton* button : window->rightToolsBar()->statusGrid()->statusButtons()) {
            button->setDynamicValue(button->row().id == 3 ? QStringLiteral("100") : QStringLiteral("0"));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(window->rightToolsBar()->statusGrid()->statusButtons().size(), 6) << language;
        // A servo command on its way: the motor's pending form fits the strip as its state does.
        ServoIntent* servo = ServoIntent::getInstance();
        servo->setSender([](std::uint16_t) { return 50001; });
        for (const bool on : {true, false}) {
            // The controller's word stays the other one: the command stays on its way.
            servo->setServoWord([on] { return !on; });
            servo->request(on);
            for (ToolWidgetButton* button : window->rightToolsBar()->statusGrid()->statusButtons()) {
                if (button->isServoRow()) {
                    EXPECT_EQ(button->text(), ServoIntent::pendingText(on)) << language;
                    EXPECT_TRUE(waitFor([button] { return button->shownText() == button->text(); }, 5000))
                        << language << " " << button->shownText().toStdString();
                }
            }
            servo->onServoWord(on);
            EXPECT_EQ(servo->pending(), ServoIntent::kNone);
        }
        servo->setSender({});
        servo->setServoWord({});
        EXPECT_EQ(window->size(), QSize(1053, 600)) << language;
        if (window->width() != 1053) {
            // What holds the window wider: the widest minimum widths.
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (child->isVisibleTo(window) && !insideScrollArea(child, window) &&
                    child->minimumSizeHint().width() > 150) {
                    ADD_FAILURE() << language << ": " << child->metaObject()->className() << " \""
                                  << child->objectName().toStdString() << "\" needs "
                                  << child->minimumSizeHint().width();
                }
            }
        }

        const QRect edge = window->rect();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(window) || child->isWindow() || insideScrollArea(child, window)) {
                continue;
            }
            const QRect placed(child->mapTo(window, QPoint(0, 0)), child->size());
            EXPECT_TRUE(edge.contains(placed))
                << language << ": " << child->metaObject()->className() << " \""
                << child->objectName().toStdString() << "\" at " << placed.x() << "," << placed.y() << " "
                << placed.width() << "x" << placed.height();
        }

        // The clock holds its time whole.
        QPushButton* clock = window->clockButton();
        EXPECT_LE(clock->fontMetrics().horizontalAdvance(clock->text()), clock->contentsRect().width() - 8)
            << language;
        // A status text that does not fit is cut with "…" and shows whole as the tool tip.
        for (ToolWidgetButton* button : window->rightToolsBar()->statusGrid()->statusButtons()) {
            const QString shown = button->shownText();
            if (shown != button->text()) {
                EXPECT_TRUE(shown.contains(QChar(0x2026))) << language << " " << shown.toStdString();
                // The speed is cut in its name, never in its value.
                if (button->row().id == 3) {
                    EXPECT_TRUE(shown.endsWith(QStringLiteral("100%")))
                        << language << " " << shown.toStdString();
                }
                EXPECT_EQ(button->toolTip(), button->text()) << language;
            } else {
                EXPECT_TRUE(button->toolTip().isEmpty()) << language;
            }
        }
        // In English no text of the frame stays in Chinese (the event-log button's source text is).
        if (!chinese) {
            EXPECT_EQ(window->leftToolsBar()->logButton()->text(), QStringLiteral("log"));
            for (QWidget* child : window->findChildren<QWidget*>()) {
                QString text;
                if (auto* label = qobject_cast<QLabel*>(child)) {
                    text = label->text();
                } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                    text = button->text();
                }
                const bool han = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
                });
                EXPECT_FALSE(child->isVisibleTo(window) && han)
                    << child->metaObject()->className() << " \"" << text.toStdString() << "\"";
            }
        }
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
    }
}

// The coordinate editor a tap on the jog-axis status opens: its rows show whole, without scroll
// bars, every choice of its boxes fits the box, and it stays on the window.
TEST_F(ScreenTest, TheCoordinateEditorShowsItsRowsWhole) {
    ShippedFont font;
    ASSERT_TRUE(font.loaded());
    for (const bool chinese : {false, true}) {
        const char* language = chinese ? "zh_CN" : "en";
        ASSERT_TRUE(usePendantLanguage(chinese));
        RbParaModel::getInstance()->changeRobotType(6, true);
        auto* window = new MainWindow(testApp());
        window->show();
        ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
        ToolWidgetButton* axis = nullptr;
        for (ToolWidgetButton* button : window->rightToolsBar()->statusGrid()->statusButtons()) {
            if (button->row().key == QLatin1String("axisNum")) {
                axis = button;
            }
        }
        ASSERT_NE(axis, nullptr) << language;
        testsupport::tap(axis);
        auto* editor = qobject_cast<GridWidget_H*>(DynamicPopup::current());
        ASSERT_NE(editor, nullptr) << language;
        ASSERT_TRUE(waitFor([editor] { return editor->isVisible(); }));
        // Painted once: the labels take their shared width then.
        editor->repaint();
        QCoreApplication::processEvents();

        ASSERT_EQ(editor->managedCount(), 3) << language;
        EXPECT_FALSE(editor->scrollArea()->horizontalScrollBar()->isVisible()) << language;
        EXPECT_FALSE(editor->scrollArea()->verticalScrollBar()->isVisible()) << language;
        const QRect onWindow(window->mapToGlobal(QPoint(0, 0)), window->size());
        EXPECT_TRUE(onWindow.contains(QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size())))
            << language << " " << editor->width() << "x" << editor->height();
        for (QLabel* label : editor->findChildren<QLabel*>()) {
            expectTextFits(label);
        }
        for (QComboBox* box : editor->findChildren<QComboBox*>()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            const int room =
                box->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                    .width();
            for (int i = 0; i < box->count(); ++i) {
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), room)
                    << language << " \"" << box->itemText(i).toStdString() << "\"";
            }
        }
        closeDynamicPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
    }
}

// The state strip's word for a slow link goes under the run state: in the shipped font, with the
// style sheet and in both languages both lines fit the label, and the window keeps its size.
TEST_F(ScreenTest, TheSlowLinkWordFitsUnderTheRunStateInBothLanguages) {
    ShippedFont font;
    ASSERT_TRUE(font.loaded());
    for (const bool chinese : {true, false}) {
        const char* language = chinese ? "zh_CN" : "en";
        ASSERT_TRUE(usePendantLanguage(chinese));
        auto* window = new MainWindow(testApp());
        window->show();
        ASSERT_TRUE(waitFor([window] { return window->isVisible(); }));
        RightToolsBar* bar = window->rightToolsBar();
        for (const bool linkDown : {false, true}) {
            bar->setLinkState(linkDown ? 0 : 2);
            bar->setLinkHealth(true, true);
            QCoreApplication::processEvents();
            QLabel* label = bar->runStateLabel();
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            EXPECT_EQ(lines.size(), linkDown ? 1 : 2) << language << " " << label->text().toStdString();
            for (const QString& line : lines) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
                    << language << " " << line.toStdString();
            }
            EXPECT_LE(lines.size() * label->fontMetrics().height(), label->contentsRect().height())
                << language << ": " << lines.size() << " lines in " << label->contentsRect().height();
            EXPECT_EQ(window->size(), QSize(1053, 600)) << language;
        }
        bar->setLinkHealth(false, false);
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
    }
}

}  // namespace
