// The variable record the editor parts pass: the declaration's five items in and out.
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include "pages/programdata/programdatavarbasewidget.h"

namespace {

// Checks that a ProgramDataVarRecord takes type, name, attribute, dimension count and three sizes
// from one list and gives an equal list back. Values are kept beside the declaration and must
// survive it. A declaration of another shape is refused as a whole.
TEST(VarRecord, DeclarationRoundTripsAndKeepsTheValues) {
    ProgramDataVarRecord record;
    EXPECT_EQ(record.dims, QStringList({"0", "0", "0"})) << "not an array at start";
    // Set before the declaration is taken, so the later check shows that setDeclaration leaves
    // values alone.
    record.values = {QStringList{"7"}};
    const QVariantList declaration{"Points", "p1", 1, 2, QStringList{"2", "3", "0"}};
    ASSERT_TRUE(record.setDeclaration(declaration));
    EXPECT_EQ(record.type, "Points");
    EXPECT_EQ(record.name, "p1");
    EXPECT_EQ(record.attribute, 1);
    EXPECT_EQ(record.dimCount, 2);
    EXPECT_EQ(record.dims, QStringList({"2", "3", "0"}));
    EXPECT_EQ(record.values, QList<QVariant>{QStringList{"7"}});
    EXPECT_EQ(record.declaration(), declaration);
}

TEST(VarRecord, ADeclarationOfAnotherShapeLeavesTheRecord) {
    // The cases break the shape in different places: the container, the item count, the length of
    // the size list, then the dimension count, which 4 exceeds and "x" cannot convert to.
    const struct {
        const char* name;
        QVariant declaration;
    } cases[] = {
        {"no list", QVariant("Int")},
        {"four items", QVariantList{"Int", "n", 1, 0}},
        {"two sizes", QVariantList{"Int", "n", 1, 1, QStringList{"2", "0"}}},
        {"count above three", QVariantList{"Int", "n", 1, 4, QStringList{"2", "2", "2"}}},
        {"count no number", QVariantList{"Int", "n", 1, "x", QStringList{"0", "0", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramDataVarRecord record;
        // A name set beforehand reveals a partial write.
        record.name = "kept";
        EXPECT_FALSE(record.setDeclaration(c.declaration));
        EXPECT_EQ(record.name, "kept");
        EXPECT_EQ(record.dimCount, 0);
    }
}

}  // namespace
