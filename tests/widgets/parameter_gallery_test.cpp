// Renders bound parameter rows with the program's style sheet, in English and with the Chinese
// translation: horizontal and vertical rows for every element type, a value from the model
// (black), an accepted entry (red), a disabled row, rows with and without a unit, and a floating
// editor.
#include <QApplication>
#include <QFileInfo>
#include <QVBoxLayout>
#include <memory>

#include "fixture.h"
#include "widgets/dynamicpopup.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"

namespace {

RobotPara row(const char* name, const char* type, const char* unit, const char* value) {
    RobotPara r;
    // A name without a translation comes back unchanged, so the type names used as titles below
    // need no entry of their own.
    r.name = QCoreApplication::translate("QObject", name);
    r.type = type;
    r.unit = unit;
    r.value = value;
    r.minValue = "-1000";
    r.maxValue = "1000";
    return r;
}

QWidget* panel(QWidget* host, int height) {
    auto* widget = new QWidget(host);
    widget->setObjectName("backgroundFFF");
    widget->setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name, so the white background stays on the panel and does
    // not pass to the rows inside it.
    widget->setStyleSheet("QWidget#backgroundFFF { background: #FFF; }");
    widget->resize(540, height);
    return widget;
}

// Returns void because the ASSERT macros leave a function with a plain return.
void renderParameterSheet(QWidget* host, const QString& title, const QString& file) {
    GallerySheet sheet(title);
    struct Type {
        const char* type;
        const char* value;
        const char* unit;
    };
    const Type types[] = {{"uint16", "8", "ms"},     {"int16", "-12", ""},        {"uint32", "4096", ""},
                          {"int32", "-70000", "mm"}, {"uint64", "123456789", ""}, {"int64", "-5", ""},
                          {"float", "12.5", "mm/s"}, {"bool", "1", ""},           {"string", "weld", ""}};
    // Nine rows of 46 and 20 to spare make 434. The 9 has to match the number of entries in types,
    // or the rows are squeezed or spread.
    auto* rows = panel(host, 9 * 46 + 20);
    auto* rowsLayout = new QVBoxLayout(rows);
    for (const Type& t : types) {
        // The type's name is passed as the title as well, so each row on the sheet says which type
        // it shows.
        rowsLayout->addWidget(new DynamicWidgetHBoxLayout(row(t.type, t.type, t.unit, t.value), rows, false));
    }
    sheet.add("DynamicWidgetHBoxLayout, every element type", rows);

    auto* columns = panel(host, 4 * 76 + 20);
    auto* columnsLayout = new QVBoxLayout(columns);
    for (int i = 0; i < 4; ++i) {
        // Takes every second type, at indices 0, 2, 4 and 6: uint16, uint32, uint64 and float.
        const Type& t = types[i * 2];
        columnsLayout->addWidget(new DynamicWidgetVBoxLayout(row(t.type, t.type, t.unit, t.value), columns));
    }
    sheet.add("DynamicWidgetVBoxLayout", columns);

    auto* states = panel(host, 3 * 46 + 20);
    auto* statesLayout = new QVBoxLayout(states);
    auto* black = new DynamicWidgetHBoxLayout(row("Pointvelocity", "float", "mm/s", "20"), states, false);
    auto* red = new DynamicWidgetHBoxLayout(row("Pointvelocity", "float", "mm/s", "20"), states, false);
    auto* field = dynamic_cast<DynamicLineEdit*>(red->control());
    // Setting the text by code does not count as an entry. editingDynamic() then runs the field's
    // own handling of one, and as nothing commits it afterwards, the text is still red when the
    // sheet is drawn.
    field->lineEdit()->setText("35.5");
    field->editingDynamic();
    auto* off = new DynamicWidgetHBoxLayout(row("Pointvelocity", "float", "", "20"), states, false);
    off->setDynamicEnabled(false);
    statesLayout->addWidget(black);
    statesLayout->addWidget(red);
    statesLayout->addWidget(off);
    sheet.add("from the model (black), an entry (red), disabled without unit", states);

    // The constructor with a position instead of a parent makes the floating editor. It has to
    // stay open until the sheet has drawn it, so the popup is closed after sheet.add.
    auto* editor = new DynamicWidgetHBoxLayout(row("Pointvelocity", "float", "mm/s", "10"), 0, 0);
    editor->resize(360, 50);
    sheet.add("floating editor", editor);
    closeDynamicPopup();

    ASSERT_TRUE(sheet.save(file));
    EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size(), 0);
}

// The rows are drawn but never committed, so this needs no linked controller.
class ParameterGalleryTest : public WidgetTest {};

TEST_F(ParameterGalleryTest, ParameterControlSheetsInBothLanguages) {
    // The suffix is empty for one of the two languages; that sheet gets the bare title, the other
    // one "(zh_CN)" behind it.
    renderInBothLanguages([](QWidget* host, const QString& suffix) {
        renderParameterSheet(
            host, QStringLiteral("Parameter controls") + (suffix.isEmpty() ? QString() : " (zh_CN)"),
            QStringLiteral("parameter-control") + suffix);
    });
}

}  // namespace
