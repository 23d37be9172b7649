/*
 * Checks what the program-data model answers about declared variables: whether they exist, their
 * dimensions, stored and initial values, names by type, and the texts in which values are shown.
 * The variables come from the DeclaredVarsTest fixture, and some tests declare more of their own.
 * Values travel as a list of elements, each normally a list of texts, and several checks pin what
 * happens when an element is a bare text or too short. The lookups differ in how they treat an
 * empty type and an index in the name, so one cannot simply stand in for another.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "declaredvars.h"

namespace {

using VarReadsTest = DeclaredVarsTest;

TEST_F(VarReadsTest, ExistenceDimensionsAndStoredValues) {
    int attribute = -1;
    QStringList dims;
    QVariant value;
    // The index part is ignored for the lookup: the answer describes the whole array P2, three
    // elements long, with the unused dimensions at 0.
    EXPECT_TRUE(model_->varExists("P2[3]", attribute, dims, value));
    EXPECT_EQ(attribute, 1);
    EXPECT_EQ(dims, QStringList({"3", "0", "0"}));
    EXPECT_EQ(value.toList().size(), 3);
    // Reset so that the two failed lookups below can be seen to write nothing; dims still holds
    // the answer for P2.
    attribute = -1;
    EXPECT_FALSE(model_->varExists("Q", attribute, dims, value));
    EXPECT_FALSE(model_->varExists("", attribute, dims, value));
    EXPECT_EQ(attribute, -1);  // left alone
    EXPECT_EQ(dims, QStringList({"3", "0", "0"}));

    EXPECT_EQ(model_->getVarDim("A", "Int"), QStringList({"3", "4", "0"}));
    EXPECT_EQ(model_->getVarDim("A", ""), QStringList({"3", "4", "0"}));  // typed from the name
    EXPECT_TRUE(model_->getVarDim("Q", "").isEmpty());
    // Stores a Dim of two entries instead of three. The write is accepted, but getVarDim then
    // reports no dimensions at all and not a shortened list.
    ASSERT_TRUE(model_->setValues({"Int", "two"}, {"Attribute", "Dim", "Value"},
                                  {QVariantList{"0"}, QVariantList{"3", "4"}, QVariantList{}}, 0));
    EXPECT_TRUE(model_->getVarDim("two", "Int").isEmpty());

    // Unlike getVarDim, this lookup does not work the type out from the name: an empty or unknown
    // type gives an invalid result even for a variable that exists.
    EXPECT_FALSE(model_->getVarValue("P1", "").isValid());
    EXPECT_FALSE(model_->getVarValue("P1", "Nope").isValid());
    EXPECT_FALSE(model_->getVarValue("", "Points").isValid());
    const QVariantMap object = model_->getVarValue("P1", "Points").toMap();
    EXPECT_EQ(object.value("Dim").toStringList(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(object.value("Attribute").toStringList(), QStringList({"1"}));
    EXPECT_EQ(object.value("Value").toList().size(), 1);
    EXPECT_EQ(model_->getVarValue("X6", "DI").toMap().value("Value").toList().size(), 1);  // IOData.json

    EXPECT_EQ(model_->getVarInitValue("i", "").toList(), QVariantList({QStringList{"2"}}));
    // The type does not narrow this lookup: "i" is an Int, yet asking for a Bool returns the same
    // value.
    EXPECT_EQ(model_->getVarInitValue("i", "Bool").toList(), QVariantList({QStringList{"2"}}));
    EXPECT_FALSE(model_->getVarInitValue("P2[1]", "Points").isValid());  // the index part is not cut
    EXPECT_FALSE(model_->getVarInitValue("Q", "").isValid());
    EXPECT_FALSE(model_->getVarInitValue("V100", "Speed").isValid());  // only in the file

    // The elements are laid end to end: three points of 18 texts each make 54.
    EXPECT_EQ(model_->getVarInitValueList("P2", "Points").size(), 54);
    EXPECT_EQ(model_->getVarInitValueList("S", ""), QStringList({"5", "1", "10", "30", "30", "30", "30"}));
    declare("Int", "bare", {"0", "0", "0"}, QVariantList{"5"});
    EXPECT_TRUE(model_->getVarInitValueList("bare", "Int").isEmpty());  // a bare text is no list
}

TEST_F(VarReadsTest, VariableNamesOfATypeWithTheirPredefinedNames) {
    declare("Bool", "b1", {"0", "0", "0"}, QVariantList{QStringList{"0"}});
    // The second argument selects the names: 1 gives the predefined ones, 2 the declared ones and
    // 0 both, with the declared ones first.
    EXPECT_EQ(model_->getVar("Bool", 1), QStringList({"PosFound", "false", "true"}));
    EXPECT_EQ(model_->getVar("Bool", 0), QStringList({"b1", "PosFound", "false", "true"}));
    EXPECT_EQ(model_->getVar("Bool", 2), QStringList({"b1"}));
    EXPECT_EQ(model_->getVar("Int", 0), QStringList({"A", "i", "ErrNo"}));
    EXPECT_TRUE(model_->getVar("Weavedata", 0).isEmpty());
}

TEST_F(VarReadsTest, ElementTextsInThePointAndRecordForms) {
    // The class name is needed because the new local variable already hides the function inside
    // its own initialiser.
    QStringList point = DeclaredVarsTest::point(100);
    point[0] = "12.3456";
    point[1] = "-0.004";
    // Numbers are rounded to two decimals and lose trailing zeros, so 12.3456 becomes 12.35;
    // -0.004 becomes a plain 0 without its sign.
    EXPECT_EQ(model_->getValueTextFromQVariant("Points", point), "[[12.35,0,50][0,0,90][0,0,0,0][0,1,2]]");
    // This function wants a complete point and gives a null text for 17 texts, where getValueTexts
    // still shows a point.
    EXPECT_TRUE(model_->getValueTextFromQVariant("Points", QVariant(point.mid(0, 17))).isNull());
    EXPECT_EQ(model_->getValueTextFromQVariant("Speed", QStringList{"5", "1.5", "10.00"}), "[5,1.5,10]");
    EXPECT_EQ(model_->getValueTextFromQVariant("Float", QStringList{"1.256"}), "1.26");
    EXPECT_EQ(model_->getValueTextFromQVariant("Float", QVariant("2.50")), "2.5");  // a bare text
    EXPECT_EQ(model_->getValueTextFromQVariant("String", QStringList{"a", "b"}), "[a,b]");

    // Four shapes in one Points list: a full point, a short list shown in record form, a bare text
    // that is only rounded, and an empty list shown as 0.
    const QVariantList elements = {point, QStringList{"1", "2"}, "7.777", QStringList{}};
    EXPECT_EQ(model_->getValueTexts("Points", elements),
              QStringList({"[[12.35,0,50][0,0,90][0,0,0,0][0,1,2]]", "[1,2]", "7.78", "0"}));
    EXPECT_EQ(model_->getValueTexts("Speed", QVariantList{QStringList{"5"}}), QStringList({"[5]"}));
    EXPECT_TRUE(model_->getValueTexts("Speed", QVariant("5")).isEmpty());  // not a list of elements
}

TEST_F(VarReadsTest, PointsElementsOfThirteenTextsOrMoreAreShownAsPoints) {
    // 17 texts: the first 13 are shown; 12 and fewer would be read past their end, so the
    // record form shows what there is.
    const QStringList point = DeclaredVarsTest::point(100);
    EXPECT_EQ(model_->getValueTexts("Points", QVariantList{QVariant(point.mid(0, 17))}),
              QStringList({"[[100,0,50][0,0,90][0,0,0,0][0,1,2]]"}));
    // The point form uses 3 + 3 + 4 + 3 = 13 texts, so this is the shortest element that fills it.
    EXPECT_EQ(model_->getValueTexts("Points", QVariantList{QVariant(point.mid(0, 13))}),
              QStringList({"[[100,0,50][0,0,90][0,0,0,0][0,1,2]]"}));
    EXPECT_EQ(model_->getValueTexts("Points", QVariantList{QVariant(point.mid(0, 12))}),
              QStringList({"[100,0,50,0,0,90,0,0,0,0,0,1]"}));
    EXPECT_EQ(model_->getValueTexts("Points", QVariantList{QStringList{"3"}}), QStringList({"[3]"}));
}

TEST_F(VarReadsTest, InitialValueTexts) {
    declare("Int", "n", {"0", "0", "0"}, QVariantList{QStringList{"5"}});
    declare("Int", "bare", {"0", "0", "0"}, QVariantList{"5"});
    EXPECT_EQ(model_->getVarInitText("S", "Speed"), "[5,1,10,30,30,30,30]");
    EXPECT_EQ(model_->getVarInitText("P1", "Points"), "[[100,0,50][0,0,90][0,0,0,0][0,1,2]]");
    // An array is shown as this word and not by its elements.
    EXPECT_EQ(model_->getVarInitText("P2", "Points"), "Array");
    EXPECT_EQ(model_->getVarInitText("n", "Int"), "[5]");
    // The brackets come from the element being a list; a bare text is shown without them.
    EXPECT_EQ(model_->getVarInitText("bare", "Int"), "5");
    EXPECT_EQ(model_->getVarInitText("Q", ""), "");
}

// Translates the type name "String", as a translation of the type names would.
class StringTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        // A null string tells Qt that there is no translation, so other texts keep their source
        // wording.
        return QLatin1String(source) == QLatin1String("String") ? QStringLiteral("字符串") : QString();
    }
    // A QTranslator without a loaded file counts as empty; this override makes Qt treat it as one
    // that has translations.
    bool isEmpty() const override { return false; }
};

TEST_F(VarReadsTest, TextTypesStayUnroundedUnderATranslation) {
    StringTranslator translator;
    QCoreApplication::installTranslator(&translator);
    struct Row {
        const char* type;
        const char* text;
        const char* shown;
    };
    // Text types keep their characters, even when those look like a number. Other types are
    // rounded, and a text that is no number becomes 0. The last row passes the translated name,
    // which does not count as String: types are matched by their untranslated names.
    const Row rows[] = {
        {"String", "abc", "abc"},
        {"String", "1.23456", "1.23456"},
        {"SignalGo", "10000.5", "10000.5"},
        {"SignalGi", "x", "x"},
        {"Float", "12.3456", "12.35"},
        {"Float", "-0.004", "0"},
        {"Int", "100", "100"},
        {"Int", "abc", "0"},
        {"Float", "1.50", "1.5"},
        {"Float", "7.", "7"},
        {"字符串", "abc", "0"},
    };
    for (const Row& row : rows) {
        QString text = QString::fromUtf8(row.text);
        // Changes the text in place, hence a fresh copy for each row.
        ProgramDataModel::formatValueText(QString::fromUtf8(row.type), text);
        EXPECT_EQ(text, QString::fromUtf8(row.shown)) << row.type << " " << row.text;
    }
    EXPECT_EQ(model_->getValueTexts("String", QVariantList{QStringList{"abc"}}), QStringList({"[abc]"}));
    // The translator applies to the whole application, so it is taken out again before the next
    // test runs.
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
