/*
 * Pins how the model types the text of an operand and which code it returns for a reference.
 * Tables of texts run through getVarType, getBasePointName, checkVarReference and
 * checkVarReferenceAny, on variables that come from the DeclaredVarsTest fixture. In the reference
 * tables 50001 means accepted and other codes tell the reason for refusal. The last test lets the
 * order catalogue find points through the started model, then replaces the model singleton and
 * hands the new one to model_.
 */
#include <gtest/gtest.h>

#include "catalog/orders/ordermodel.h"
#include "declaredvars.h"

namespace {

using OperandTypingTest = DeclaredVarsTest;

// An empty type means the text could not be typed. allowMember decides whether the part after the
// point counts: P1.X_J1 is Float with it and Points, the type of P1, without it. allowConst lets
// literals be typed; without it 12 has no type.
TEST_F(OperandTypingTest, OperandsAreTypedByVariablePointFunctionFieldAndConstant) {
    struct Row {
        const char* text;
        bool allowMember;
        bool allowConst;
        const char* type;
    };
    // OffsetC and OffsetJ take the type of their first argument, so nested calls unwrap down to P1
    // and OffsetC(A[1,2],...) is Int, not Points. Pallet is a Points although its arguments are
    // numbers. The first argument must be split at the right comma, not at the one inside an
    // index.
    const Row rows[] = {
        {"P1", false, false, "Points"},
        {"P2[2]", false, false, "Points"},
        {"Here", false, false, "Points"},
        {"OffsetC(P1,0,0,10,0,0,0)", false, false, "Points"},
        {"OffsetJ(OffsetC(P1,1,2,3,0,0,0),0,0,0,0,0,0)", false, false, "Points"},
        {"OffsetC(A[1,2],0,0,10,0,0,0)", false, false, "Int"},  // a comma inside the index stays
        {"OffsetC(P1.X_J1,0)", false, false, "Float"},          // the argument is typed with its fields
        {"OffsetC(P1", false, false, ""},                       // no argument: the whole text is a name
        {"Pallet(1,2)", false, false, "Points"},
        {"P1.X_J1", true, false, "Float"},
        {"P1.Cf1", true, false, "Int"},
        {"P1.Nope", true, false, ""},
        {"P1.x_j1", true, false, ""},  // member names match with case
        {"S.VL", true, false, "Float"},
        {"Q.X_J1", true, false, ""},
        {"P1.X_J1", false, false, "Points"},
        {"12", false, true, "Int"},
        {"-12", false, true, "Int"},
        {"1.5", false, true, "Float"},
        {"2e3", false, true, "Float"},
        {"3000000000", false, true, "Float"},  // beyond the 32-bit Int
        {"\"abc\"", false, true, "String"},
        {"true", false, true, ""},
        {"1,5", false, true, ""},  // no other decimal mark than the point
        {"12", false, false, ""},
        {"1.5", false, false, ""},
        {"\"abc\"", false, false, ""},
        {"V100", false, false, ""},  // predefined names have no type until declared
        {"", true, true, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model_->getVarType(row.text, row.allowMember, row.allowConst), QString(row.type))
            << row.text << " member " << row.allowMember << " const " << row.allowConst;
    }
}

TEST_F(OperandTypingTest, BasePointNamesFollowTheFirstArgument) {
    struct Row {
        const char* text;
        bool keepIndex;
        const char* type;
        const char* baseName;
    };
    // The base name is the variable behind the offset calls: OffsetC(P1[2],...) gives P1, or P1[2]
    // when the index is kept. Pallet(1,2) is a point with no variable behind it, so its name is
    // empty. Q has no type, yet its text still comes back as the name.
    const Row rows[] = {
        {"OffsetC(P1[2],0,0,10,0,0,0)", false, "Points", "P1"},
        {"OffsetC(P1[2],0,0,10,0,0,0)", true, "Points", "P1[2]"},
        {"OffsetJ(OffsetC(P2[3],1,2,3,0,0,0),0,0,0,0,0,0)", true, "Points", "P2[3]"},
        {"Pallet(1,2)", true, "Points", ""},
        {"A[1,2]", false, "Int", "A"},
        {"Q", false, "", "Q"},
        {"P1.X_J1", false, "", "P1.X_J1"},  // fields are not split off
        {"", false, "", ""},
    };
    for (const Row& row : rows) {
        // The stale text shows that the output is written in the empty cases too, not merely left
        // alone.
        QString baseName = "stale";
        EXPECT_EQ(model_->getBasePointName(row.text, baseName, row.keepIndex), QString(row.type)) << row.text;
        EXPECT_EQ(baseName, QString(row.baseName)) << row.text;
    }
}

// One call of checkVarReference and its expected code. An empty wanted type asks for no particular
// type; isLValue marks a reference that is to be written to. The text is a QString because some
// rows build theirs at run time.
struct RefRow {
    QString text;
    const char* wanted;
    bool allowConst;
    bool isLValue;
    int code;
};

// Runs the whole table even after a mismatch. A failure is located in this helper, so the message
// carries the four inputs to identify the row.
void expectCodes(ProgramDataModel* model, const std::vector<RefRow>& rows) {
    for (const RefRow& row : rows) {
        EXPECT_EQ(model->checkVarReference(row.text, row.wanted, row.allowConst, row.isLValue), row.code)
            << row.text.toStdString() << " wanted " << row.wanted << " const " << row.allowConst << " lvalue "
            << row.isLValue;
    }
}

TEST_F(OperandTypingTest, ArrayReferencesAreCheckedAgainstTheirDimensions) {
    // B exists for the row A[B[1],2]: even an element of a declared array is refused as an index,
    // with 52015.
    declare("Float", "B", {"2", "0", "0"}, QVariantList{QStringList{"0"}, QStringList{"0"}});
    // A has 3 by 4 elements counted from 1, so A[3,4] is the last one and A[4,1], A[1,5] and
    // A[0,1] give 52012. The same code covers a wrong number of indices and a number too long for
    // an integer. A part that is neither a number nor a usable variable gives 52013, a sign or sum
    // 52016, a missing index 52058 and an unclosed bracket 52033.
    expectCodes(model_, {
                            {"A[2,4]", "Int", false, false, 50001},
                            {"A[3,4]", "", false, true, 50001},
                            {"A[2]", "Int", false, false, 52012},
                            {"A[2,4,1]", "Int", false, false, 52012},
                            {"A[2,]", "Int", false, false, 52013},  // an empty part is no number
                            {"A[0,1]", "Int", false, false, 52012},
                            {"A[4,1]", "Int", false, false, 52012},
                            {"A[1,5]", "Int", false, false, 52012},
                            {"A", "Int", false, false, 52058},
                            {"A[i,1]", "Int", false, false, 50001},
                            {"A[i,9]", "Int", false, false, 52012},  // a number part is still checked
                            {"A[f,1]", "Int", false, false, 52013},
                            {"A[j,1]", "Int", false, false, 52013},
                            {"A[1+1,2]", "Int", false, false, 52016},
                            {"A[-1,2]", "Int", false, false, 52016},
                            {"A[B[1],2]", "Int", false, false, 52015},
                            {"A[1,2", "Int", false, false, 52033},
                            {"P1", "Points", false, false, 50001},
                            {"P1[1]", "Points", false, false, 52012},
                            {"P2[3]", "Points", false, false, 50001},
                            {"P2[99999999999999999999]", "Points", false, false, 52012},
                            {"A[2,4]", "Float", false, false, 52006},  // declared, but not of that type
                        });
}

TEST_F(OperandTypingTest, UndeclaredTextsAreReservedNamesOrConstants) {
    // The quotes do not count towards the limit: 63 characters between them pass, 64 do not.
    const QString text63 = "\"" + QString(63, 'a') + "\"";
    const QString text64 = "\"" + QString(64, 'a') + "\"";
    // 21 Chinese characters are 63 bytes: the limit counts bytes, not characters.
    const QString wide21 = "\"" + QString(21, QChar(0x5b57)) + "\"";
    // 22 of these characters are 66 bytes in UTF-8, past the limit of 63.
    const QString wide22 = "\"" + QString(22, QChar(0x5b57)) + "\"";
    // Quoted strings pass for String even with constants not allowed, while the number 12 then
    // gives 52006. With constants allowed, 52025 marks one that does not fit the wanted type, such
    // as 1.5 for Int or True for Bool. Here may be read, even where Int is wanted, but not
    // written. Writing to the predefined V100 has its own code, 52056.
    expectCodes(model_, {
                            {"P1", "Int", false, false, 52006},      {"Q", "", false, false, 52006},
                            {"V100", "Speed", false, true, 52056},   {"V100", "", false, true, 52056},
                            {"V100", "Speed", false, false, 52006},  // predefined, yet not declared here
                            {"Here", "Int", false, false, 50001},    {"Here", "Int", false, true, 52006},
                            {text63, "String", false, false, 50001}, {text64, "String", false, false, 52006},
                            {wide21, "String", false, false, 50001}, {wide22, "String", true, false, 52006},
                            {text63, "String", true, true, 52025},  // never written to as a constant
                            {"abc", "String", true, false, 52006},   {"\"", "String", true, false, 52006},
                            {"12", "Int", false, false, 52006},      {"12", "Int", true, false, 50001},
                            {"-12", "Int", true, false, 50001},      {"1.5", "Int", true, false, 52025},
                            {"1.5", "Float", true, false, 50001},    {"1.5e2", "Float", true, false, 50001},
                            {"1.5.2", "Float", true, false, 52025},  {"true", "Bool", true, false, 50001},
                            {"True", "Bool", true, false, 52025},    {"12", "Speed", true, false, 52025},
                            {"anything", "", true, false, 50001},
                        });
}

TEST_F(OperandTypingTest, FieldReferencesNeedTheFieldAndItsElementType) {
    // The wanted type is compared with the field, not with the point: X_J1 passes as Float and
    // gives 52055 as Int, and an unknown field gives 52052. The part before the field follows the
    // array rules, so P2.Z_J3 lacks its index (52058) and P2[4].Z_J3 is out of range (52012).
    expectCodes(model_, {
                            {"P1.X_J1", "Float", false, false, 50001},
                            {"P1.X_J1", "", false, true, 50001},
                            {"P1.Cf1", "Int", false, false, 50001},  // "int16" holds "Int"
                            {"P1.Hand", "int", false, false, 50001},
                            {"P1.X_J1", "Int", false, false, 52055},
                            {"P1.Nope", "Float", false, false, 52052},
                            {"P2[2].Z_J3", "Float", false, false, 50001},
                            {"P2.Z_J3", "Float", false, false, 52058},
                            {"P2[4].Z_J3", "Float", false, false, 52012},
                            {"Here.X_J1", "Float", false, false, 50001},
                            {"Here.X_J1", "Float", false, true, 52006},
                            {"Q.X_J1", "Float", false, false, 52006},
                            {"V100.VL", "Float", false, true, 52056},
                            {"S.VL", "Float", false, false, 50001},
                        });
}

TEST_F(OperandTypingTest, AnyTypeOfAListWillDo) {
    struct Row {
        const char* text;
        QStringList types;
        bool allowConst;
        int code;
    };
    // P1 fails as Int and passes as Points, which is enough. An empty list accepts 1.5 even with
    // constants not allowed. If no type fits, the order of the list decides which code is
    // reported.
    const Row rows[] = {
        {"1.5", {"Int", "Float"}, true, 50001},
        {"1.5", {"Int"}, true, 52025},
        {"1.5", {}, false, 50001},
        {"P1", {"Int", "Points"}, false, 50001},
        {"Q", {"Int", "Bool"}, false, 52006},
        {"A", {"Points", "Int"}, false, 52058},  // the last type's code
    };
    for (const Row& row : rows) {
        EXPECT_EQ(model_->checkVarReferenceAny(row.text, row.types, row.allowConst, false), row.code)
            << row.text;
    }
}

TEST_F(OperandTypingTest, PredefinedNamesAreTold) {
    EXPECT_EQ(model_->getVarNameKind("", "V100"), 1);
    EXPECT_EQ(model_->getVarNameKind("Speed", "V100"), 1);
    // A given type narrows the search: V100 is predefined for Speed, not for Int, while an empty
    // type finds it too.
    EXPECT_EQ(model_->getVarNameKind("Int", "V100"), 0);
    EXPECT_EQ(model_->getVarNameKind("Bool", "true"), 1);
    EXPECT_EQ(model_->getVarNameKind("", "P1"), 0);
    // Here is accepted as a point to read from, yet it does not count as a predefined name.
    EXPECT_EQ(model_->getVarNameKind("", "Here"), 0);
}

TEST_F(OperandTypingTest, TheOrderCatalogueFindsPointsThroughTheStartedModel) {
    // The catalogue is a singleton of its own that asks the model about operands, so the model is
    // started before the first line is examined.
    model_->init();
    QString order;
    QString point;
    EXPECT_TRUE(OrderModel::getInstance()->isPointMoveLine("MoveL OffsetC(P2[2],0,0,10,0,0,0), V100, Zone0",
                                                           order, point, true));
    EXPECT_EQ(order, "MoveL");
    EXPECT_EQ(point, "P2[2]");
    // This is still a move line, so the call returns true; the point left from the call before,
    // P2[2], must be cleared.
    EXPECT_TRUE(OrderModel::getInstance()->isPointMoveLine("MoveJ A[1,2], V100", order, point, false));
    EXPECT_EQ(point, "");  // not a point
    // A model that is gone is no longer asked.
    delete ProgramDataModel::getInstance();
    // Follows the delete directly, so that the next getInstance() does not return the deleted
    // object.
    ProgramDataModel::resetInstance();
    EXPECT_EQ(OrderModel::getInstance()->operandTyping(), nullptr);
    // The fixture's pointer still refers to the deleted model and must be given a live one before
    // the test ends.
    model_ = ProgramDataModel::getInstance();
}

}  // namespace
