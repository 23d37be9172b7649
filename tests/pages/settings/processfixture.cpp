/*
 * Gives the I/O and welding page tests an open project, a built data-type table and ways to read
 * the message box. SetUp must run before any helper, because addVariable goes through the model
 * pointer it sets. TearDown reports the program stopped and empties the message box before it
 * drops the project and hands over to the base fixture.
 */
#include "processfixture.h"

#include <QLabel>
#include <QTextEdit>

#include "catalog/datatypecatalog.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "shell/interfacefactory.h"
#include "tests/support/statusrows.h"
#include "widgets/tipwindow.h"

namespace {
constexpr int kWeldMenu = 6;
using statusrows::kMoveThreadRow;
}  // namespace

void ProcessPagesTest::SetUp() {
    SettingsTest::SetUp();
    buildDataTypeTable();
    project_ = std::make_unique<ProjectFolder>();
    project_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
    ASSERT_TRUE(project_->open());
    model_ = ProgramDataModel::getInstance();
}

void ProcessPagesTest::TearDown() {
    setProgramRunning(false);
    TipWindow::getInstance()->clearDialogItems();
    project_.reset();
    SettingsTest::TearDown();
}

QWidget* ProcessPagesTest::buildWeldPage(int secondIndex) {
    QWidget* page = InterfaceFactory::getInstance()->createInterface(kWeldMenu, secondIndex, window());
    if (page != nullptr) {
        page->resize(900, 520);
    }
    return page;
}

bool ProcessPagesTest::addVariable(const QString& type, const QString& name, const QStringList& texts) {
    // The texts are wrapped as one variant, so the list passed on has a single element holding all
    // of them, matching the count of 1.
    return model_->insertVariable(type, name, 1, {"0", "0", "0"}, QVariantList{QVariant(texts)}, true);
}

void ProcessPagesTest::setProgramRunning(bool on) {
    RbParaModel::getInstance()->updateRobotStatus(kMoveThreadRow,
                                                  on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString ProcessPagesTest::newestTipText() {
    TipWindow* tips = TipWindow::getInstance();
    // With no message pending the answer is empty, whatever text the box's widgets still hold.
    if (tips->dialogCount() == 0) {
        return QString();
    }
    auto* text = tips->findChild<QTextEdit*>("MyCommonLabelF16");
    return text != nullptr ? text->toPlainText() : QString();
}

QString ProcessPagesTest::newestTipTitle() {
    TipWindow* tips = TipWindow::getInstance();
    auto* label = tips->findChild<QLabel*>("MyCommonLabelF18Bold");
    return tips->dialogCount() == 0 || label == nullptr ? QString() : label->text();
}
