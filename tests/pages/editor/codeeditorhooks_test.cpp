// What the program editor group asks of the code editor page that holds it: "Load" runs the page's
// load hook before the load question, and the module chooser is off while a side panel takes the
// editor area (the module button stays on: it leads out of the nested view).
#include <functional>
#include <memory>

#include "editorpagefixture.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/modulescombobox.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/procedurestatementwidget.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"

namespace {

class CodeEditorHooksTest : public EditorPageTest {};

TEST_F(CodeEditorHooksTest, LoadRunsTheHookFirstAndAHiddenEditorAreaTurnsTheChooserOff) {
    auto page = std::make_unique<CodeeditorWidget>(0, 1, window());
    page->setGeometry(0, 0, 800, 480);
    page->show();
    CodeEditerGroup* group = page->codeEditerGroup();
    group->setFilePath(QStringLiteral("project1"), QStringLiteral("T1"), QStringLiteral("M1"));
    QCoreApplication::processEvents();
    ASSERT_EQ(page->pageControls().size(), 2);

    int hookRuns = 0;
    bool askedBeforeHook = false;
    const std::function<void()> hook = [&] {
        ++hookRuns;
        askedBeforeHook = tips()->isVisible();
    };
    auto openVariables = [group] { emit group->statementPage()->openVarEditWidget(); };
    auto closeVariables = [group] { emit group->statementPage()->closeVarEditWidget(); };
    auto panelHome = [group] { emit group->sidePanel()->showEditerWidget(); };
    auto load = [group] {
        clearTips();
        ASSERT_TRUE(testsupport::tap(group->groupOperationButtons()->managedAt(9)));
    };

    struct Step {
        const char* name;
        std::function<void()> act;
        bool areaHidden;
        int hookRuns;
        bool asked;
    };
    const Step steps[] = {
        {"load without a hook asks only", load, false, 0, true},
        {"hook set", [&] { page->setLoadHook(hook); }, false, 0, true},
        {"load with the hook", load, false, 1, true},
        {"variable editor opens", openVariables, true, 1, true},
        {"opened twice", openVariables, true, 1, true},
        {"variable editor closes", closeVariables, false, 1, true},
        {"closed twice", closeVariables, false, 1, true},
        {"opened again", openVariables, true, 1, true},
        {"side panel returns home", panelHome, false, 1, true},
        {"hook cleared", [&] { page->setLoadHook({}); }, false, 1, true},
        {"load after clearing", load, false, 1, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(group->editorArea()->isHidden(), step.areaHidden);
        // The chooser is off while the area is hidden; the module button, the nested view's way
        // back, stays on.
        EXPECT_EQ(page->getModulesComboBox()->isEnabledTo(page.get()), !step.areaHidden);
        EXPECT_TRUE(page->moduleButton()->isEnabledTo(page.get()));
        EXPECT_EQ(hookRuns, step.hookRuns);
        EXPECT_FALSE(askedBeforeHook);
        EXPECT_EQ(tips()->isVisible(), step.asked);
    }
    clearTips();
}

}  // namespace
