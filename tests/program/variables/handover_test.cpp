// The variables handed from their files to the program image and read back from it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "../image/fixture.h"
#include "program/image/programlayout.h"
#include "varfixture.h"

namespace {

using MurakRobot::Program;
using MurakRobot::VarHeader;
using programtest::hex;

// Parses a JSON literal of a test. A syntax error fails the running test and prints the text, but
// the helper still returns, then with an empty object. A literal whose top level is an array
// parses without error and gives an empty object too, so the literals here have to be objects.
QJsonObject json(const char* text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc.object();
}

// Gives a nested brace list the type decodeVarImage returns, which EXPECT_EQ could not deduce from
// bare braces. An inner list is one element of the variable, and each of its texts is one field.
std::vector<QStringList> rows(std::initializer_list<QStringList> list) {
    return std::vector<QStringList>(list);
}

// Base of the hand-over tests. They pass JSON objects to the model and then look at the record
// that arrived in image(), header and element bytes together, through stored().
class HandOverTest : public FreshModelFixture {
protected:
    // The stored record of the variable; fails the test when there is none.
    MurakRobot::VarRecord stored(int code, const QByteArray& name) {
        // The iterator below points into this local map, so the record has to leave the method by
        // value.
        const MurakRobot::VarMap records = image().getVarMap(code);
        const auto found = records.find(name);
        EXPECT_NE(found, records.end()) << name.constData();
        // EXPECT_NE records the failure but does not leave the method. Without this choice a
        // missing name would dereference the end iterator; a default record lets the caller run on
        // and report its own mismatches.
        return found != records.end() ? found->second : MurakRobot::VarRecord();
    }
};

// Checks how the header is derived from the JSON. recordSize is 56 bytes plus the element bytes:
// two Ints give 56 + 2 * 4 = 64, three Points 56 + 3 * 60 = 236. The element count follows the
// rows of Value and not Dim, so Dim 3, 4 with a single row still counts 1.
TEST_F(HandOverTest, HeadersAsTheHandOverFillsThem) {
    struct Case {
        const char* what;
        int code;
        const char* object;
        // dimCount counts the non-zero dimensions up to the first zero: 3, 4, 0 gives 2, whereas
        // 0, 4, 0 gives 0 although dim[1] still holds the 4. A Dim with fewer than three texts is
        // filled up with zeros.
        int count, elementSize, recordSize, attribute, dimCount;
        std::array<int, 3> dims;
    };
    // Three rows of eighteen texts. A row becomes one element of 60 bytes, and the first text
    // differs from row to row.
    const char* threePoints =
        R"({"Attribute":["1"],"Dim":["3","0","0"],"Value":[
            ["0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0"],
            ["1","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0"],
            ["2","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0"]]})";
    // clang-format off
    const Case cases[] = {
        {"Int of two elements", 0,
         R"({"Attribute":["1"],"Dim":["0","0","0"],"Value":[["5"],["6"]]})", 2, 4, 64, 1, 0, {{0, 0, 0}}},
        {"three Points", 7, threePoints, 3, 60, 236, 1, 1, {{3, 0, 0}}},
        {"two dimensions", 0,
         R"({"Attribute":["0"],"Dim":["3","4","0"],"Value":[["1"]]})", 1, 4, 60, 0, 2, {{3, 4, 0}}},
        {"no leading dimension", 0,
         R"({"Attribute":["2"],"Dim":["0","4","0"],"Value":[["1"]]})", 1, 4, 60, 2, 0, {{0, 4, 0}}},
        {"JSON numbers read as 0 and empty texts", 0,
         R"({"Attribute":[7],"Dim":[3,4,0],"Value":[[5]]})", 1, 4, 60, 0, 0, {{0, 0, 0}}},
        {"a short Dim", 1, R"({"Dim":["2"],"Value":[["1"],["2"]]})", 2, 4, 64, 0, 1, {{2, 0, 0}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // All cases fail on the same assertion lines, so the trace is what tells which case it
        // was.
        SCOPED_TRACE(c.what);
        // The expected result here is 0, while SaveVarType is expected to answer 50001; the two
        // calls do not share one success code.
        EXPECT_EQ(model_->SetOneVarInfo(json(c.object), "v", c.code), 0);
        const MurakRobot::VarRecord record = stored(c.code, "v");
        const VarHeader& h = record.header;
        EXPECT_EQ(h.name, QByteArray("v"));
        EXPECT_EQ(h.typeCode, c.code);
        EXPECT_EQ(h.elementCount, c.count);
        EXPECT_EQ(h.elementSize, c.elementSize);
        EXPECT_EQ(h.recordSize, c.recordSize);
        // Compares the size claimed by the header with the size of the record itself, so a header
        // that miscounts is caught even where the table's number agrees with it.
        EXPECT_EQ(record.size(), c.recordSize) << "the header counts the bytes stored";
        EXPECT_EQ(h.attribute, c.attribute);
        EXPECT_EQ(h.dimCount, c.dimCount);
        EXPECT_EQ(h.dim[0], c.dims[0]);
        EXPECT_EQ(h.dim[1], c.dims[1]);
        EXPECT_EQ(h.dim[2], c.dims[2]);
        // The cases share the name v, and several Int cases have the same size of 60 bytes. A
        // stored Int of unchanged size keeps its old value, so without clearing, one case could
        // see what another left behind.
        image().clearVarType(c.code);
    }
    // The bytes themselves: each Int takes four bytes with the lowest first, so 5 is 05000000 and
    // 6 follows directly, without padding.
    model_->SetOneVarInfo(json(R"({"Attribute":["1"],"Dim":["0","0","0"],"Value":[["5"],["6"]]})"), "n", 0);
    EXPECT_EQ(stored(0, "n").image, hex("05000000 06000000"));
}

// Objects the model cannot turn into a record must leave the image empty and name their reason in
// the log. The log texts are matched literally, so rewording a message in the model breaks this
// test.
TEST_F(HandOverTest, AnObjectWithoutAValueArrayStoresNothing) {
    programtest::LogCapture log;
    // Value is a plain text here and not an array; the message to expect speaks of DimNum all the
    // same.
    model_->SetOneVarInfo(json(R"({"Attribute":["1"],"Dim":["0","0","0"],"Value":"5"})"), "a", 0);
    EXPECT_TRUE(log.contains("[ProgramDataModel::SetOneVarInfo] DimNum is not array"));
    // This object lacks Value as well, yet the message looked for is the one about the empty
    // Attribute. Compare the first case of the next tests, where an object with no Attribute key
    // at all is stored.
    model_->SetOneVarInfo(json(R"({"Attribute":[],"Dim":["0","0","0"]})"), "b", 0);
    EXPECT_TRUE(log.contains("[ProgramDataModel::SetOneVarInfo] Attribute is empty"));
    EXPECT_TRUE(image().getVarMap(0).empty());

    // One object among the members of a type is no variable: the others are stored.
    EXPECT_EQ(model_->SaveVarType(json(R"({"c":{"Value":[["1"]]},"d":3})"), 0), 50001);
    EXPECT_TRUE(log.contains("[ProgramDataModel::SaveVarType] not found name:d"));
    EXPECT_EQ(image().getVarMap(0).size(), 1u);
}

// A text that does not parse must not shift the elements behind it, since an element is found by
// its position. So abc becomes four zero bytes, and 2 stays the third element.
TEST_F(HandOverTest, ARefusedElementKeepsItsPlaceAsZeros) {
    model_->SetOneVarInfo(json(R"({"Value":[["1.5"],["abc"],["2"]]})"), "f", 1);
    const MurakRobot::VarRecord record = stored(1, "f");
    // Floats lie lowest byte first: 1.5 is 0x3FC00000 and so 0000c03f, 2 is 0x40000000 and so
    // 00000040.
    EXPECT_EQ(record.image, hex("0000c03f 00000000 00000040"));
    // The refused element still counts: 56 + 3 * 4 = 68.
    EXPECT_EQ(record.header.recordSize, 68);
    EXPECT_EQ(record.header.elementSize, 4);
    EXPECT_EQ(model_->decodeVarImage(record.header, record.image), rows({{"1.5"}, {"0"}, {"2"}}));
}

// Handing over the same variable twice does not simply overwrite it. For an Int the size decides:
// equal size keeps the stored bytes, a different size takes the new ones.
TEST_F(HandOverTest, StoredLiveValuesStayWhileTheirSizeHolds) {
    model_->SetOneVarInfo(json(R"({"Value":[["5"]]})"), "n", 0);
    // Same name and again one element of 4 bytes, so the 7 is dropped and the 5 stays.
    model_->SetOneVarInfo(json(R"({"Value":[["7"]]})"), "n", 0);
    EXPECT_EQ(stored(0, "n").image, hex("05000000")) << "the controller's value is kept";
    // Two elements need 8 bytes instead of 4, so the stored value no longer fits and both new
    // values are taken.
    model_->SetOneVarInfo(json(R"({"Value":[["7"],["8"]]})"), "n", 0);
    EXPECT_EQ(stored(0, "n").image, hex("07000000 08000000")) << "a new size replaces it";

    // Code 4 is the Speed type, with seven fields to a row. Both rows have the same size, and
    // still the second replaces the first, which shows that the size rule above does not cover
    // this type.
    model_->SetOneVarInfo(json(R"({"Value":[["0","1","10","30","30","30","30"]]})"), "v", 4);
    model_->SetOneVarInfo(json(R"({"Value":[["5","1","10","30","30","30","30"]]})"), "v", 4);
    EXPECT_EQ(model_->decodeVarImage(stored(4, "v").header, stored(4, "v").image),
              rows({{"5", "1", "10", "30", "30", "30", "30"}}))
        << "records of other types are always replaced";
}

// Round trip per type: texts go through SetOneVarInfo into bytes and must come back as the same
// texts. The values are therefore written just as the decoder prints them, 1.5 and not 1.50;
// another spelling of the same number would fail.
TEST_F(HandOverTest, EveryNamedTypeComesBackAsItsTexts) {
    struct Case {
        const char* type;
        std::vector<QStringList> value;
    };
    const Case cases[] = {
        {"Int", {{"5"}, {"-3"}}},
        {"Float", {{"1.5"}, {"-0.25"}}},
        {"Bool", {{"1"}, {"0"}}},
        {"Speed", {{"5", "1", "10", "30", "30", "30", "30"}}},
        {"Zone", {{"10", "0.5", "-10"}}},
        {"Tool", {{"3"}}},
        {"Points",
         {{"1.5", "2", "3", "4", "5", "6", "-1", "0", "1", "2", "3", "4", "5", "10", "20", "30", "40", "50"},
          {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-0.5"}}},
        {"DO", {{"1", "lamp", "3"}}},
        {"DI", {{"1", "X6", "1", "0"}}},
        {"Arch", {{"0", "10", "10"}}},
        {"TPDI", {{"0", QString::fromUtf8("\xE5\x90\xAF\xE5\x8A\xA8")}}},
        {"User", {{"2"}}},
        {"Seamdata", {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0.5"}}},
        {"Welddata", {{"1", "2", "3", "2"}}},
        {"Weavedata", {{"1", "0", "10", "4", "0", "1", "1", "1", "0"}}},
        {"String", {{QString::fromUtf8("hello \xE4\xB8\x96")}}},
        {"ProcessOut", {{"2", "100", "50.5", "1500", "1", "0"}}},
        {"SignalGo", {{"10000", "10001", "0", "0", "0", "0", "0", "0"}}},
        {"SignalGi", {{"20000", "20001", "20002", "0", "0", "0", "0", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The rows are kept as a list of string lists, because the same object serves twice: as
        // the source of the JSON Value and as the value expected from makeVarInfo.
        QVariantList value;
        for (const QStringList& fields : c.value) {
            value << QVariant(fields);
        }
        QJsonObject var;
        var.insert("Attribute", QJsonArray{"1"});
        // One element is written as a plain variable with Dim 0, several as a one-dimensional
        // array: the two Ints get 2, 0, 0 and the single Speed 0, 0, 0.
        var.insert("Dim", QJsonArray{QString::number(c.value.size() > 1 ? c.value.size() : 0), "0", "0"});
        var.insert("Value", QJsonValue::fromVariant(value));
        // The code is looked up by the type's name, so the table above needs no numbers and also
        // exercises that lookup.
        const int code = model_->varTypeEntry(c.type).code;
        model_->SetOneVarInfo(var, "v", code);
        const MurakRobot::VarRecord record = stored(code, "v");
        EXPECT_EQ(model_->decodeVarImage(record.header, record.image), c.value);
        // makeVarInfo has to undo the hand-over completely: attribute as a number, dimensions as
        // three texts again, and the value as rows.
        const VarInfo info = model_->makeVarInfo(c.type, record.header, record.image);
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(info.name, "v");
        EXPECT_EQ(info.attribute, 1);
        EXPECT_EQ(info.dims,
                  QStringList({QString::number(c.value.size() > 1 ? c.value.size() : 0), "0", "0"}));
        EXPECT_EQ(info.value.toList(), value);
    }
}

// Feeds hand-made headers and bytes straight into the static decodeVarImage, without storing
// anything. This reaches combinations the hand-over would not produce, such as an image shorter
// than its header claims or an element size of 0.
TEST_F(HandOverTest, DecodeTable) {
    // Sets the fields that the cases vary; dimensions and recordSize keep their defaults, and the
    // expected rows do not depend on them.
    auto header = [](int code, int elementSize, int count) {
        VarHeader h;
        h.name = "v";
        h.typeCode = static_cast<uint16_t>(code);
        h.elementSize = static_cast<uint16_t>(elementSize);
        h.elementCount = static_cast<uint16_t>(count);
        return h;
    };
    QByteArray points(60, '\0');
    // Bytes 30 and 31 hold the tenth field. Both at 0xff give the 16-bit value 0xFFFF, which must
    // be read as signed, hence the -1 at index 9 of zeros18.
    points[30] = '\xff';
    points[31] = '\xff';
    // Every byte is filled with 0x55 so that a decoder reading more than the number would show it.
    // The number is the 16-bit word at byte 24: 07 00 gives 7.
    QByteArray tool(28, '\x55');
    tool[24] = 7;
    tool[25] = 0;
    // Fills the remark of a DO completely, with no closing zero. The element is 2 + 20 + 2 = 24
    // bytes, and the decoder has to stop after 20 instead of running into the last word.
    const QByteArray remark(20, 'r');
    struct Case {
        const char* what;
        VarHeader header;
        QByteArray image;
        std::vector<QStringList> expected;
    };
    const QStringList zeros18 = {"0",  "0", "0", "0", "0", "0", "0", "0", "0",
                                 "-1", "0", "0", "0", "0", "0", "0", "0", "0"};
    // The number of rows is bounded twice, by the header's count and by the whole elements the
    // image holds. Five bytes at element size 2 give two rows although the header says 9, and the
    // odd byte is dropped. Two Ints under a count of 1 give one row. Where bytes contain a zero
    // inside, QByteArray needs the explicit length, as it would otherwise end there.
    const Case cases[] = {
        {"Points Hand 0xFFFF", header(7, 60, 1), points, rows({zeros18})},
        {"Floats in the general format", header(1, 4, 3), hex("38b49649 0000c842 0000003f"),
         rows({{"1.23457e+06"}, {"100"}, {"0.5"}})},
        {"Bool words read as signed", header(2, 2, 2), hex("ffff 0100"), rows({{"-1"}, {"1"}})},
        {"Int no more than the image holds", header(0, 4, 3), hex("01000000 02000000"), rows({{"1"}, {"2"}})},
        {"Int no more than the header counts", header(0, 4, 1), hex("01000000 02000000"), rows({{"1"}})},
        {"DO remark of 20 bytes without a zero", header(11, 24, 1), hex("0100") + remark + hex("ffff"),
         rows({{"1", QString(remark), "-1"}})},
        {"Tool only its number", header(6, 28, 1), tool, rows({{"7"}})},
        {"String up to its first zero", header(19, 64, 1), QByteArray("ab\0cd", 5) + QByteArray(59, 'x'),
         rows({{"ab"}})},
        {"String with an invalid byte", header(19, 64, 1), QByteArray("a\xc3", 2) + QByteArray(62, '\0'),
         rows({{QString("a") + QChar(0xFFFD)}})},
        {"elements by the image length", header(15, 2, 9), hex("0100 0200 03"), rows({{"1"}, {"2"}})},
        {"a larger element size copies the record only", header(15, 4, 1), hex("0900 0800"), rows({{"9"}})},
        {"code 8 has no texts", header(8, 12, 1), QByteArray(12, '\1'), {}},
        {"code 10 has no texts", header(10, 8, 1), QByteArray(8, '\1'), {}},
        {"element size 0", header(0, 0, 1), hex("01000000"), {}},
        {"SignalGi unsigned", header(22, 32, 1), hex("ffffffff") + QByteArray(28, '\0'),
         rows({{"4294967295", "0", "0", "0", "0", "0", "0", "0"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ProgramDataModel::decodeVarImage(c.header, c.image), c.expected);
    }
}

// Index texts count from 1 and the last index runs fastest. In the 3 x 4 array, index 2, 3 is
// element (2 - 1) * 4 + (3 - 1) = 6.
TEST_F(HandOverTest, ArrayElementsReadBackAsTheFilesAddressThem) {
    // A 3 x 4 Int array whose element k holds k, in the files' order (the first index slowest).
    QVariantList value;
    // Value is a flat list of twelve rows; the shape 3 x 4 is told by Dim alone.
    for (int k = 0; k < 12; ++k) {
        value << QVariant(QStringList{QString::number(k)});
    }
    ASSERT_TRUE(model_->jsonFileInsertVariable("Int", "grid", 1, {"3", "4", "0"}, value, 0));
    ASSERT_TRUE(model_->jsonFileInsertVariable("Int", "row", 1, {"3", "0", "0"},
                                               elements({{"10"}, {"11"}, {"12"}}), 0));
    // Inserting a variable fills the file and the model's tables; this step brings the whole Int
    // type of the file into the image, from which the records are read below.
    EXPECT_EQ(model_->SaveVarType(QJsonObject::fromVariantMap(model_->getJsonValue({"Int"}, 0).toMap()), 0),
              50001);

    EXPECT_EQ(model_->getVarRecord("grid", {"2", "3", "0"}, "Int"), rows({{"6"}}));
    // The brackets in the name do not choose the element: 2, 3 would give 6, but the index texts
    // passed along give (3 - 1) * 4 + (4 - 1) = 11.
    EXPECT_EQ(model_->getVarRecord("grid[2,3]", {"3", "4", "1"}, "Int"), rows({{"11"}}));
    EXPECT_EQ(model_->getVarRecord("grid", {"1", "1", "0"}, "Int"), rows({{"0"}}));
    // A one-dimensional array uses the first index and tolerates 1 in the unused places, just as
    // it does 0 above.
    EXPECT_EQ(model_->getVarRecord("row", {"2", "1", "1"}, "Int"), rows({{"11"}}));
    // No index texts at all means the whole array, whereas an incomplete set is refused in the
    // next check.
    EXPECT_EQ(model_->getVarRecord("row", {}, "Int"), rows({{"10"}, {"11"}, {"12"}}));
    EXPECT_TRUE(model_->getVarRecord("grid", {"2", "3"}, "Int").empty()) << "two index texts";
    EXPECT_TRUE(model_->getVarRecord("grid", {"4", "1", "0"}, "Int").empty()) << "past the first dimension";
    EXPECT_TRUE(model_->getVarRecord("grid", {"2", "0", "0"}, "Int").empty()) << "an index below 1";
    EXPECT_TRUE(model_->getVarRecord("grid", {}, "Float").empty()) << "not of the type";
    EXPECT_TRUE(model_->getVarRecord("ErrNo", {}, "Int").empty()) << "in the file but not in the tables";
}

class HandOverLinkedTest : public HandOverTest {
protected:
    void SetUp() override {
        HandOverTest::SetUp();
        ASSERT_TRUE(standIn_.start());
    }
    void TearDown() override {
        standIn_.stop();
        HandOverTest::TearDown();
    }
    // Seeds the stand-in with the image of the records and reads it back into the program image.
    void seed(const std::function<void(Program&)>& fill) {
        // The records are built in a Program of their own. Whatever image() holds afterwards has
        // therefore come over the link.
        Program source;
        fill(source);
        // The offsets have to be laid out before the image is built, because they place the
        // records in it.
        ASSERT_TRUE(source.RecaculateVarOffset());
        QByteArray bytes;
        source.buildVarImage(bytes);
        ASSERT_TRUE(standIn_->seedVariableImage(programtest::vectorOf(bytes)));
        ASSERT_EQ(image().loadFromPLC(), 50001);
    }

    programtest::LinkedStandIn standIn_;
};

// Rewrites the two data files from the image, with different rules. In file 0 a type the
// controller lacks is emptied; in file 1 it stays as it was.
TEST_F(HandOverLinkedTest, DataJsonIsRewrittenFromTheControllersRecords) {
    seed([](Program& source) {
        programtest::storeVariable(source, 0, "n1", {{"1"}, {"2"}});
        programtest::storeVariable(
            source, 7, "P9",
            {{"1", "2", "3", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"}});
        programtest::storeVariable(source, 12, "X0", {{"1", "in0", "0", "0"}});
    });
    // Taken before any rewriting, to prove later that TPDI, for which nothing was seeded, is
    // unchanged.
    const QVariant ioBefore = model_->getJsonValue({"TPDI"}, 1);
    ASSERT_EQ(model_->loadJsonData(0, image()), 50001);
    // An emptied type is stored as an empty text and not as an empty object, so readers of the
    // file must cope with both forms.
    EXPECT_EQ(model_->getJsonValue({"Float"}, 0), QVariant(QStringLiteral("")))
        << "a type the controller lacks";
    EXPECT_EQ(model_->getJsonValue({"Int"}, 0).toMap().keys(), QStringList({"n1"}));
    EXPECT_EQ(model_->getJsonValue({"Int", "n1"}, 0).toMap(),
              QVariantMap({{"Attribute", QVariantList{"1"}},
                           {"Dim", QVariantList{"0", "0", "0"}},
                           {"Value", QVariantList{QVariantList{"1"}, QVariantList{"2"}}}}));
    // Index 9 is the tenth field, the one non-zero value behind the coordinates in the seeded row.
    EXPECT_EQ(model_->getJsonValue({"Points", "P9", "Value"}, 0).toList().value(0).toList().value(9), "1");
    EXPECT_EQ(model_->getVarNames("Int", 0), QStringList({"n1"}));
    EXPECT_EQ(model_->getVarNames("Points", 0), QStringList({"P9"}));
    EXPECT_TRUE(model_->getVarNames("Float", 0).isEmpty());

    ASSERT_EQ(model_->loadJsonData(1, image()), 50001);
    EXPECT_EQ(model_->getJsonValue({"DI"}, 1).toMap().keys(), QStringList({"X0"}));
    EXPECT_EQ(model_->getJsonValue({"DI", "X0", "Value"}, 1).toList(),
              QVariantList({QVariantList{"1", "in0", "0", "0"}}));
    EXPECT_EQ(model_->getJsonValue({"TPDI"}, 1), ioBefore) << "an I/O type the controller lacks is untouched";
    EXPECT_EQ(model_->getJsonValue({"DO"}, 1).toMap().size(), 16) << "no DO record: the file keeps its own";
    // Reads the file from disk, not the model's copy, so a rewrite that stayed in memory would
    // fail here.
    const QByteArray saved = readFile(ioDataJson());
    EXPECT_TRUE(saved.contains("in0")) << "saved at once";
}

// Covers reading a single variable straight from the controller and letting the I/O entries of the
// model follow it.
TEST_F(HandOverLinkedTest, OneVariableIsReadLiveFromTheController) {
    ASSERT_EQ(image().loadFromPLC(), 50001);  // the stand-in's own X and Y records
    // Set after the image was loaded, so the 1 expected below can come only from a fresh read and
    // not from the loaded image.
    ASSERT_TRUE(standIn_->setSignalValue(sim::SignalKind::X, "X3", 1));
    const VarInfo info = model_->getPlcVarInfo("X3", "DI");
    EXPECT_EQ(info.name, "X3");
    EXPECT_EQ(info.type, "DI");
    ASSERT_EQ(info.value.toList().size(), 1);
    EXPECT_EQ(info.value.toList().first().toStringList().value(0), "1");
    EXPECT_TRUE(model_->getPlcVarInfo("X99", "DI").name.isEmpty()) << "not in the image";

    // The DI and DO entries of the model follow the controller; names it does not hold stay out.
    ASSERT_TRUE(
        model_->jsonFileInsertVariable("DI", "X3", 1, {"0", "0", "0"}, elements({{"0", "X3", "0", "0"}}), 1));
    ASSERT_TRUE(
        model_->jsonFileInsertVariable("DO", "Y2", 1, {"0", "0", "0"}, elements({{"0", "Y2", "0"}}), 1));
    // The entries for X3 and Y2 were inserted with value 0 while the signals stand at 1. The two
    // values differ on purpose, so the update below is visible.
    ASSERT_TRUE(standIn_->setSignalValue(sim::SignalKind::Y, "Y2", 1));
    EXPECT_EQ(model_->getPlcVarInfo("X3", "").type, "DI") << "the type of the name";
    model_->updateIOVarInfos();
    EXPECT_EQ(model_->getVarInitValue("X3", "DI").toList().value(0).toStringList().value(0), "1");
    EXPECT_EQ(model_->getVarInitValue("Y2", "DO").toList().value(0).toStringList().value(0), "1");
    // X4 was never inserted into the model, and the update adds no entry for it.
    EXPECT_FALSE(model_->getVarInitValue("X4", "DI").isValid());
    // X3 is still in the image, but a live read has no fallback to it: without an answer the
    // result is an empty VarInfo.
    standIn_->stop();
    EXPECT_TRUE(model_->getPlcVarInfo("X3", "DI").name.isEmpty()) << "the controller does not answer";
}

}  // namespace
