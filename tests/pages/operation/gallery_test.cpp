// The control panel (every tab, the three jog pages) and the event-log pages (list and detail) in
// both languages.
#include <QFileInfo>
#include <QStackedWidget>

#include "controlfixture.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/eventlogmian.h"
#include "pages/operation/eventlogwidget.h"
#include "pages/operation/inchingwidget.h"
#include "params/rbparamodel.h"
#include "store/eventlogmodel.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"

namespace {

class OperationGalleryTest : public ControlPanelTest {};

// Each language pass makes two sheets, one per widget, and destroys the widget before the next is
// built on the same host. An ASSERT that fails inside the lambda leaves only the lambda, so the
// last line of the test still runs.
TEST_F(OperationGalleryTest, ControlPanelAndEventLogInBothLanguages) {
    for (int i = 0; i < 20; ++i) {
        // Levels alternate and codes run from 7001 (error) to 7020 (warning), so the list shows
        // both kinds.
        ASSERT_EQ(EventLogModel::getInstance()->addLog(i % 2 == 0 ? LOGLEVEL_ERROR : LOGLEVEL_WARN, 7001 + i),
                  50001);
    }
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        // Parameter rows keep the language they were built in, so they are rebuilt before a page
        // shows them.
        RbParaModel::getInstance()->changeRobotType(6, true);
        const QString language = suffix.isEmpty() ? QString() : QStringLiteral(" (zh_CN)");
        {
            GallerySheet sheet(QStringLiteral("Control panel") + language);
            ControlPanel::pendingTab = 0;
            auto* panel = new ControlPanel(host);
            panel->resize(realPageSize());
            panel->show();
            for (int tab = 0; tab < 5; ++tab) {
                click(panel->tabRow()->managedAt(tab));
                if (tab == ControlPanel::InchingTab) {
                    // Each pair goes to status rows 13 and 8, which together choose the jog page;
                    // the caption takes the index the stack really shows.
                    for (const auto& page :
                         {std::make_pair(0, 5), std::make_pair(0, 1), std::make_pair(1, 0)}) {
                        setStatus(13, page.first);
                        setStatus(8, page.second);
                        sheet.add(QStringLiteral("Inching, page %1")
                                      .arg(panel->inchingPage()->pageStack()->currentIndex()),
                                  panel);
                    }
                    // Row 13 goes back to 0 for the later tabs, and the general picture below is
                    // skipped because this tab already has three.
                    setStatus(13, 0);
                    continue;
                }
                sheet.add(panel->tabRow()->managedAt(tab)->text(), panel);
            }
            // Four tabs with one picture each and three for the jog pages make 7.
            EXPECT_EQ(sheet.count(), 7);
            ASSERT_TRUE(sheet.save(QStringLiteral("control-panel") + suffix));
            delete panel;
        }
        {
            GallerySheet sheet(QStringLiteral("Event log") + language);
            auto* log = new EventLogMian(host);
            log->resize(realPageSize());
            log->loadEventLogWidget();
            log->show();
            sheet.add(QStringLiteral("EventLogWidget"), log);
            testsupport::tap(log->listPage()->rowButtons()->managedAt(0));
            sheet.add(QStringLiteral("DetailLogItem"), log);
            ASSERT_TRUE(sheet.save(QStringLiteral("event-log") + suffix));
            delete log;
        }
        // QFileInfo gives size 0 for a missing file too, so this catches both no picture and an
        // empty one.
        EXPECT_GT(QFileInfo(QStringLiteral(TOLVANE_GALLERY_DIR "/control-panel%1.png").arg(suffix)).size(),
                  0);
    });
    RbParaModel::getInstance()->changeRobotType(6, true);
}

}  // namespace
