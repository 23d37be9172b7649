// Rebuilding the store from the controller's image: sound, damaged and shared with the
// update thread's periodic re-read.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "fixture.h"

namespace programtest {
namespace {

using MurakRobot::Program;
using MurakRobot::VarMap;

// An image built by a pendant's own store: Int n1, n2; Float f; DO y.
QByteArray soundImage() {
    Program source;
    storeVariable(source, 0, "n1", {{"1"}, {"2"}});
    storeVariable(source, 0, "n2", {{"3"}});
    storeVariable(source, 1, "f", {{"1.5"}});
    storeVariable(source, 11, "y", {{"1", "lamp", "0"}});
    EXPECT_TRUE(source.RecaculateVarOffset());
    QByteArray image;
    source.buildVarImage(image);
    return image;
}

// A record of the image by hand: name, type code, element count and the value bytes.
QByteArray record(const QByteArray& name, uint16_t type, uint16_t count, const QByteArray& value) {
    QByteArray header = MurakRobot::VarHeader().toBytes();
    header.replace(0, name.size(), name);
    // Through a field of its own: GCC 12 takes a write through QByteArray::data() for one into the
    // array's shared header.
    auto putU16 = [&header](int at, uint16_t value) {
        char field[2];
        MurakRobot::linkbytes::putU16At(field, value);
        header.replace(at, 2, field, 2);
    };
    putU16(48, type);
    putU16(50, 99);  // ignored: the size comes from the code
    putU16(52, count);
    return header + value;
}

QByteArray tableWith(std::initializer_list<std::pair<int, uint32_t>> counts) {
    QByteArray table(276, '\0');
    for (const auto& [code, count] : counts) {
        MurakRobot::linkbytes::putU32At(table.data() + code * 12, count);
    }
    return table;
}

TEST_F(LinkedTest, SoundImageIsLoaded) {
    const QByteArray image = soundImage();
    ASSERT_TRUE(controller->seedVariableImage(vectorOf(image)));
    EXPECT_TRUE(program.hasVarImage());
    controller->clearRequests();
    ASSERT_EQ(program.loadFromPLC(), 50001);
    EXPECT_TRUE(program.varImageFault().isEmpty()) << program.varImageFault().toStdString();
    EXPECT_FALSE(program.isAutoSync()) << "restored after the load";
    EXPECT_EQ(program.varImageSize(), static_cast<uint32_t>(image.size()));
    EXPECT_EQ(program.getVarMap(0).size(), 2u);
    EXPECT_EQ(program.getVarMap(0).at("n1").image, hex("01000000 02000000"));
    EXPECT_EQ(program.getVarMap(1).at("f").image, hex("0000c03f"));
    EXPECT_EQ(program.getVarMap(11).at("y").header.elementSize, 24);

    // The records are read from 22138, the size less the table: nothing past the image.
    uint32_t registers = 0;
    for (const auto& r : requests()) {
        if (r.address >= 22138) {
            registers += r.quantity;
        }
    }
    EXPECT_EQ(registers, static_cast<uint32_t>(image.size() - 276) / 2);

    // Rebuilt from what was read, the image is the same bytes again.
    ASSERT_TRUE(program.RecaculateVarOffset());
    QByteArray rebuilt;
    program.buildVarImage(rebuilt);
    EXPECT_EQ(rebuilt, image);
}

TEST_F(LinkedTest, StandInDefaultImageIsWhatADownloadWrites) {
    ASSERT_EQ(program.loadFromPLC(), 50001);
    EXPECT_TRUE(program.varImageFault().isEmpty()) << program.varImageFault().toStdString();
    EXPECT_EQ(program.getVarMap(11).size(), 16u);
    EXPECT_EQ(program.getVarMap(12).size(), 14u);
    ASSERT_TRUE(program.RecaculateVarOffset());
    QByteArray rebuilt;
    program.buildVarImage(rebuilt);
    EXPECT_EQ(rebuilt.toHex().toStdString(),
              area136(22000, static_cast<size_t>(program.varImageSize())).toHex().toStdString());
}

TEST_F(LinkedTest, DamagedImagesAreStoredOnlyAsFarAsTheyHold) {
    const QByteArray intRecord = record("i", 0, 1, hex("05000000"));
    const QByteArray floatRecord = record("f", 1, 1, hex("0000803f"));
    struct Case {
        const char* name;
        QByteArray image;
        std::optional<uint32_t> sizeWord;
        int result;
        std::map<int, std::vector<QByteArray>> stored;  // code: names; nullopt store untouched below
        bool keepsStore;
    };
    const Case cases[] = {
        {"size word 0", tableWith({{0, 1}}) + intRecord, 0u, 50002, {}, true},
        {"size word past the image area", tableWith({{0, 1}}) + intRecord, 0xFFFFFFFFu, 50002, {}, true},
        {"size word one past the limit", tableWith({{0, 1}}) + intRecord, 155969u, 50002, {}, true},
        {"code 0 counts an Int and a Float",
         tableWith({{0, 2}}) + intRecord + floatRecord,
         std::nullopt,
         50001,
         {{0, {"i"}}, {1, {"f"}}},
         false},
        {"type code 25 ends the walk",
         tableWith({{0, 3}}) + intRecord + record("bad", 25, 1, hex("00000000")) + floatRecord,
         std::nullopt,
         50001,
         {{0, {"i"}}},
         false},
        {"counts past the data",
         tableWith({{0, 100000}, {1, 0xFFFFFFFFu}}) + intRecord + floatRecord,
         std::nullopt,
         50001,
         {{0, {"i"}}, {1, {"f"}}},
         false},
        {"element count past the data",
         tableWith({{0, 2}}) + intRecord + record("long", 0, 60000, hex("01000000")),
         std::nullopt,
         50001,
         {{0, {"i"}}},
         false},
        {"no elements",
         tableWith({{0, 2}}) + record("none", 0, 0, {}) + intRecord,
         std::nullopt,
         50001,
         {{0, {"i"}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program loaded;
        storeVariable(loaded, 15, "kept", {{"1"}});
        ASSERT_TRUE(controller->seedVariableImage(vectorOf(c.image), c.sizeWord));
        EXPECT_EQ(loaded.loadFromPLC(), c.result);
        if (c.keepsStore) {
            EXPECT_EQ(loaded.getVarNames(15).size(), 1u) << "the store stays";
            continue;
        }
        EXPECT_TRUE(loaded.getVarNames(15).empty());
        EXPECT_FALSE(loaded.varImageFault().isEmpty()) << "what does not add up is noted";
        for (int code = 0; code < 23; ++code) {
            const auto found = c.stored.find(code);
            const MurakRobot::NameSet names = loaded.getVarNames(code);
            EXPECT_EQ(names.size(), found == c.stored.end() ? 0u : found->second.size()) << "code " << code;
            if (found != c.stored.end()) {
                for (const QByteArray& name : found->second) {
                    EXPECT_EQ(names.count(name), 1u) << name.toStdString();
                }
            }
        }
    }
    EXPECT_FALSE([&] {
        controller->seedVariableImage({}, 0u);
        return program.hasVarImage();
    }());
}

TEST_F(LinkedTest, RereadFollowsTheAutomaticSynchronisation) {
    ASSERT_TRUE(controller->seedVariableImage(vectorOf(soundImage())));
    ASSERT_EQ(program.loadFromPLC(), 50001);
    controller->clearRequests();
    EXPECT_EQ(program.readVarImage(), 50001);
    EXPECT_EQ(program.readTypeTable(), 50001);
    EXPECT_TRUE(requests().empty()) << "nothing read while automatic synchronisation is off";

    program.setAutoSync(true);
    const uint32_t n2 = 22138 + 64 / 2;  // after n1's 64 bytes
    ASSERT_TRUE(controller->setRegisters(136, n2 + 28, {9, 0}));
    EXPECT_EQ(program.readVarImage(), 50001);
    EXPECT_EQ(program.getVarMap(0).at("n2").image, hex("09000000"));

    controller->refuseReads(136, 22138, 22138, 1);
    EXPECT_EQ(program.readVarImage(), 50102);
    EXPECT_EQ(program.getVarMap(0).at("n2").image, hex("09000000")) << "a failed read keeps the store";
    reconnect();

    // The link comes up with the store empty: it is loaded off the caller's thread, which gets
    // the result; with a store nothing is read.
    Program fresh;
    std::atomic<int> loaded{-1};
    ASSERT_TRUE(fresh.ensureVarsLoaded([&loaded](int result) { loaded = result; }));
    fresh.joinBackgroundRead();
    EXPECT_EQ(loaded.load(), 50001);
    EXPECT_FALSE(fresh.backgroundReadRunning());
    EXPECT_EQ(fresh.getVarMap(0).size(), 2u);
    controller->clearRequests();
    EXPECT_FALSE(fresh.ensureVarsLoaded());
    EXPECT_TRUE(requests().empty());
}

// The background read of a store and a load of the same store at once (the link came up while
// the operator loads): both read the whole image, neither clears the other's table or turns its
// automatic synchronisation off under it.
TEST_F(LinkedTest, ABackgroundReadBesideALoadLeavesTheStoreWhole) {
    ASSERT_TRUE(controller->seedVariableImage(vectorOf(soundImage())));
    for (int round = 0; round < 200; ++round) {
        Program fresh;
        std::atomic<int> background{-1};
        ASSERT_TRUE(fresh.loadFromPLCInBackground([&background](int result) { background = result; }));
        const int loaded = fresh.loadFromPLC();
        fresh.joinBackgroundRead();
        ASSERT_EQ(loaded, 50001) << "round " << round;
        ASSERT_EQ(background.load(), 50001) << "round " << round;
        ASSERT_TRUE(fresh.varImageFault().isEmpty())
            << "round " << round << ": " << fresh.varImageFault().toStdString();
        ASSERT_EQ(fresh.recordCount(), 4) << "round " << round;
        ASSERT_EQ(fresh.getVarMap(0).size(), 2u) << "round " << round;
        ASSERT_FALSE(fresh.isAutoSync()) << "round " << round;
    }
}

TEST_F(LinkedTest, RereadAgainstConcurrentStoreReads) {
    ASSERT_TRUE(controller->seedVariableImage(vectorOf(soundImage())));
    ASSERT_EQ(program.loadFromPLC(), 50001);
    program.setAutoSync(true);
    std::atomic<int> rereads{0};
    std::atomic<bool> stop{false};
    std::thread updater([&] {
        for (int i = 0; i < 200 && !stop; ++i) {
            EXPECT_EQ(program.readVarImage(), 50001);
            ++rereads;
        }
    });
    // Every view of the store is whole: the same four records with their values.
    const auto whole = [&] {
        const VarMap ints = program.getVarMap(0);
        MurakRobot::VarHeader header;
        QByteArray image;
        QByteArray built;
        program.buildVarImage(built);
        return ints.size() == 2 && ints.at("n1").image == hex("01000000 02000000") &&
               program.getVar(0, "n2", {1, 1, 1}, header, image) == 50001 && image == hex("03000000") &&
               program.recordCount() == 4 && built.size() == 276 + 64 + 60 + 60 + 80;
    };
    int views = 0;
    bool allWhole = true;
    while (rereads < 200 && views < 200000 && allWhole) {
        allWhole = whole();
        ++views;
    }
    EXPECT_TRUE(allWhole) << "view " << views;
    stop = true;
    updater.join();
    EXPECT_EQ(rereads.load(), 200);
    EXPECT_GT(views, 0);
}

}  // namespace
}  // namespace programtest
