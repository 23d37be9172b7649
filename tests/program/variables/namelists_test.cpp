/*
 * Checks the name lists that the program data model hands out and the order they come in. The
 * fixture tests load the variable files first and then ask model_ for variable, type and label
 * names; the label test builds a small tree in the model's project code and empties it again. The
 * last test needs no model instance: it runs the static sortNameList against a stable sort by
 * QCollator, for three default locales and both directions.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <random>

#include "program/project/functioncode.h"
#include "varfixture.h"

namespace {

// Loads the variable files before the test body, since the queries with flag 2 read names from
// them. A failed load is fatal in SetUp, so the body is then skipped.
class NameListsTest : public VarFixture {
protected:
    void SetUp() override {
        VarFixture::SetUp();
        ASSERT_TRUE(model_->loadVarFiles());
    }
};

TEST_F(NameListsTest, FlagsSelectTheNamesOfTheFactoryFiles) {
    // Two Float variables and an Int array, written as the variable pages write them.
    const QVariantList scalar = {"0", "0", "0"};
    // f10 is stored before f2, so the expected order f2, f10 can come neither from insertion nor
    // from a plain text sort.
    ASSERT_TRUE(model_->setValues({"Float", "f10"}, {"Attribute", "Dim", "Value"},
                                  {QVariantList{"0"}, scalar, QVariantList{QVariantList{"1.5"}}}, 0));
    ASSERT_TRUE(model_->setValues({"Float", "f2"}, {"Attribute", "Dim", "Value"},
                                  {QVariantList{"0"}, scalar, QVariantList{QVariantList{"2"}}}, 0));
    // The array has three elements by its Dim but an empty Value; the name and dimension queries
    // below work without element values.
    ASSERT_TRUE(model_->setValues({"Int", "arr"}, {"Attribute", "Dim", "Value"},
                                  {QVariantList{"0"}, QVariantList{"3", "0", "0"}, QVariantList{}}, 0));
    struct Row {
        const char* type;
        int flags;
        QStringList names;
    };
    // The flags are bits that combine. On Int, 2 gives arr and ErrNo, adding 1 drops arr, and
    // adding 16 keeps arr alone. Flag 4 gives fixed lists in their own order, such as Int, Float,
    // Bool, and is case sensitive: "logic" finds nothing.
    const Row rows[] = {
        {"Bool", 2, {"false", "PosFound", "true"}},
        {"Bool", 3, {"PosFound"}},
        {"Bool", 1, {}},  // without flag 2 the names come from the model's own tables: none yet
        {"Points", 2 | 8, {"FindPos", "Here"}},
        {"Points", 2 | 8 | 16, {"Here"}},
        {"Logic", 4, {"and", "or"}},
        {"DataType", 4, {"Int", "Float", "Bool"}},
        {"Mode", 4, {"AsServer", "AsClient"}},
        {"RegisterType", 4, {"HD", "M"}},
        {"ExtSysName", 4, {"1", "2"}},
        {"logic", 4, {}},
        {"Float", 4 | 2, {"f2", "f10"}},
        {"Int", 2, {"arr", "ErrNo"}},
        {"Int", 3, {"ErrNo"}},
        {"Int", 2 | 16, {"arr"}},
        {"DI", 2 | 16, {}},
        {"Zone", 2, {"Zone0", "Zone10", "Zone30", "Zone50", "Zone100"}},
        {"NoType", 2 | 8, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model_->getVarNames(row.type, row.flags), row.names) << row.type << " " << row.flags;
    }
    EXPECT_EQ(model_->getVarDim("arr", "Int"), QStringList({"3", "0", "0"}));
    // The type is needed for the lookup: arr exists, yet with an empty type the result is an empty
    // list, the same as for an unknown name.
    EXPECT_TRUE(model_->getVarDim("arr", QString()).isEmpty());
    EXPECT_TRUE(model_->getVarDim("none", "Int").isEmpty());
}

TEST_F(NameListsTest, TypeListsAreNatural) {
    // Tool stands before TPDI because case is ignored; a comparison by character code would put
    // TPDI first.
    EXPECT_EQ(model_->getVarTypeList(),
              QStringList({"Arch", "Bool", "DI", "DO", "Float", "Int", "Points", "ProcessOut", "Seamdata",
                           "SignalGi", "SignalGo", "Speed", "String", "Tool", "TPDI", "User", "Weavedata",
                           "Welddata", "Zone"}));
    EXPECT_TRUE(model_->isVarType("Points"));
    EXPECT_FALSE(model_->isVarType("points"));
    // Logic has names under flag 4 but is no variable type, so the two notions must not be merged.
    EXPECT_FALSE(model_->isVarType("Logic"));
    EXPECT_EQ(model_->getUsedVarTypeList("Zone"),
              QStringList({"Zone0", "Zone10", "Zone30", "Zone50", "Zone100"}));
    EXPECT_EQ(model_->getUsedVarTypeList("DO").mid(0, 3), QStringList({"Y0", "Y1", "Y2"}));
    // An empty type is not refused: it gives a long list, of which only the size is checked.
    EXPECT_EQ(model_->getUsedVarTypeList(QString()).size(), 118);
    EXPECT_FALSE(model_->isVarOfType(QString(), "Int"));
    EXPECT_FALSE(model_->isVarOfType("FindPos[2]", "Points"));  // the model's tables are still empty
}

TEST_F(NameListsTest, LabelsOfARoutineInNaturalOrder) {
    ProjectCode* tree = model_->getProjectCode();
    tree->clearComponents();
    tree->addComponent("Tl1");
    tree->getComponent("Tl1")->addComponent("Ml1");
    tree->getComponent("Tl1")->getComponent("Ml1")->addComponent("rl1");
    // The cast is unchecked and relies on the CodeType_Function argument to find a routine.
    auto* routine = static_cast<FunctionCode*>(tree->findComponent("rl1", CodeType_Function));
    // Added out of order and in mixed case: by character code Lab2 would come first, by text lab10
    // would precede Lab2.
    for (const char* label : {"lab10", "Lab2", "lab1"}) {
        ASSERT_TRUE(routine->addLabel(label));
    }
    EXPECT_EQ(model_->getLabelNames("rl1"), QStringList({"lab1", "Lab2", "lab10"}));
    // Ml1 exists but is a module, not a routine; it gives an empty list just as an absent name
    // does.
    EXPECT_TRUE(model_->getLabelNames("Ml1").isEmpty());
    EXPECT_TRUE(model_->getLabelNames("none").isEmpty());
    tree->clearComponents();
}

// Names of letters, digits and "_" are sorted without opening a collator: in the pendant's two
// languages (and without a language) every list comes out as the collator orders it, ties (case,
// leading zeros) kept in the order they came.
TEST(NaturalOrder, PlainNamesComeOutAsTheCollatorOrdersThem) {
    // Nine characters in lengths 1 to 3 give 9 + 81 + 729 = 819 names. The 16 added below make
    // 835, a few of them repeats such as "000".
    const QString alphabet = QStringLiteral("aAbZz09_1");
    QStringList names;
    for (int length = 1; length <= 3; ++length) {
        QVector<int> digits(length, 0);
        for (;;) {
            QString name;
            for (int d : digits) {
                name += alphabet.at(d);
            }
            names << name;
            int k = length - 1;
            // Counts like an odometer: the last index goes up, and on reaching 9 it returns to 0
            // and carries to the left. For length 2, {0, 8} becomes {1, 0}; after {8, 8} k is -1
            // and the length is done.
            while (k >= 0 && ++digits[k] == alphabet.size()) {
                digits[k--] = 0;
            }
            if (k < 0) {
                break;
            }
        }
    }
    names << QStringLiteral("Tool10") << QStringLiteral("Tool9") << QStringLiteral("tool009")
          << QStringLiteral("V1000") << QStringLiteral("v999") << QStringLiteral("x123456789")
          << QStringLiteral("x012345678") << QStringLiteral("X1_10") << QStringLiteral("X1_9")
          << QStringLiteral("Y10") << QStringLiteral("a0b0") << QStringLiteral("a00b") << QStringLiteral("_")
          << QStringLiteral("__a") << QStringLiteral("0") << QStringLiteral("000");
    // A fixed shuffle, so that the ties meet in no particular order.
    std::mt19937 random(48);
    std::shuffle(names.begin(), names.end(), random);

    // With one name that is not plain the collator sorts the whole list.
    QStringList mixed = names;
    mixed << QStringLiteral("x0123456789") << QString::fromUtf8("Ärger") << QStringLiteral("a-b");

    // Holds the default locale at entry. The checks in the loop are not fatal, so the restoring
    // line at the end is reached even after a mismatch.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::Chinese, QLocale::China),
                                  QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        QLocale::setDefault(locale);
        // With the C locale as default, the expected order is that of US English.
        QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                           : locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(false);
        for (const bool ascending : {true, false}) {
            for (const QStringList& list : {names, mixed}) {
                QStringList expected = list;
                std::stable_sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
                    // Descending swaps the arguments instead of reversing the result, so ties such
                    // as Tool9 and tool009 keep their incoming order in both directions.
                    return ascending ? collator.compare(a, b) < 0 : collator.compare(b, a) < 0;
                });
                QStringList sorted = list;
                ProgramDataModel::sortNameList(sorted, ascending);
                EXPECT_EQ(sorted, expected)
                    << locale.name().toStdString() << " ascending=" << ascending << " names=" << list.size();
            }
        }
    }
    QLocale::setDefault(before);
}

}  // namespace
