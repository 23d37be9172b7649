// Renders the stand-alone controls in their states with the program's style sheet, in English
// and in Chinese, into <build>/gallery/bound-controls*.png for a person to look at.
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "catalog/iconcatalog.h"
#include "fixture.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/baseradiobutton.h"
#include "widgets/buttons/dynamicbuttongroup.h"
#include "widgets/buttons/dynamicradiobutton.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/basecalendarwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/mysliser.h"
#include "widgets/inputs/timelineedit.h"

namespace {

// Works block by block: a white holder is filled with controls in fixed states and added to the
// sheet under a caption, and the sheet is saved once at the end. The holders belong to the window
// passed in. It returns void because the ASSERT macros need that.
void renderControls(QWidget* window, const QString& title, const QString& file) {
    GallerySheet sheet(title);

    auto* switches = whiteHolder(window, 300, 60);
    auto* switchRow = new QHBoxLayout(switches);
    auto* on = new SwitchButton(switches);
    auto* off = new SwitchButton(switches);
    auto* disabled = new SwitchButton(switches);
    for (SwitchButton* button : {on, off, disabled}) {
        // A short animation, so that the wait for the knob below ends quickly.
        button->setAnimationPeriod(20);
        switchRow->addWidget(button);
    }
    switches->show();
    on->setSwitch(true);
    disabled->setEnabled(false);
    // The knob slides to its place. Drawing before it arrives would catch the switch halfway
    // between off and on.
    EXPECT_TRUE(waitFor([&] { return on->knobRect().topLeft() == on->onPosition(); }));
    sheet.add("SwitchButton on / off / disabled", switches);

    auto* radios = whiteHolder(window, 540, 60);
    auto* radioRow = new QHBoxLayout(radios);
    // Each word is both the translation key and part of the picture's file name, as in "auto" and
    // auto_on.svg, so the untranslated word has to be kept for the path.
    const char* modes[] = {"manual", "fullspeed", "auto"};
    for (int i = 0; i < 3; ++i) {
        auto* radio =
            new BaseRadioButton("DynamicRadio", QCoreApplication::translate("QObject", modes[i]), radios);
        radio->setIcons(QString(":/image/svg/controlpanel/%1_on.svg").arg(modes[i]),
                        QString(":/image/svg/controlpanel/%1_off.svg").arg(modes[i]));
        // Selects the middle one of the three, "fullspeed", which leaves an unselected button on
        // either side for comparison.
        radio->setSelected(i == 1);
        radioRow->addWidget(radio);
    }
    sheet.add("BaseRadioButton with pictures, second on", radios);

    auto* slider = whiteHolder(window, 300, 70);
    auto* sliderColumn = new QVBoxLayout(slider);
    // Made without a parent; addLayout() below hands it to the column, which owns it from then on.
    auto* buttons = new QHBoxLayout;
    auto* sub = new BaseButton("SliserButton", ":/image/svg/controlpanel/sliser_sub_008cd6.svg",
                               ":/image/svg/controlpanel/sliser_sub_047cbc.svg", "", slider);
    auto* add = new BaseButton("SliserButton", ":/image/svg/controlpanel/sliser_add_008cd6.svg",
                               ":/image/svg/controlpanel/sliser_add_047cbc.svg", "", slider);
    // Stands in for a finger on the button: the selected state brings up the second picture
    // without any press event.
    add->setSelected(true);
    buttons->addWidget(sub);
    buttons->addStretch();
    buttons->addWidget(add);
    sliderColumn->addLayout(buttons);
    auto* bar = new MySliser(slider);
    bar->setValue(40);
    sliderColumn->addWidget(bar);
    sheet.add("MySliser at 40, + held", slider);

    auto* weld = whiteHolder(window, 760, 70);
    auto* weldRow = new QHBoxLayout(weld);
    const char* pictures[] = {"forward", "backward", "extend", "ProtectiveGas"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new BaseButton("transparency10_off_on",
                                      QString(":/image/svg/weldModule/%1_off.svg").arg(pictures[i]),
                                      QString(":/image/svg/weldModule/%1_on.svg").arg(pictures[i]),
                                      QCoreApplication::translate("QObject", pictures[i]), weld);
        // The odd positions are on, so "backward" and "ProtectiveGas" are drawn on and the other
        // two off.
        button->setSelected(i % 2 == 1);
        weldRow->addWidget(button);
    }
    sheet.add("weld buttons off / on", weld);
    // The captions change length with the language, so the fit is checked in each run of this
    // function and not left to the eye.
    for (QPushButton* button : weld->findChildren<QPushButton*>()) {
        expectTextFits(button);
    }

    buildIconTables();
    auto* rows = whiteHolder(window, 540, 150);
    auto* rowColumn = new QVBoxLayout(rows);
    const QString motor = QCoreApplication::translate("QObject", "motor");
    // The off caption comes first and the on caption second, matching the values 0 and 1. With
    // motorRow.value at "1" the row reads as on.
    const QStringList motorCaptions{QCoreApplication::translate("QObject", "Motor off"),
                                    QCoreApplication::translate("QObject", "Motor on")};
    RobotPara motorRow(motor, 3000, "uint16", "", motorCaptions, "");
    motorRow.value = "1";
    rowColumn->addWidget(new DynamicWidgetHBoxLayout(motorRow, rows, false));
    // The single empty caption gives a switch without words of its own. The same row data serves
    // two widgets, this one left off and the next one switched on and locked.
    RobotPara plainRow(QCoreApplication::translate("QObject", "WeldingStart"), 3000, "uint16", "", {""}, "");
    rowColumn->addWidget(new DynamicWidgetHBoxLayout(plainRow, rows, false));
    auto* locked = new DynamicWidgetHBoxLayout(plainRow, rows, false);
    // The value is set before the row is locked, so the sheet shows a switch that is on and
    // disabled at once.
    locked->setDynamicValue("1", false);
    locked->setDynamicEnabled(false);
    rowColumn->addWidget(locked);
    sheet.add("DynamicSwitch rows: motor on / plain off / disabled on", rows);

    auto* boxes = whiteHolder(window, 540, 90);
    auto* boxColumn = new QVBoxLayout(boxes);
    QStringList coordinates;
    // The order must fit the index map used below: "joint" is index 3 and stored as 5, which is
    // why the value "5" shows it.
    for (const char* option : {"base coordinates", "World coordinates", "tool", "joint", "workpiece"}) {
        coordinates << QCoreApplication::translate("QObject", option);
    }
    auto* mapped = new DynamicComboBoxMap(coordinates, {{2, 4}, {3, 5}, {4, 6}}, false, boxes);
    mapped->setDynamicValue("5");
    boxColumn->addWidget(mapped);
    auto* entry = new DynamicComboBox(coordinates, boxes);
    // The text is on no option, so this call gives the box its edit field. It comes before
    // setOpenEdit(true), which without a field would do no more than set a flag.
    entry->setComboText("J1 + 10", false);
    entry->setOpenEdit(true);
    boxColumn->addWidget(entry);
    sheet.add("DynamicComboBoxMap at joint; a box in keyboard entry", boxes);

    auto* groups = whiteHolder(window, 540, 120);
    auto* groupColumn = new QVBoxLayout(groups);
    // The same "QObject" context as the calls above, so these texts are looked up among the same
    // translations.
    const auto tr = [](const char* text) { return QCoreApplication::translate("QObject", text); };
    RobotPara mechanical(tr("Mechanical"), 2000, "uint16", "", {tr("Robot"), tr("extAxis")},
                         "SwitchoverButton");
    // Picks the second caption, as the values count from 0: 0 is "Robot" and 1 is "extAxis".
    mechanical.value = "1";
    groupColumn->addWidget(new DynamicWidgetHBoxLayout(mechanical, groups, false));
    RobotPara direction(tr("J1"), 2010, "uint16", "", {""}, "DynamicButton");
    direction.value = "0";
    auto* directionRow = new DynamicWidgetHBoxLayout(direction, groups, false);
    // Calls the click handler directly in place of a tap. The row's value stays "0" while button 1
    // is chosen, which is the temporary state the sheet is meant to show.
    dynamic_cast<DynamicButtonGroup*>(directionRow->control())->buttonclicked(1);
    groupColumn->addWidget(directionRow);
    sheet.add("DynamicButtonGroup: immediate; deferred with a temporary choice", groups);

    auto* pattern = whiteHolder(window, 540, 60);
    auto* patternColumn = new QVBoxLayout(pattern);
    RobotPara mode(tr("pattern"), 2110, "uint16", "", {tr("Manual"), tr("Fullspeed"), tr("Auto")}, "");
    // Index 1, so "Fullspeed" is the selected one of the three.
    mode.value = "1";
    patternColumn->addWidget(new DynamicWidgetHBoxLayout(mode, pattern, false));
    sheet.add("DynamicRadioButton with the control-panel pictures", pattern);

    auto* speed = whiteHolder(window, 400, 150);
    auto* speedColumn = new QVBoxLayout(speed);
    RobotPara runSpeed(tr("speed"), 4000, "uint16", "", {""}, "");
    runSpeed.value = "40";
    speedColumn->addWidget(new DynamicWidgetVBoxLayout(runSpeed, speed));
    sheet.add("DynamicSliser at 40%", speed);
    // Runs after the sheet has taken its picture, on the labels the slider row made for itself.
    for (QLabel* label : speed->findChildren<QLabel*>()) {
        expectTextFits(label);
    }

    auto* weldRows = whiteHolder(window, 540, 70);
    auto* weldRowLayout = new QHBoxLayout(weldRows);
    for (const char* name : {"forward", "extend"}) {
        // For this kind of row the list carries no captions but, in this order, the style name,
        // the off picture and the on picture.
        RobotPara feed(tr(name), 6001, "uint16", "",
                       {"transparency10_off_on", QString(":/image/svg/weldModule/%1_off.svg").arg(name),
                        QString(":/image/svg/weldModule/%1_on.svg").arg(name)},
                       "");
        // Gives one row in each state: "forward" is off and "extend" is on.
        feed.value = QString(name) == "extend" ? "1" : "0";
        weldRowLayout->addWidget(new DynamicWidgetHBoxLayout(feed, weldRows, false));
    }
    sheet.add("DynamicButton rows off / on", weldRows);

    auto* calendar = new BaseCalendarWidget(window);
    calendar->resize(400, 260);
    sheet.add("BaseCalendarWidget", calendar);

    auto* time = whiteHolder(window, 300, 50);
    auto* timeRow = new QHBoxLayout(time);
    auto* field = new TimeLineEdit(time);
    // A fixed date and time keep the picture the same from run to run.
    field->setDateTime(QDateTime(QDate(2026, 3, 14), QTime(9, 26)));
    timeRow->addWidget(field);
    timeRow->addStretch();
    sheet.add("TimeLineEdit", time);
    expectTextFits(field->button());
    field->showCalendar();
    // The dialog exists once showCalendar() has run, and it is drawn and closed through this
    // pointer, so a null one ends the rendering here.
    ASSERT_NE(field->dialog(), nullptr);
    sheet.add("its \"Setting Time\" dialog", field->dialog());
    field->dialog()->closeDialog();
    // The full-screen backdrop is a single shared object. It is released here because this
    // function runs again for the second language.
    FullscreenDialog::getInstance()->release();

    ASSERT_TRUE(sheet.save(file));
    // The directory macro must expand to a string literal, since it is joined to the file name
    // pattern at compile time. The size check catches a picture that was saved empty.
    EXPECT_TRUE(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size() > 0);
}

class ControlsGalleryTest : public WidgetTest {};

TEST_F(ControlsGalleryTest, BoundControlsSheetsInBothLanguages) {
    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        // The suffix is empty for English. It is appended to the file name as well as deciding the
        // title, so the second sheet does not overwrite the first.
        renderControls(
            host,
            suffix.isEmpty() ? QStringLiteral("Bound controls") : QStringLiteral("Bound controls (zh_CN)"),
            QStringLiteral("bound-controls") + suffix);
    });
}

}  // namespace
