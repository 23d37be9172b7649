/*
 * Exercises the order catalogue: kinds of words, groups, parameter labels, favourites,
 * translation, and the reading of program lines. Most tests use a fixture that gives each one its
 * own configuration file, loads it into GlobalConfig and rebuilds the model. The favourites pass
 * through that configuration, so the tests look at the model, its signal and the saved file
 * together. The model is reached through getInstance and shared between tests, so a test that
 * installs a translator or an operand typing has to undo that before it ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/core/globalconfig.h"
#include "catalog/orders/operandtyping.h"
#include "catalog/orders/ordermodel.h"
#include "fixture.h"

namespace {

// Every catalogue word with its kind: the grouped orders, the words without a group, and the
// closing and clause words, which only count when asked for.
struct KindRow {
    const char* word;
    // Result of orderType when closing and clause words are not asked for; 0 stands for no order
    // word.
    OrderType kind;
    // Result when they are asked for. It differs from kind only for those words: "Endif" gives 0
    // without them and 1000 with them.
    OrderType withEnds;
};
// The socket words and "Func" have a kind although no group lists them, so this table is longer
// than allOrders.
const KindRow kKinds[] = {
    {"MoveJ", 10, 10},
    {"MoveL", 11, 11},
    {"MoveC", 12, 12},
    {"Jump", 13, 13},
    {"JumpL", 14, 14},
    {"JumpJ", 15, 15},
    {"ArcLStart", 80, 80},
    {"ArcL", 81, 81},
    {"ArcLEnd", 82, 82},
    {"ArcCStart", 83, 83},
    {"ArcC", 84, 84},
    {"ArcCEnd", 85, 85},
    {"If", 1, 1},
    {"For", 3, 3},
    {"While", 2, 2},
    {"Label", 4, 4},
    {"Goto", 5, 5},
    {"Call", 7, 7},
    {"SetDO", 35, 35},
    {"SetGOut", 36, 36},
    {"=", 50, 50},
    {"GetValue", 51, 51},
    {"SetValue", 52, 52},
    {"GetCurCPos", 53, 53},
    {"GetCurJPos", 54, 54},
    {"WaitTime", 40, 40},
    {"WaitCondition", 41, 41},
    {"//", 60, 60},
    {"AskQuestion", 61, 61},
    {"Print", 62, 62},
    {"Error", 63, 63},
    {"Velset", 64, 64},
    {"SetPallet", 30, 30},
    {"SetExtSys", 90, 90},
    {"ClockStart", 70, 70},
    {"ClockStop", 71, 71},
    {"ClockReset", 72, 72},
    {"Retry", 201, 201},
    {"TryNext", 202, 202},
    {"SOpenServer", 20, 20},
    {"SOpenClient", 21, 21},
    {"SClose", 22, 22},
    {"SSend", 23, 23},
    {"SRcv", 24, 24},
    {"Func", 200, 200},
    {"Endif", 0, 1000},
    {"Endfunc", 0, 1001},
    {"Endwhile", 0, 1002},
    {"Endfor", 0, 1003},
    {"Elseif", 0, 1100},
    {"Else", 0, 1101},
    {"Errorfunc", 0, 1102},
    // Case counts, and words that are no order words.
    {"endif", 0, 0},
    {"movej", 0, 0},
    {"MOVEJ", 0, 0},
    {"func", 0, 0},
    {"Then", 0, 0},
    {"", 0, 0},
    {"MoveJ ", 0, 0},
    {"Endfunction", 0, 0},
};

// Gives each test a configuration of its own in a temporary folder, so that saving favourites
// never reaches another test. The steps in SetUp build on each other: folder, file, loaded
// configuration, then the model.
class OrderModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Drops whatever configuration an earlier test left loaded.
        GlobalConfig::destroyInstance();
        // The embedded default configuration, as a file of this test.
        QFile::copy(":/config/config.json", configPath());
        // A file copied out of the Qt resources is read-only, and saving the favourites would fail
        // without this.
        QFile::setPermissions(configPath(), QFile::ReadOwner | QFile::WriteOwner);
        GlobalConfig::getInstance()->load(configPath());
        model_ = OrderModel::getInstance();
        model_->buildOrders();
    }
    // Runs before dir_ is destroyed, so the configuration object is gone by the time its file is
    // deleted.
    void TearDown() override { GlobalConfig::destroyInstance(); }

    QString configPath() const { return dir_.path() + "/config.json"; }
    // Reads the file and not the loaded configuration, which proves that a change was really
    // saved. A missing level in the JSON ends as an empty array.
    QJsonArray savedFavourites() const {
        QFile file(configPath());
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value("code")
            .toObject()
            .value("collectionOrder")
            .toArray();
    }

    // Removes the folder and the files in it when the fixture is destroyed.
    QTemporaryDir dir_;
    OrderModel* model_ = nullptr;
};

TEST(OrderModel, OrderTypes) {
    for (const KindRow& row : kKinds) {
        EXPECT_EQ(OrderModel::orderType(row.word, false), row.kind) << row.word;
        EXPECT_EQ(OrderModel::orderType(row.word, true), row.withEnds) << row.word;
    }
    // Every grouped order is in the table above.
    for (const QString& name : OrderModel::getInstance()->allOrders()) {
        EXPECT_NE(OrderModel::orderType(name, false), 0) << name.toStdString();
    }
}

// Uses no fixture: the words must be there without a configuration being loaded or buildOrders
// being called here.
TEST(OrderModel, AllWords) {
    const QStringList words = OrderModel::getInstance()->allWords();
    // 39 orders of the groups, 10 middle words, 4 end words and "Func".
    ASSERT_EQ(words.size(), 39 + 10 + 4 + 1);
    EXPECT_EQ(words.first(), QStringLiteral("MoveJ"));
    // The 39 grouped orders come first, so index 38 is the last order of the last group.
    EXPECT_EQ(words[38], QStringLiteral("TryNext"));
    EXPECT_EQ(words.last(), QStringLiteral("Func"));
    // Having a kind is not enough to be listed: orderType gives 20 for this word.
    EXPECT_FALSE(words.contains(QStringLiteral("SOpenServer")));
    EXPECT_TRUE(words.contains(QStringLiteral("Errorfunc")));
}

TEST_F(OrderModelTest, GroupsHoldTheOrdersInDisplayOrder) {
    const QVector<OrderGroup> groups = model_->orderGroups();
    // Later checks index the groups, titles and orders together, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(groups.size(), 11);
    const QStringList titles = {"MoveOrder",       "HeldOrder",  "ControlOrder",     "SignalOrder",
                                "OperationsOrder", "WaitOrder",  "SystemOrder",      "TrayOrder",
                                "extAxisOrder",    "ClockOrder", "ErrorProcessOrder"};
    const QList<QStringList> orders = {
        {"MoveJ", "MoveL", "MoveC", "Jump", "JumpL", "JumpJ"},
        {"ArcLStart", "ArcL", "ArcLEnd", "ArcCStart", "ArcC", "ArcCEnd"},
        {"If", "For", "While", "Label", "Goto", "Call"},
        {"SetDO", "SetGOut"},
        {"=", "GetValue", "SetValue", "GetCurCPos", "GetCurJPos"},
        {"WaitTime", "WaitCondition"},
        {"//", "AskQuestion", "Print", "Error", "Velset"},
        {"SetPallet"},
        {"SetExtSys"},
        {"ClockStart", "ClockStop", "ClockReset"},
        {"Retry", "TryNext"},
    };
    for (int g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].title, titles[g]) << g;
        EXPECT_EQ(groups[g].orders, orders[g]) << g;
    }
    // The sum of the group sizes: 6+6+6+2+5+2+5+1+1+3+2.
    EXPECT_EQ(model_->allOrders().size(), 39);
    EXPECT_EQ(model_->allWords(),
              model_->allOrders() + model_->midWords() + model_->endWords() + QStringList{"Func"});
}

TEST_F(OrderModelTest, ParameterLabelsPerOrder) {
    // The repeated last label is intended: labels are compared by position, and the motion orders
    // end with two of them.
    const QStringList motion = {"Points", "Speed", "Zone",     "Tool",       "Till",      "Sense",
                                "Find",   "User",  "Singular", "ProcessOut", "ProcessOut"};
    // The full list of the closing arc orders. The start orders take only the first six labels and
    // so lack "Weave"; the circular ones put "TargetMidPos" in front.
    const QStringList arcL = {"Points",         "Speed", "Zone", "Tool", "Start and end arc para",
                              "Main held para", "Weave"};
    struct Row {
        const char* order;
        QStringList labels;
    };
    const Row rows[] = {
        {"MoveL", motion},
        {"MoveC",
         {"TargetMidPos", "Points", "Speed", "Zone", "Tool", "Till", "Find", "User", "Singular", "ProcessOut",
          "ProcessOut"}},
        {"JumpJ",
         {"Points", "Speed", "Zone", "Tool", "Arch", "Till", "Sense", "Find", "User", "Singular",
          "ProcessOut", "ProcessOut"}},
        {"ArcLStart", arcL.mid(0, 6)},
        {"ArcLEnd", arcL},
        {"ArcCStart", QStringList{"TargetMidPos"} + arcL.mid(0, 6)},
        {"ArcCEnd", QStringList{"TargetMidPos"} + arcL},
        {"For", {"Loop", "InitValue", "EndValue", "Step"}},
        {"SetGOut", {"SignalOut", "Value"}},
        {"SetValue", {"RegisterType", "StarAddr", "DataType", "VarName"}},
        {"WaitCondition", {"waitCondition1", "waitLogic", "waitCondition2", "TimeMax"}},
        {"AskQuestion",
         {"IntVarName", "OutText", "FuncKey1", "FuncKey2", "FuncKey3", "FuncKey4", "FuncKey5", "TimeMax"}},
        {"SetPallet",
         {"TrayNumber", "PointNumber1", "PointNumber2", "PointNumber3", "SubzoneNumber1", "SubzoneNumber2",
          "PointNumber4"}},
        {"ClockStop", {"ClockNumber", "Var"}},
        {"Retry", {}},
        {"NoSuchOrder", {}},
        {"movej", {}},
    };
    // An empty list does not tell an order without parameters, such as "Retry", from an unknown
    // name or one in the wrong case.
    for (const Row& row : rows) {
        EXPECT_EQ(model_->orderParameters(row.order), row.labels) << row.order;
    }
}

TEST_F(OrderModelTest, NamesByPlaceAndPlacesByName) {
    struct Row {
        int group;
        int position;
        const char* name;
    };
    // Group -1 addresses the favourites. The default list has eight, so position 3 is "If", 7 is
    // "//" and 8 is past the end. Groups 0 to 10 are the displayed ones; a place outside them
    // gives an empty name.
    for (const Row& row : {Row{2, 0, "If"}, Row{0, 5, "JumpJ"}, Row{10, 1, "TryNext"}, Row{11, 0, ""},
                           Row{0, 6, ""}, Row{-2, 0, ""}, Row{3, -1, ""}, Row{-1, 3, "If"}, Row{-1, 7, "//"},
                           Row{-1, 8, ""}, Row{-1, -1, ""}}) {
        EXPECT_EQ(model_->orderName(row.group, row.position), QString(row.name))
            << row.group << "," << row.position;
    }
    // Values that are no valid place, so the found place must have been written by the call.
    int group = -7;
    int position = -7;
    EXPECT_TRUE(model_->findOrder("Goto", group, position));
    EXPECT_EQ(group, 2);
    EXPECT_EQ(position, 4);
    EXPECT_FALSE(model_->findOrder("goto", group, position));
    EXPECT_FALSE(model_->findOrder("", group, position));
    // The two misses left the place of "Goto" standing, so callers must go by the return value and
    // not by the numbers.
    EXPECT_EQ(group, 2);

    EXPECT_TRUE(model_->isMidPointOrder("MoveC"));
    EXPECT_TRUE(model_->isMidPointOrder("ArcCEnd"));
    EXPECT_FALSE(model_->isMidPointOrder("ArcL"));
    EXPECT_TRUE(model_->isBlockOrder("While"));
    // Only the opening word counts as a block order, not the word that closes it.
    EXPECT_FALSE(model_->isBlockOrder("Endwhile"));
    EXPECT_FALSE(model_->isBlockOrder("Label"));

    EXPECT_TRUE(OrderModel::equalsAny("Do", model_->whileWords()));
    EXPECT_FALSE(OrderModel::equalsAny("do", model_->whileWords()));
    // The match is on the end of the text, so an operand may stand before the operator.
    EXPECT_TRUE(OrderModel::endsWithAny("a<=", model_->compareOperators()));
    EXPECT_TRUE(OrderModel::startsWithAny("Endfor x", model_->endWords()));
    // With an empty list nothing matches.
    EXPECT_FALSE(OrderModel::startsWithAny("x", {}));
    EXPECT_FALSE(OrderModel::endsWithAny("x", {}));
}

TEST_F(OrderModelTest, DefaultFavouritesLeaveOutMotionAndWeldingWhenAsked) {
    // The three motion orders at the head of the full list below drop out; the rest keep their
    // order.
    EXPECT_EQ(model_->collectionOrders(false), QStringList({"If", "SetDO", "=", "WaitTime", "//"}));
    EXPECT_EQ(model_->collectionOrders(true),
              QStringList({"MoveJ", "MoveL", "Jump", "If", "SetDO", "=", "WaitTime", "//"}));
    // Favourites are asked for by group and position here: place (0, 3) is "Jump" and (0, 2) is
    // "MoveC".
    EXPECT_TRUE(model_->isCollected(0, 3));
    EXPECT_FALSE(model_->isCollected(0, 2));
    EXPECT_TRUE(model_->isCollectionOrder("Jump"));
    EXPECT_FALSE(model_->isCollectionOrder("MoveC"));
    EXPECT_FALSE(model_->isCollectionOrder(""));
    EXPECT_FALSE(model_->isCollectionOrder("NoSuchOrder"));
}

TEST_F(OrderModelTest, FavouritesRoundTripThroughTheConfiguration) {
    QSignalSpy spy(model_, &OrderModel::senderCollectionOrder);
    EXPECT_TRUE(model_->changeCollectionOrder(2, 1, true));
    // Adding the same order again succeeds but must not create a second entry.
    EXPECT_TRUE(model_->changeCollectionOrder(2, 1, true));
    // A favourite is saved as group * 100 + position, so group 2, position 1 becomes 201. New
    // entries go to the front, which is why "For" is at position 0 of the favourites below.
    EXPECT_EQ(savedFavourites(), QJsonArray({201, 0, 1, 3, 200, 300, 400, 500, 600}));
    EXPECT_EQ(model_->orderName(-1, 0), QStringLiteral("For"));
    EXPECT_TRUE(model_->changeCollectionOrder(2, 1, false));
    EXPECT_TRUE(model_->changeCollectionOrder(0, 0, false));
    // Removing 201 and 0 takes out "For" and "MoveJ" and leaves the order of the others as it was.
    EXPECT_EQ(savedFavourites(), QJsonArray({1, 3, 200, 300, 400, 500, 600}));
    // Four calls, four signals: the repeated add is announced too. The arguments are the order's
    // name and whether it was added.
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("For"));
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    EXPECT_FALSE(spy.at(3).at(1).toBool());

    // A negative group or position is refused before anything is sent. Group -1 can be read as the
    // favourites but not changed through this call.
    EXPECT_FALSE(model_->changeCollectionOrder(-1, 0, true));
    EXPECT_FALSE(model_->changeCollectionOrder(0, -1, true));
    EXPECT_EQ(spy.count(), 4);

    // A failed save is reported after the change went out; memory keeps the change.
    GlobalConfig::getInstance()->load(dir_.path() + "/missing/config.json");
    EXPECT_FALSE(model_->changeCollectionOrder(5, 1, true));
    EXPECT_EQ(spy.count(), 5);
    EXPECT_EQ(spy.at(4).at(0).toString(), QStringLiteral("WaitCondition"));
    EXPECT_EQ(model_->collectionOrders(true), QStringList({"WaitCondition"}));
}

TEST_F(OrderModelTest, AFavouritesValueThatIsNoListReadsEmpty) {
    // A text in place of the JSON array must give no favourites, even though it looks like a list
    // of codes.
    GlobalConfig::getInstance()->setValue({"code", "collectionOrder"}, QStringLiteral("0,1"));
    EXPECT_TRUE(model_->collectionOrders(true).isEmpty());
    EXPECT_TRUE(model_->orderName(-1, 0).isEmpty());
}

// Marks every translated text, so a rebuild shows which texts went through the translation.
class MarkingTranslator : public QTranslator {
public:
    // No translation file is loaded, and the base class would report such a translator as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("T:") + QString::fromLatin1(source);
    }
};

// Collects all results while the translator is installed and checks them only after it is removed
// and the model rebuilt. A failing ASSERT leaves the test at once, and the shared model would
// otherwise keep its marked texts for later tests.
TEST_F(OrderModelTest, ARebuildFollowsTheInstalledTranslation) {
    const QStringList namesBefore = model_->allOrders();
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    model_->buildOrders();
    const QVector<OrderGroup> groups = model_->orderGroups();
    const QStringList namesAfter = model_->allOrders();
    const QStringList askQuestion = model_->orderParameters("AskQuestion");
    const QStringList arcL = model_->orderParameters("ArcL");
    const QStringList setGOut = model_->orderParameters("SetGOut");
    // Has to be asked before the rebuild below, while the marked labels are the current ones.
    const QString untranslated = model_->untranslateOrder("T:Weave");
    QCoreApplication::removeTranslator(&translator);
    model_->buildOrders();

    ASSERT_EQ(groups.size(), 11);
    // Order names are the words of the program text and the keys of the lookups, so they stay
    // untranslated.
    EXPECT_EQ(namesAfter, namesBefore);
    EXPECT_EQ(groups[0].title, QStringLiteral("T:MoveOrder"));
    // Two marks show a title joined from two separately translated pieces, "extAxis" and "Order".
    EXPECT_EQ(groups[8].title, QStringLiteral("T:extAxisT:Order"));
    EXPECT_EQ(groups[10].title, QStringLiteral("T:ErrorProcessT:Order"));
    // In the first label "Int" carries no mark: only "Var" and "Name" went through the
    // translation.
    EXPECT_EQ(askQuestion, QStringList({"IntT:VarT:Name", "T:OutT:Text", "T:FuncT:Key1", "T:FuncT:Key2",
                                        "T:FuncT:Key3", "T:FuncT:Key4", "T:FuncT:Key5", "T:TimeMax"}));
    EXPECT_EQ(arcL.first(), QStringLiteral("T:Points"));
    // Within one order some labels are translated and others are not: "Points" is marked and
    // "Weave" is plain.
    EXPECT_EQ(arcL.last(), QStringLiteral("Weave"));
    EXPECT_EQ(setGOut, QStringList({"SignalOut", "Value"}));
    // The way back works for a label that orderParameters shows untranslated.
    EXPECT_EQ(untranslated, QStringLiteral("Weave"));
    EXPECT_EQ(model_->orderGroups()[0].title, QStringLiteral("MoveOrder"));
    EXPECT_EQ(model_->untranslateOrder("Sense"), QStringLiteral("Sense"));
    EXPECT_TRUE(model_->untranslateOrder("sense").isEmpty());
}

// A row that starts a chain maps to its keyword and the rows following it to an empty text. The
// empty rows 2 and 6 end a chain and get no entry, and row 3 has none because no chain is open
// there.
TEST_F(OrderModelTest, RowKeywordsMarkAChainUntilAnEmptyRow) {
    const QStringList lines = {"If a", "  x = 1", "", "y", "Print 3", "z", "", "While b", "Whilex"};
    const QMap<int, QString> rows = model_->rowKeywordMap(lines, {"If", "While", "Print"});
    QMap<int, QString> expected;
    expected.insert(0, "If");
    expected.insert(1, "");
    expected.insert(4, "Print");
    expected.insert(5, "");
    expected.insert(7, "While");
    // "Whilex" follows an open chain and is not taken for the keyword "While".
    expected.insert(8, "");
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(model_->rowKeywordMap(lines, {}).isEmpty());
}

// Answers "Points" for names starting with P, with the index cut off unless asked to keep it.
class FakeTyping : public OperandTyping {
public:
    QString getBasePointName(const QString& text, QString& baseName, bool keepIndex) override {
        asked << text;
        // Without a bracket indexOf gives -1, and left(-1) returns the whole text, so "P1" stays
        // "P1" while "P2[3]" becomes "P2".
        baseName = keepIndex ? text : text.left(text.indexOf('['));
        return text.startsWith('P') ? QStringLiteral("Points") : QStringLiteral("Int");
    }
    QStringList asked;
};

TEST_F(OrderModelTest, PointMoveLinesNameTheirPoint) {
    FakeTyping typing;
    model_->setOperandTyping(&typing);
    struct Row {
        const char* line;
        bool keepIndex;
        bool result;
        const char* order;
        const char* point;
    };
    // The result tells whether the order is a point move; the point is found independently of it.
    // "Print P1, x" gives false but still names P1, while "MoveL n1, V100" gives true with no
    // point because n1 is not of type "Points". Without a comma after the first operand the point
    // stays empty too.
    const Row rows[] = {
        {"  MoveL P1, V100, Zone0, Tool0", false, true, "MoveL", "P1"},
        {"MoveJ P2[3], V100", false, true, "MoveJ", "P2"},
        {"MoveJ P2[3], V100", true, true, "MoveJ", "P2[3]"},
        {"ArcC P1, P2, V10", false, true, "ArcC", "P1"},
        {"MoveL n1, V100", false, true, "MoveL", ""},
        {"MoveL P1", false, true, "MoveL", ""},
        {"Print P1, x", false, false, "Print", "P1"},
        {"WaitTime", false, false, "WaitTime", ""},
    };
    for (const Row& row : rows) {
        // Old texts in both arguments show that they are overwritten even when the answer is
        // empty.
        QString order = "stale";
        QString point = "stale";
        EXPECT_EQ(model_->isPointMoveLine(row.line, order, point, row.keepIndex), row.result) << row.line;
        EXPECT_EQ(order, QString(row.order)) << row.line;
        EXPECT_EQ(point, QString(row.point)) << row.line;
    }
    QString order = "kept";
    QString point = "kept";
    // A line commented out with # is rejected before either argument is written.
    EXPECT_FALSE(model_->isPointMoveLine("  # MoveL P1, V100", order, point, false));
    EXPECT_EQ(order, QStringLiteral("kept"));
    EXPECT_EQ(point, QStringLiteral("kept"));
    // The model holds a pointer to the local typing, so it must be cleared before the test
    // returns. Without a typing the line still counts as a move, but its point cannot be named.
    model_->setOperandTyping(nullptr);
    EXPECT_TRUE(model_->isPointMoveLine("MoveL P1, V100", order, point, false));
    EXPECT_TRUE(point.isEmpty());
}

}  // namespace
