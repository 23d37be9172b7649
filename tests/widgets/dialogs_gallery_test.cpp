// Renders the message box in its five types, a form dialog, the text-input dialog and the name,
// variable-name, search and password fields, in English and in Chinese, into <build>/gallery.
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "fixture.h"
#include "program/model/programdatamodel.h"
#include "tests/support/taps.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dialogs/inputdialog.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/inputs/varstatelineedit.h"
#include "widgets/tipwindow.h"

namespace {
// Looks the text up in the context "QObject" at the moment of the call, so a caption follows the
// language loaded just then. A text without a translation comes back as it was given.
QString qobjectText(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

// Adds every picture to one sheet and saves it at the end. The suffix goes into the file name, so
// runs with different suffixes don't overwrite each other's sheet.
void renderDialogsSheet(QWidget* host, const QString& suffix) {
    GallerySheet sheet("Message box and dialogs");
    TipWindow* tips = TipWindow::getInstance();
    const char* const captions[] = {"type 1 notice", "type 2 question", "type 3 information",
                                    "type 4 warning", "type 5 error"};
    for (int type = 1; type <= 5; ++type) {
        // Type 1 gets an empty cancel text, types 2 to 5 get both captions. Types count from 1 and
        // the captions array from 0, hence type - 1 below.
        tips->addDialogItem(type, QString("Message of type %1").arg(type),
                            "The text of the message wraps at word boundaries when it is longer than a line.",
                            {}, type == 1 ? QString() : qobjectText("cancel"), qobjectText("affirm"));
        sheet.add(QString("TipWindow, %1").arg(captions[type - 1]), tips);
    }
    tips->clearDialogItems();

    auto* form = new CreateDialogs("Create routine", nullptr, {});
    form->setParaRows({RobotPara("name", 0, "name", "routine1", {}, ""),
                       RobotPara("speed", 0, "float", "50", {}, "%"),
                       RobotPara("count", 0, "int32", "3", {}, "")});
    sheet.add("CreateDialogs (705 x 500 without a window)", form);
    form->closeDialog();

    QPointer<InputDialog> input = new InputDialog(nullptr, true);
    // The callback needs a running event loop, so it is queued before getText and fires while the
    // dialog waits for its answer. It adds the dialog to the sheet and then taps its last button
    // so that getText can return. The QPointer reads as null if the dialog is gone by then.
    QTimer::singleShot(0, [&sheet, input] {
        if (!input) {
            return;
        }
        sheet.add("InputDialog", input);
        testsupport::tap(input->findChildren<QPushButton*>().last());
    });
    bool accepted = false;
    input->getText("Please enter the name of the new project:", &accepted, "project1", qobjectText("cancel"),
                   qobjectText("affirm"));

    auto* fields = whiteHolder(host, 360, 250);
    auto* column = new QVBoxLayout(fields);
    auto* name = new GeneralLineEdit(fields, false);
    name->setDynamicValue("weldRoutine");
    auto* variable = new VarStateLineEdit(fields);
    ProgramDataModel::getInstance()->varUseTypeModel().initPredefVars();
    variable->setTypeName("Int");
    variable->setDynamicValue("count");
    variable->reset();
    auto* find = new FindLineEdit(qobjectText("find"), fields);
    auto* password = new LoginLineEdit("password", fields);
    password->setText("secret");
    auto* shown = new LoginLineEdit("password", fields);
    shown->setText("secret");
    shown->reset();
    // The fields have different pointer types, so the list has to name QWidget* as its element
    // type.
    for (QWidget* field : std::initializer_list<QWidget*>{name, variable, find, password, shown}) {
        column->addWidget(field);
    }
    sheet.add("GeneralLineEdit, VarStateLineEdit proposing, FindLineEdit, LoginLineEdit hidden / shown",
              fields);

    const QString file = "message-box-dialogs" + suffix;
    // A failed assertion leaves this function only; the caller carries on. The size check below
    // also fails for a missing file, whose size is reported as 0.
    ASSERT_TRUE(sheet.save(file));
    EXPECT_TRUE(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/%1.png").arg(file)).size() > 0);
    // Carries out pending deleteLater calls now, because ordinary event processing may hold them
    // back until control returns to an outer loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

class DialogsGalleryTest : public WidgetTest {};

TEST_F(DialogsGalleryTest, MessageBoxAndDialogSheetsInBothLanguages) {
    renderInBothLanguages(renderDialogsSheet);
    // The dialog instance is shared, so it is released once, after both languages are rendered.
    FullscreenDialog::getInstance()->release();
}
