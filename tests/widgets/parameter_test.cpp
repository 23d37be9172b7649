// The road of one parameter change: a bound row's control, its commit through the parameter
// model or the servo enable to the stand-in, the restore of a refused write, the control
// factory, the row layouts and the floating editor.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "shell/mainwindow.h"
#include "sim/controllersim.h"
#include "tests/support/taps.h"
#include "widgets/buttons/dynamicbutton.h"
#include "widgets/buttons/dynamicbuttongroup.h"
#include "widgets/buttons/dynamicradiobutton.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/dynamicpopup.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/dynamicsliser.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/templatelineedit.h"

namespace {

// A table row made a line-edit row (its own control comes with its own class).
RobotPara lineEditRow(int id) {
    RobotPara row = paramRow(id);
    // Type 0 lets the factory choose the field by the element type, so a "uint16" row gets a
    // TemplateLineEdit<quint16> whatever control the table names for it.
    row.widgetType = 0;
    return row;
}

// Gives null if the command has no such member. The tests use this both ways: to find the key that
// was written and to show that another one was not.
const std::string* member(const sim::AppliedCommand& command, const std::string& name) {
    return commandMember(command, name);
}

class ParameterRoadTest : public LinkedTest {};

TEST_F(ParameterRoadTest, ATypedValueReachesTheStandIn) {
    window()->show();
    RobotPara row = lineEditRow(10);  // jog mode, "uint16"
    // A known start value, so that typing 3 is a real change and the selected text can be checked
    // against "0".
    row.value = "0";
    auto* widget = new DynamicWidgetHBoxLayout(row, window(), false);
    widget->setGeometry(0, 0, 400, 50);
    widget->show();
    auto* field = dynamic_cast<TemplateLineEdit<quint16>*>(widget->control());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), "0");
    // Focus and typed keys need an active window, and activation may come late, so the test waits
    // for it before the tap.
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(waitFor([&] { return window()->isActiveWindow(); }));

    testsupport::tap(field->lineEdit());
    ASSERT_TRUE(waitFor([&] { return field->lineEdit()->isFocused(); }));
    EXPECT_TRUE(keyboardShown(true));
    // The text is selected a moment after the focus comes.
    ASSERT_TRUE(waitFor([&] { return field->lineEdit()->selectedText() == "0"; }))
        << field->lineEdit()->selectedText().toStdString();

    // The typed 3 replaces the selected 0, which is why the selection is awaited first; without it
    // the 3 would be added to the 0.
    QTest::keyClicks(field->lineEdit(), "3");
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(KeyboardModel::getInstance()->isKeyboardHidden());
    EXPECT_EQ(field->getText(), "3");
    // Red marks an entry that the field has accepted but that is not yet written. The commit below
    // turns it black.
    EXPECT_EQ(field->lineEdit()->styleSheet(), "color: red");

    QSignalSpy real(RbParaModel::getInstance(), &RbParaModel::changeRealValue);
    EXPECT_EQ(widget->commitControl(), 50001);
    ASSERT_TRUE(deliver(1));
    // A copy, so that clearing the command list further down does not affect it.
    const sim::AppliedCommand command = sim_->commands().front();
    EXPECT_TRUE(command.accepted) << command.reason;
    ASSERT_NE(member(command, "jogMode"), nullptr);
    EXPECT_EQ(*member(command, "jogMode"), "3");
    EXPECT_EQ(sim_->integer("jogMode"), 3);
    ASSERT_EQ(real.count(), 1);
    // The signal carries the whole row, already with its new value.
    EXPECT_EQ(real.first().at(0).value<RobotPara>().value, "3");
    EXPECT_EQ(field->lineEdit()->styleSheet(), "color: black");
    EXPECT_EQ(widget->robotPara().value, "3");

    // The same value again writes nothing.
    sim_->clearCommands();
    // 3 is now the value the row holds, so the commit finds no change: no command goes out and the
    // signal count stays at 1. Some idle cycles pass first, so that a late write would still be
    // seen.
    widget->commitControl();
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);
    EXPECT_EQ(real.count(), 1);
}

TEST_F(ParameterRoadTest, ARefusedWriteShowsTheStoredValueAgain) {
    RobotPara row = lineEditRow(10);
    row.id = 30000;  // no such row: the model refuses the write
    row.value = "1";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    int result = 0;
    // The result is taken through the action here, the way a row reports its outcome to whoever
    // created it.
    widget.setResultAction([&result](int code) { result = code; });
    QSignalSpy real(RbParaModel::getInstance(), &RbParaModel::changeRealValue);
    auto* field = dynamic_cast<DynamicLineEdit*>(widget.control());
    ASSERT_NE(field, nullptr);
    field->lineEdit()->setText("2");
    // setText() does not emit editingFinished, so the signal is sent by hand to have the 2
    // processed like an entry ended with Return.
    emit field->lineEdit()->editingFinished();
    widget.commitControl();
    EXPECT_NE(result, 50001);
    // The refused 2 is dropped both from the text and from the last value. If only the text went
    // back to 1, the row would go on comparing with a value that was never stored.
    EXPECT_EQ(field->getText(), "1");
    EXPECT_EQ(widget.lastValue(), "1");
    EXPECT_EQ(real.count(), 0) << "the row still holds the value shown";
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);
}

TEST_F(ParameterRoadTest, TheMotorRowGoesThroughTheServoEnable) {
    struct Case {
        const char* text;
        int written;
    };
    // The text is turned into a flag: "7" is a number other than 0 and switches on, giving 1,
    // while "abc" is not a number and gives 0.
    for (const Case& c : {Case{"1", 1}, Case{"0", 0}, Case{"abc", 0}, Case{"7", 1}}) {
        RobotPara row = lineEditRow(10);
        // Id 2 sends the value through the servo enable, which writes enableType. The rest of the
        // row still comes from row 10 with the key jogMode, so a value that took the ordinary road
        // would show up under that key.
        row.id = 2;
        DynamicWidgetHBoxLayout widget(row, window(), false);
        // Emptied in each round, so that front() is the command of this case and not of the one
        // before.
        sim_->clearCommands();
        widget.valueChange(c.text);
        ASSERT_TRUE(deliver(1)) << c.text;
        const sim::AppliedCommand command = sim_->commands().front();
        ASSERT_NE(member(command, "enableType"), nullptr) << c.text;
        EXPECT_EQ(member(command, "jogMode"), nullptr) << "the row's own key is not written";
        EXPECT_EQ(sim_->integer("enableType"), c.written) << c.text;
    }
}

TEST_F(ParameterRoadTest, TheFloatingEditorRefreshesOnlyAChangedValue) {
    RobotPara row = lineEditRow(10);
    row.value = "0";
    // Given a position instead of a parent, the row becomes a window of its own and registers as
    // the current popup. With no parent to delete it, its life is tied to the popup handling.
    auto* editor = new DynamicWidgetHBoxLayout(row, 100, 100);
    ASSERT_EQ(DynamicPopup::current(), editor);
    EXPECT_TRUE(editor->windowFlags() & Qt::SplashScreen);
    QSignalSpy real(RbParaModel::getInstance(), &RbParaModel::changeRealValue);
    sim_->setNumber("jogMode", 2);
    ASSERT_EQ(cycle(), 50001);  // the link's cycle reads it
    // Emitted by hand, so the test need not wait for the timer. The first signal finds 2 in place
    // of 0 and announces it; the second finds 2 again and stays silent.
    emit GlobalTimerModel::getInstance()->timer1000_signals();
    EXPECT_EQ(editor->displayValue(), "2");
    EXPECT_EQ(real.count(), 1);
    emit GlobalTimerModel::getInstance()->timer1000_signals();
    EXPECT_EQ(real.count(), 1) << "an unchanged value is left alone";

    // A second editor replaces the first.
    QPointer<DynamicWidgetHBoxLayout> first = editor;
    auto* second = new DynamicWidgetHBoxLayout(row, 120, 120);
    EXPECT_EQ(DynamicPopup::current(), second);
    // A deferred deletion is only a posted event, and no event loop runs here to deliver it. Once
    // it is sent, the QPointer turns null by itself, which shows that the replaced editor is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    closeDynamicPopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DynamicPopup::current(), nullptr);
}

class ParameterRowTest : public WidgetTest {};

TEST_F(ParameterRowTest, FactoryByWidgetTypeAndElementType) {
    // keptType is the widget type found in the row after construction; it differs from widgetType
    // where the factory falls back to another control. errorLines is how often the factory's error
    // must appear in the log for this case.
    struct Case {
        const char* name;
        qint16 widgetType;
        const char* type;
        qint16 keptType;
        std::function<bool(DynamicBase*)> isControl;
        int errorLines;
    };
    const auto none = [](DynamicBase* c) { return c == nullptr; };
    const auto variant = [](DynamicBase* c) { return dynamic_cast<VariantLineEdit*>(c) != nullptr; };
    const auto u16 = [](DynamicBase* c) { return dynamic_cast<TemplateLineEdit<quint16>*>(c) != nullptr; };
    const auto i16 = [](DynamicBase* c) { return dynamic_cast<TemplateLineEdit<qint16>*>(c) != nullptr; };
    const auto u32 = [](DynamicBase* c) { return dynamic_cast<TemplateLineEdit<quint32>*>(c) != nullptr; };
    const auto i32 = [](DynamicBase* c) { return dynamic_cast<TemplateLineEdit<qint32>*>(c) != nullptr; };
    const auto u64 = [](DynamicBase* c) { return dynamic_cast<TemplateLineEdit<quint64>*>(c) != nullptr; };
    const auto i64 = [](DynamicBase* c) { return dynamic_cast<TemplateLineEdit<qint64>*>(c) != nullptr; };
    const auto flag = [](DynamicBase* c) { return dynamic_cast<TemplateLineEdit<bool>*>(c) != nullptr; };
    // A dynamic_cast to a class also succeeds for objects derived from it. The second cast
    // therefore rules out the more special box; the coordinate and switch checks do the same.
    const auto combo = [](DynamicBase* c) {
        return dynamic_cast<DynamicComboBox*>(c) != nullptr &&
               dynamic_cast<DynamicComboBoxMap*>(c) == nullptr;
    };
    // Index and value are not the same in this box: index 1 stands for 1, but index 2 for 4 and
    // index 4 for 6. A plain box in its place would fail here.
    const auto coordinates = [](DynamicBase* c) {
        auto* box = dynamic_cast<DynamicComboBoxMap*>(c);
        return box != nullptr && dynamic_cast<DynamicComboBoxRobotMap*>(c) == nullptr &&
               box->valueOfIndex(2) == 4 && box->valueOfIndex(4) == 6 && box->valueOfIndex(1) == 1;
    };
    // The model box has its own table with other gaps: index 0 stands for 1, index 6 for 10 and
    // index 9 for 15.
    const auto models = [](DynamicBase* c) {
        auto* box = dynamic_cast<DynamicComboBoxRobotMap*>(c);
        return box != nullptr && box->valueOfIndex(0) == 1 && box->valueOfIndex(6) == 10 &&
               box->valueOfIndex(9) == 15;
    };
    const auto toggle = [](DynamicBase* c) {
        return dynamic_cast<DynamicSwitch*>(c) != nullptr &&
               dynamic_cast<RobotEnableDynamicSwitch*>(c) == nullptr;
    };
    const auto motor = [](DynamicBase* c) { return dynamic_cast<RobotEnableDynamicSwitch*>(c) != nullptr; };
    // Types 2000 and 2010 give the same group class and differ in whether a choice is committed at
    // once or held back, so the class alone would not tell them apart.
    const auto immediate = [](DynamicBase* c) {
        auto* group = dynamic_cast<DynamicButtonGroup*>(c);
        return group != nullptr && !group->deferredCommit();
    };
    const auto deferred = [](DynamicBase* c) {
        auto* group = dynamic_cast<DynamicButtonGroup*>(c);
        return group != nullptr && group->deferredCommit();
    };
    const auto radio = [](DynamicBase* c) { return dynamic_cast<DynamicRadioButton*>(c) != nullptr; };
    const auto slider = [](DynamicBase* c) { return dynamic_cast<DynamicSliser*>(c) != nullptr; };
    const auto button = [](DynamicBase* c) { return dynamic_cast<DynamicButton*>(c) != nullptr; };
    const auto name = [](DynamicBase* c) { return dynamic_cast<GeneralLineEdit*>(c) != nullptr; };
    // Line-edit rows go on to the element type: float and string share the variant field, and an
    // unlisted type such as "double" gets the general one. An unknown widget type falls back with
    // one error line: 1101 to 1000, 2050 to 2000, 12 and -500 to 0. For 7000 and -1000 there is no
    // fallback; the row keeps its type and has no control.
    const Case cases[] = {
        {"uint16", 0, "uint16", 0, u16, 0},
        {"int16", 10, "int16", 10, i16, 0},
        {"uint32", 0, "uint32", 0, u32, 0},
        {"int32", 0, "int32", 0, i32, 0},
        {"uint64", 0, "uint64", 0, u64, 0},
        {"int64", 10, "int64", 10, i64, 0},
        {"bool", 0, "bool", 0, flag, 0},
        {"float", 0, "float", 0, variant, 0},
        {"string", 10, "string", 10, variant, 0},
        {"other type", 0, "double", 0, name, 0},
        {"1000", 1000, "uint16", 1000, combo, 0},
        {"1100", 1100, "uint16", 1100, coordinates, 0},
        {"1102", 1102, "uint16", 1102, models, 0},
        {"3000", 3000, "uint16", 3000, toggle, 0},
        {"3010", 3010, "uint16", 3010, toggle, 0},
        {"3011", 3011, "uint16", 3011, motor, 0},
        {"1101", 1101, "uint16", 1000, combo, 1},
        {"2050", 2050, "uint16", 2000, immediate, 1},
        {"2000", 2000, "uint16", 2000, immediate, 0},
        {"2010", 2010, "uint16", 2010, deferred, 0},
        {"2100", 2100, "uint16", 2100, radio, 0},
        {"2110", 2110, "uint16", 2110, radio, 0},
        {"4000", 4000, "uint16", 4000, slider, 0},
        {"4010", 4010, "uint16", 4010, slider, 0},
        {"6000", 6000, "uint16", 6000, button, 0},
        {"6001", 6001, "uint16", 6001, button, 0},
        {"6002", 6002, "uint16", 6002, button, 0},
        {"12", 12, "int32", 0, i32, 1},
        {"-500", -500, "uint16", 0, u16, 1},
        {"7000", 7000, "uint16", 7000, none, 1},
        {"-1000", -1000, "uint16", -1000, none, 1},
    };
    for (const Case& c : cases) {
        RobotPara row;
        row.name = "row";
        row.widgetType = c.widgetType;
        row.type = c.type;
        // The log keeps growing over the cases, so only lines from this index on can come from the
        // widget built next.
        const int before = static_cast<int>(logLines().size());
        DynamicWidgetHBoxLayout widget(row, window(), false);
        EXPECT_TRUE(c.isControl(widget.control())) << c.name;
        EXPECT_EQ(widget.robotPara().widgetType, c.keptType) << c.name;
        // Lines are compared whole, so this text has to match the log letter for letter. The
        // number is the type asked for, not the one kept: 2050 logs 2050 although the row ends up
        // with 2000.
        const std::string line =
            "[DynamicWidget::DynamicWidget] Dynamic generation of controls faid; widgetType = " +
            std::to_string(c.widgetType);
        int found = 0;
        const std::vector<std::string> lines = logLines();
        for (std::size_t i = static_cast<std::size_t>(before); i < lines.size(); ++i) {
            found += lines[i] == line ? 1 : 0;
        }
        EXPECT_EQ(found, c.errorLines) << c.name;
        // Matters for the rows without a control, whose display value has to be empty; with a
        // control, whatever text it shows passes.
        EXPECT_TRUE(widget.displayValue().isEmpty() == (widget.control() == nullptr) ||
                    widget.control() != nullptr);
    }
}

TEST_F(ParameterRowTest, LineEditRowsTakeTheRowsRangeAndUnit) {
    RobotPara row;
    row.name = "Speed";
    row.unit = "mm/s";
    row.type = "int32";
    row.minValue = "-5";
    row.maxValue = "50";
    row.defaultValue = "7";
    row.value = "12";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    EXPECT_EQ(widget.titleLabel()->text(), "Speed(mm/s):");
    auto* field = dynamic_cast<TemplateLineEdit<qint32>*>(widget.control());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->minimum(), -5);
    EXPECT_EQ(field->maximum(), 50);
    // The field's own value is the row's default, 7, while the row's value, 12, is what it shows.
    // The two must not be mixed up when reading the field.
    EXPECT_EQ(field->value(), 7);
    EXPECT_EQ(widget.dynamicValue(), "12");
    EXPECT_EQ(widget.displayValue(), "12");

    row.widgetType = 11;
    DynamicWidgetHBoxLayout time(row, window(), false);
    EXPECT_EQ(time.titleLabel()->text(), "Speed:") << "no unit at construction outside the line edits";
    EXPECT_EQ(time.displayValue(), "12") << "the time field shows the value text as it stands";
    // Giving the row to the widget again adds the unit that construction left out for type 11. For
    // type 1000 the title stays without one even then.
    time.setRobotPara(row);
    EXPECT_EQ(time.titleLabel()->text(), "Speed(mm/s):");
    row.widgetType = 1000;
    time.setRobotPara(row);
    EXPECT_EQ(time.titleLabel()->text(), "Speed:");

    // A copy of the row changed back to a line edit; the float type then gives the variant field,
    // the one that has decimals to set.
    RobotPara decimal = row;
    decimal.widgetType = 0;
    decimal.type = "float";
    DynamicWidgetHBoxLayout floating(decimal, window(), false);
    floating.setDecimals(4);
    EXPECT_EQ(dynamic_cast<VariantLineEdit*>(floating.control())->decimals(), 4);
    widget.setDecimals(4);  // not a decimal field: nothing happens
}

TEST_F(ParameterRowTest, SettingAValueAnnouncesOnlyARealChange) {
    RobotPara row;
    row.name = "n";
    row.type = "uint16";
    row.value = "4";
    DynamicWidgetVBoxLayout widget(row, window());
    QSignalSpy real(RbParaModel::getInstance(), &RbParaModel::changeRealValue);
    // Two conditions must meet for the signal: the second argument is true and the value is new.
    // Here 4 is already held; next, 5 is new but passed with false, so it is stored silently; at
    // last, 6 with true is announced.
    widget.setDynamicValue("4", true);
    EXPECT_EQ(real.count(), 0);
    widget.setDynamicValue("5", false);
    EXPECT_EQ(real.count(), 0);
    EXPECT_EQ(widget.robotPara().value, "5");
    widget.setDynamicValue("6", true);
    EXPECT_EQ(real.count(), 1);
    EXPECT_EQ(widget.displayValue(), "6");
    widget.setDynamicEnabled(false, QString());
    EXPECT_FALSE(widget.controlWidget()->isEnabled());
}

TEST_F(ParameterRowTest, RowLayouts) {
    RobotPara row;
    row.name = "Load";
    row.type = "float";
    // The last argument decides where the spacer goes. With true it comes first and pushes title
    // and control to the right; with false the title comes first and the spacer third, after the
    // control.
    DynamicWidgetHBoxLayout right(row, window(), true);
    EXPECT_EQ(right.getLayout()->contentsMargins(), QMargins(9, 5, 0, 5));
    EXPECT_NE(right.getLayout()->itemAt(0)->spacerItem(), nullptr) << "pushed right";
    EXPECT_EQ(right.getLayout()->itemAt(1)->widget(), right.titleLabel());
    // The row has no unit, so the title is the name and the colon, without empty brackets.
    EXPECT_EQ(right.titleLabel()->text(), "Load:");
    EXPECT_EQ(right.titleLabel()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    DynamicWidgetHBoxLayout left(row, window(), false);
    EXPECT_EQ(left.getLayout()->itemAt(0)->widget(), left.titleLabel());
    EXPECT_NE(left.getLayout()->itemAt(2)->spacerItem(), nullptr);
    left.setDynamicEnabled(false);
    EXPECT_FALSE(left.controlWidget()->isEnabled());

    DynamicWidgetVBoxLayout column(row, window());
    EXPECT_EQ(column.getLayout()->contentsMargins(), QMargins(5, 5, 5, 5));
    EXPECT_EQ(column.getLayout()->itemAt(0)->widget(), column.titleLabel());
    EXPECT_EQ(column.getLayout()->itemAt(1)->widget(), column.controlWidget());
    EXPECT_EQ(column.titleLabel()->text(), "Load:");
}

TEST_F(ParameterRowTest, DialogRowsCollectInsteadOfWriting) {
    RobotPara row;
    row.name = "Name";
    row.type = "int16";
    // The number given first comes back as the first argument of setValue, so that one receiver
    // can tell the rows of a dialog apart.
    DynamicWidget_General empty(3, row, window(), false);
    // Without a default the field is empty while the last value is "0"; with the default 7, below,
    // both are "7".
    EXPECT_EQ(empty.displayValue(), "");
    EXPECT_EQ(empty.lastValue(), "0");
    QSignalSpy values(&empty, &DynamicWidget_General::setValue);
    // The value is handed out through the signal, as (3, "9"), and shown in the row.
    empty.valueChange("9");
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.first().at(0).toInt(), 3);
    EXPECT_EQ(values.first().at(1).toString(), "9");
    EXPECT_EQ(empty.displayValue(), "9");

    row.defaultValue = "7";
    DynamicWidget_General filled(4, row, window(), false);
    EXPECT_EQ(filled.displayValue(), "7");
    EXPECT_EQ(filled.lastValue(), "7");
}

TEST_F(ParameterRowTest, AFloatingEditorNearTheRightEdgeMovesLeft) {
    // The shift is measured against the main window's right edge, so the Controller has to know
    // this window before an editor is built.
    auto* mainWindow = new MainWindow(testApp());
    ASSERT_EQ(Controller::getInstance()->getMainWindow(), mainWindow);
    mainWindow->setGeometry(0, 0, 1053, 600);
    mainWindow->show();
    // The right edge in screen coordinates, the same ones the editor's position is read in below.
    const int right = mainWindow->mapToGlobal(QPoint(0, 0)).x() + mainWindow->width();
    RobotPara row;
    row.name = "Pointvelocity";
    row.type = "float";
    struct Case {
        int x;
        bool moved;
    };
    // An editor 300 wide placed at 100 ends well inside the window's 1053. Placed 20 before the
    // right edge it would stick out by 280, so it has to move left until both right edges meet.
    for (const Case& c : {Case{100, false}, Case{right - 20, true}}) {
        auto* editor = new DynamicWidgetHBoxLayout(row, c.x, 50);
        // The width must be set before show(), since the shift is worked out from it and the size
        // is fixed once the editor is shown.
        editor->resize(300, 50);
        const QPoint asked = editor->pos();
        editor->show();
        const int left = editor->mapToGlobal(QPoint(0, 0)).x();
        if (c.moved) {
            EXPECT_EQ(left + editor->width(), right) << c.x;
        } else {
            // The platform may offset a new window by its frame, the same both ways; no shift of ours.
            EXPECT_EQ(asked.x() - editor->pos().x(), asked.y() - editor->pos().y()) << "one that fits stays";
        }
        EXPECT_EQ(editor->minimumSize(), editor->maximumSize()) << "its size is fixed once shown";
    }
    // The window must not stay registered for later tests. Deferred deletions are sent by hand, as
    // no event loop runs here, and the static flag is left true for the tests that follow.
    Controller::getInstance()->closeMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MyApplication::loadMainWidget = true;
}

}  // namespace
