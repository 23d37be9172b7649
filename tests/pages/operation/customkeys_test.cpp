// The user-key page: the four default keys written on the first show, the object choices by
// type, cancel and every show putting the saved keys back, a failed save keeping the stored key,
// stored values outside the option lists read as keys without a function.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVariantMap>
#include <cstdlib>

#include "app/core/globalconfig.h"
#include "controlfixture.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/customizekeyconfiguration.h"
#include "pages/operation/customizekeywidget.h"
#include "program/model/programdatamodel.h"
#include "tests/program/filesizelimit.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/mylineedit.h"

namespace {

// Runs each test on an empty set of user keys and puts the previous set back afterwards. The
// configuration is a singleton with a file behind it, so changes would otherwise reach later
// tests. Tests compare three places: the controls, the key's stored record and the configuration
// entry.
class CustomKeysTest : public ControlPanelTest {
protected:
    void SetUp() override {
        ControlPanelTest::SetUp();
        saved_ = GlobalConfig::getInstance()->getValue({"CustomizeKey"});
        GlobalConfig::getInstance()->insertValue("CustomizeKey", QVariantMap());
    }
    void TearDown() override {
        // If there was no entry before, saved_ is invalid and an empty map is written in its
        // place.
        GlobalConfig::getInstance()->insertValue("CustomizeKey",
                                                 saved_.isValid() ? saved_ : QVariant(QVariantMap()));
        // The tests save to the file as well, so restoring the value in memory alone would leave
        // their keys on disk.
        GlobalConfig::getInstance()->saveFile();
        ControlPanelTest::TearDown();
    }
    // Builds a new panel on every call and overwrites panel_. A test that calls this in a loop
    // deletes the old panel first, or two panels would share the window.
    CustomizeKeyConfiguration* showKeys() {
        panel_ = new ControlPanel(window());
        panel_->resize(1000, 560);
        panel_->show();
        click(panel_->tabRow()->managedAt(ControlPanel::CustomKeyTab));
        return panel_->customKeyPage();
    }
    // Reads the configuration and not the controls, so it shows what was really saved. Keys are
    // numbered from 1 here, while managedAt counts from 0.
    static QVariant stored(int n, const char* field) {
        return GlobalConfig::getInstance()->getValue(
            {"CustomizeKey", QStringLiteral("btn_%1").arg(n), field});
    }

    ControlPanel* panel_ = nullptr;
    QVariant saved_;
};

TEST_F(CustomKeysTest, WithoutEntriesTheFirstShowWritesFourEmptyKeys) {
    CustomizeKeyConfiguration* page = showKeys();
    ASSERT_EQ(page->managedCount(), 4);
    for (int n = 1; n <= 4; ++n) {
        CustomizeKeyWidget* key = page->managedAt(n - 1);
        EXPECT_EQ(key->number(), n);
        EXPECT_EQ(key->nameLabel()->text(), trIn("ProgramDataModel", "MatrixKey%1").arg(n));
        EXPECT_EQ(key->typeBox()->currentIndex(), 0);
        EXPECT_EQ(key->modeBox()->currentIndex(), 0);
        EXPECT_EQ(key->funcBox()->currentIndex(), 0);
        EXPECT_TRUE(key->noteEdit()->text().isEmpty());
        EXPECT_EQ(key->objectBox()->count(), 0);
        EXPECT_EQ(stored(n, "type").toInt(), 0) << n;
        // An invalid QVariant also converts to 0, so the type check above would pass without any
        // entry; a valid name proves that the key was written.
        EXPECT_TRUE(stored(n, "name").isValid()) << n;
    }
    // A page built again (a language reload) numbers its keys 1 to 4 again.
    auto* again = new CustomizeKeyConfiguration(window());
    EXPECT_EQ(again->managedAt(0)->number(), 1);
    EXPECT_EQ(again->managedAt(3)->number(), 4);
}

// In both languages each key's controls stand under the titles of their columns, at the page's
// real size with the program's style.
TEST_F(CustomKeysTest, TheKeyRowsStandUnderTheirTitlesInBothLanguages) {
    // Column positions depend on text widths, so the check needs the shipped font and the
    // program's style, not whatever the test machine has.
    ShippedFont font;
    ASSERT_TRUE(applyProgramStyleSheet());
    // Both settings are read before the first language switch, as they are written back at the
    // end.
    const QVariant language = GlobalConfig::getInstance()->getValue({"global", "language"}, 1);
    const QVariant menu = GlobalConfig::getInstance()->getValue({"menu_path"}, QString());
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh_CN" : "en");
        ASSERT_TRUE(usePendantLanguage(chinese));
        CustomizeKeyConfiguration* page = showKeys();
        panel_->resize(realPageSize());
        // A layout that settles can post new requests to the layouts around it, so one round may
        // not be enough before positions are measured.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        ASSERT_EQ(page->managedCount(), 4);
        // Only the first key's grid carries the titles, in its row 0. Its own controls therefore
        // stand in row 1, and those of the other three keys in row 0.
        QGridLayout* heads = page->managedAt(0)->grid();
        for (int column = 1; column <= 5; ++column) {
            QLayoutItem* head = heads->itemAtPosition(0, column);
            ASSERT_TRUE(head != nullptr && head->widget() != nullptr) << column;
            // Each key has its own grid, so centres are compared only after being mapped to the
            // page they share.
            const int middle = head->widget()->mapTo(page, head->widget()->rect().center()).x();
            int first = -1;
            for (int n = 0; n < 4; ++n) {
                QGridLayout* grid = page->managedAt(n)->grid();
                QLayoutItem* cell = grid->itemAtPosition(n == 0 ? 1 : 0, column);
                ASSERT_TRUE(cell != nullptr && cell->widget() != nullptr) << n << " " << column;
                QWidget* control = cell->widget();
                const int own = control->mapTo(page, control->rect().center()).x();
                // Under the title within a few pixels, and the four keys' controls in one line.
                EXPECT_LE(std::abs(own - middle), 4) << "key " << n + 1 << ", column " << column << ": "
                                                     << own << " under a title at " << middle;
                // The first key's centre becomes the reference for the column. With a title at
                // 300, controls at 303 and 304 pass both limits, while 297 and 303 each pass the
                // first but fail this second one.
                first = first < 0 ? own : first;
                EXPECT_LE(std::abs(own - first), 1) << "key " << n + 1 << ", column " << column;
            }
        }
        // Deleted before the next language, whose texts are taken when a new panel is built.
        delete panel_;
        panel_ = nullptr;
    }
    usePendantLanguage(false);
    loadChinese(false);
    GlobalConfig::getInstance()->setValue({"global", "language"}, language);
    GlobalConfig::getInstance()->setValue({"menu_path"}, menu);
    qApp->setStyleSheet(QString());
}

TEST_F(CustomKeysTest, TheTypeChoosesTheObjects) {
    CustomizeKeyWidget* key = showKeys()->managedAt(0);
    const QStringList outputs = ProgramDataModel::getInstance()->getVarNames("DO", 0);
    struct Case {
        int type;
        QStringList objects;
    };
    // Type 0 comes last on purpose: the box is already at 0 at the start, and only after the lists
    // of types 3 and 2 does an empty result prove that the objects were removed.
    const Case cases[] = {
        {3, {CustomizeKeyWidget::runPointerText()}},
        {2, outputs},
        {0, {}},
    };
    for (const Case& c : cases) {
        key->typeBox()->setCurrentIndex(c.type);
        QStringList items;
        for (int i = 0; i < key->objectBox()->count(); ++i) {
            items << key->objectBox()->itemText(i);
        }
        EXPECT_EQ(items, c.objects) << c.type;
    }
}

TEST_F(CustomKeysTest, CancelShowAndResetComeBackToTheSavedKey) {
    CustomizeKeyConfiguration* page = showKeys();
    CustomizeKeyWidget* key = page->managedAt(1);
    key->noteEdit()->setText("door");
    key->typeBox()->setCurrentIndex(3);
    key->modeBox()->setCurrentIndex(1);
    page->affirm();
    // affirm only asks; the values reach the configuration once the question is answered.
    ASSERT_TRUE(answerTip(true));
    EXPECT_EQ(stored(2, "note").toString(), "door");
    EXPECT_EQ(stored(2, "type").toInt(), 3);
    EXPECT_EQ(stored(2, "object").toString(), CustomizeKeyWidget::runPointerText());

    enum class Back { Cancel, Show };
    // Both ways back start from the same reset controls, and since reset saves nothing, the stored
    // key is still there for the second pass.
    for (Back back : {Back::Cancel, Back::Show}) {
        click(key->resetButton());
        EXPECT_TRUE(key->noteEdit()->text().isEmpty());
        EXPECT_EQ(key->typeBox()->currentIndex(), 0);
        EXPECT_EQ(stored(2, "type").toInt(), 3) << "reset saves nothing";
        if (back == Back::Cancel) {
            page->cancel();
        } else {
            panel_->hide();
            panel_->show();
        }
        EXPECT_EQ(key->noteEdit()->text(), "door");
        EXPECT_EQ(key->typeBox()->currentIndex(), 3);
        EXPECT_EQ(key->modeBox()->currentIndex(), 1);
        // The object comes back only if its list is rebuilt for type 3 first, because reset had
        // set the type to 0.
        EXPECT_EQ(key->objectBox()->currentText(), CustomizeKeyWidget::runPointerText());
    }
}

TEST_F(CustomKeysTest, AFailedSaveKeepsTheStoredKeyAndTheOthersAreTried) {
    CustomizeKeyConfiguration* page = showKeys();
    for (CustomizeKeyWidget* key : page->managedWidgets()) {
        key->noteEdit()->setText("lost");
    }
    // A full disk: the configuration file cannot be written.
    {
        // The limit lasts for this block only, so it is gone before TearDown saves the file again.
        const FileSizeLimit full(16);
        page->apply();
    }
    // Four lines, one per key: the first failure does not keep the remaining keys from being
    // tried.
    EXPECT_EQ(countLines("[CustomizeKeyWidget::apply] Save it to json and refresh the interface faid;"), 4);
    for (CustomizeKeyWidget* key : page->managedWidgets()) {
        // The stored record must not take over "lost", or the cancel below would bring back a note
        // that was never saved.
        EXPECT_TRUE(key->storedRecord().note.isEmpty()) << key->number();
    }
    page->cancel();
    EXPECT_TRUE(page->managedAt(1)->noteEdit()->text().isEmpty());
}

TEST_F(CustomKeysTest, AKeysVariableThatIsGoneStaysItsObjectUntilAnotherIsPicked) {
    struct Case {
        const char* what;
        int type;
        const char* object;
    };
    // Neither name is among the choices for its type, so the key points to an object that cannot
    // be offered as a normal entry.
    const Case cases[] = {{"a Bool variable removed", 1, "goneFlag"}, {"an output gone", 2, "Y9_7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalConfig::getInstance()->insertValue(
            "CustomizeKey",
            QVariantMap{{"btn_1", QVariantMap{{"type", c.type}, {"object", c.object}, {"func", 1}}}});
        CustomizeKeyConfiguration* page = showKeys();
        CustomizeKeyWidget* key = page->managedAt(0);
        EXPECT_EQ(key->objectBox()->currentText(), CustomizeKeyWidget::missingObjectText(c.object));
        // The box shows a marked text, but the record holds the bare name; saving the marked text
        // would lose the variable's real name.
        EXPECT_EQ(key->controlsRecord().object, c.object);

        // Another key changed and every key affirmed: key 1 keeps its object.
        page->managedAt(1)->noteEdit()->setText("door");
        page->affirm();
        ASSERT_TRUE(answerTip(true));
        EXPECT_EQ(stored(2, "note").toString(), "door");
        // Affirming writes every key, including the untouched key 1, so this is where a missing
        // object could be replaced by the first entry of the list.
        EXPECT_EQ(stored(1, "object").toString(), c.object);
        EXPECT_EQ(stored(1, "type").toInt(), c.type);

        // A project load refreshes the choices; still missing, still kept.
        emit ProgramDataModel::getInstance()->projectLoad(2);
        EXPECT_EQ(key->objectBox()->currentText(), CustomizeKeyWidget::missingObjectText(c.object));

        // The operator picks another object: that is saved, and the mark is gone.
        if (key->objectBox()->count() > 1) {
            key->objectBox()->setCurrentIndex(0);
            const QString picked = key->objectBox()->currentText();
            page->affirm();
            ASSERT_TRUE(answerTip(true));
            EXPECT_EQ(stored(1, "object").toString(), picked);
            // Hiding and showing loads the key from the configuration again, which proves that the
            // pick was saved and not just left in the box.
            panel_->hide();
            panel_->show();
            EXPECT_EQ(key->objectBox()->currentText(), picked);
        }
        delete panel_;
        panel_ = nullptr;
    }
}

TEST_F(CustomKeysTest, StoredValuesOutsideTheListsMeanNoFunction) {
    struct Case {
        const char* what;
        QVariantMap entry;
        int mode;
        int func;
    };
    // One value out of range is enough to turn the type into 0, even where the stored type is a
    // valid 1 or 2. Mode and func are still passed on as stored: "func 4" gives type 0, mode 0 and
    // func 4.
    const Case cases[] = {
        {"type 5", {{"type", 5}, {"mode", 1}, {"func", 1}}, 1, 1},
        {"mode 2", {{"type", 1}, {"mode", 2}}, 2, 0},
        {"func 4", {{"type", 2}, {"func", 4}}, 0, 4},
        {"func -1", {{"type", 2}, {"func", -1}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalConfig::getInstance()->insertValue("CustomizeKey", QVariantMap{{"btn_1", c.entry}});
        const CustomizeKeyInfo info = ProgramDataModel::getInstance()->getCustomizeKeys(1);
        EXPECT_EQ(info.type, 0);
        EXPECT_EQ(info.mode, c.mode);
        EXPECT_EQ(info.func, c.func);
        // Lives on the stack although it has a parent: it is destroyed at the end of each pass,
        // which also takes it off the window.
        CustomizeKeyWidget key(info, window());
        key.show();
        EXPECT_EQ(key.typeBox()->currentIndex(), 0);
        // The boxes have no entry for values such as 2, 4 or -1 and fall back to index 0, while a
        // valid 1 is still selected.
        EXPECT_EQ(key.modeBox()->currentIndex(), c.mode == 1 ? 1 : 0);
        EXPECT_EQ(key.funcBox()->currentIndex(), c.func == 1 ? 1 : 0);
        // Saves the stored record and not what the boxes show. For "func 4" the box stands at 0,
        // yet 4 must be in the configuration afterwards.
        EXPECT_TRUE(key.restoreAndSave(key.storedRecord(), true));
        EXPECT_EQ(stored(1, "func").toInt(), c.func) << "the stored value is kept";
    }
}

}  // namespace
