#pragma once

#include <QAbstractItemView>
#include <QTest>
#include <memory>

#include "catalog/datatypecatalog.h"
#include "controlfixture.h"
#include "pages/operation/ioadminwidget.h"
#include "pages/operation/iotableview.h"
#include "program/model/programdatamodel.h"
#include "shell/interfacefactory.h"
#include "widgets/buttongroup.h"

// The I/O and monitor pages from their menus' factories over a project folder of the test's own
// (its I/O table the program's default one), against the stand-in with every right held.
class IOPagesTest : public ControlPanelTest {
protected:
    static constexpr int kIOMenu = 3;
    static constexpr int kMonitorMenu = 7;

    void SetUp() override {
        ControlPanelTest::SetUp();
        buildDataTypeTable();
        project_ = std::make_unique<ProjectFolder>();
        project_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        ASSERT_TRUE(project_->open());
        model_ = ProgramDataModel::getInstance();
    }
    void TearDown() override {
        project_.reset();
        ControlPanelTest::TearDown();
    }

    QWidget* buildPage(int menu, int secondIndex) {
        QWidget* page = InterfaceFactory::getInstance()->createInterface(menu, secondIndex, window());
        if (page != nullptr) {
            page->resize(1000, 560);
        }
        return page;
    }
    IOAdminWidget* showIOPage() {
        auto* page = qobject_cast<IOAdminWidget*>(buildPage(kIOMenu, 0));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
            EXPECT_TRUE(waitFor([page] {
                const IOTableView* table = page->tableOfTab(IOAdminWidget::RealityTab);
                return table != nullptr && table->isVisible();
            }));
        }
        return page;
    }
    // Shows a tab the way a finger does; the tab's table once it is built.
    IOTableView* openTab(IOAdminWidget* page, int tab) {
        click(page->tabRow()->managedAt(tab));
        waitFor(
            [page, tab] { return page->tableOfTab(tab) != nullptr && page->tableOfTab(tab)->isVisible(); });
        return page->tableOfTab(tab);
    }
    // Taps a cell, scrolled into view first.
    static void tapCell(QAbstractItemView* view, int row, int column) {
        const QModelIndex index = view->model()->index(row, column);
        view->scrollTo(index);
        QCoreApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    }

    std::unique_ptr<ProjectFolder> project_;
    ProgramDataModel* model_ = nullptr;
};
