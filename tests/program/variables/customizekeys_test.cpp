/*
 * Checks how ProgramDataModel reads and saves the user keys 1 to 4 under CustomizeKey in the
 * global configuration. The fixture loads a private copy of the embedded configuration, and the
 * tests then go through getCustomizeKeys and saveCustomizeKey, or plant raw fields with store().
 * What was really written is read back from disk by fileText() and savedKeys(). GlobalConfig is a
 * shared instance, so it is destroyed before and after each test, and none sees the keys of
 * another.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"
#include "program/model/programdatamodel.h"
#include "varfixture.h"

namespace {

// The user keys over the embedded default configuration, loaded from a file of the test.
class CustomizeKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        GlobalConfig::destroyInstance();
        ASSERT_TRUE(QFile::copy(":/config/config.json", path()));
        // A file copied out of the Qt resources is read-only, and saving a key has to write to it.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(GlobalConfig::getInstance()->load(path()));
        // Taken after the load, so that a later comparison shows only what the reads and saves did
        // to the file.
        original_ = fileText();
        model_ = ProgramDataModel::getInstance();
    }
    void TearDown() override { GlobalConfig::destroyInstance(); }

    QString path() const { return dir_.path() + "/config.json"; }
    QByteArray fileText() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QJsonObject savedKeys() const {
        return QJsonDocument::fromJson(fileText()).object().value("CustomizeKey").toObject();
    }
    // Goes around saveCustomizeKey, so that values outside the valid ranges can be put under btn_1
    // to btn_4.
    void store(int index, const QVariantMap& fields) {
        GlobalConfig::getInstance()->insertValue("CustomizeKey",
                                                 QVariantMap{{QString("btn_%1").arg(index), fields}});
    }

    QTemporaryDir dir_;
    QByteArray original_;
    ProgramDataModel* model_ = nullptr;
};

TEST_F(CustomizeKeysTest, AFreshConfigurationReadsFourEmptyKeysAndWritesNothing) {
    for (int index = 1; index <= 4; ++index) {
        const CustomizeKeyInfo key = model_->getCustomizeKeys(index);
        EXPECT_EQ(key.name, QString("MatrixKey%1").arg(index));
        EXPECT_EQ(key.index, index);
        EXPECT_EQ(key.type, 0);
        EXPECT_EQ(key.mode, 0);
        EXPECT_EQ(key.func, 0);
        EXPECT_TRUE(key.note.isEmpty());
        EXPECT_TRUE(key.object.isEmpty());
    }
    // Reading fills in defaults for keys that are not stored, but must not write those defaults to
    // the file.
    EXPECT_EQ(fileText(), original_);
    // Only the empty object for the keys is there, in memory.
    EXPECT_EQ(GlobalConfig::getInstance()->getValue({"CustomizeKey"}), QVariant(QVariantMap()));
}

TEST_F(CustomizeKeysTest, AStoredKeySurvivesReadingAnother) {
    // This read comes before any save, and the one after the save asks for key 1 again; neither
    // may cost key 2 its entry.
    model_->getCustomizeKeys(1);
    CustomizeKeyInfo key;
    key.name = "MatrixKey2";
    key.index = 2;
    key.type = CustomizeKeyInfo::DigitalOutput;
    key.mode = 1;
    key.func = CustomizeKeyInfo::FollowKey;
    key.note = "lamp";
    key.object = "Y3";
    ASSERT_TRUE(model_->saveCustomizeKey(key));
    EXPECT_EQ(model_->getCustomizeKeys(1).type, 0);

    const QJsonObject saved = savedKeys();
    // Key 1 was only read, so it has no entry. The list below has no index field either: the
    // number lives in the entry's name, btn_2.
    EXPECT_EQ(saved.keys(), QStringList{"btn_2"});
    const QJsonObject two = saved.value("btn_2").toObject();
    EXPECT_EQ(two.keys(), QStringList({"func", "mode", "name", "note", "object", "type"}));
    EXPECT_EQ(two.value("object").toString(), "Y3");
    EXPECT_EQ(two.value("type").toInt(), 2);

    const CustomizeKeyInfo back = model_->getCustomizeKeys(2);
    EXPECT_EQ(back.type, CustomizeKeyInfo::DigitalOutput);
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.func, CustomizeKeyInfo::FollowKey);
    EXPECT_EQ(back.note, "lamp");
    EXPECT_EQ(back.object, "Y3");
}

// No read comes first here, so the save cannot count on one having put the CustomizeKey object in
// place.
TEST_F(CustomizeKeysTest, ASaveBeforeAnyReadLandsInsideTheKeysObject) {
    CustomizeKeyInfo key;
    key.index = 3;
    key.type = CustomizeKeyInfo::BoolVar;
    key.object = "flag";
    ASSERT_TRUE(model_->saveCustomizeKey(key));
    EXPECT_EQ(savedKeys().value("btn_3").toObject().value("object").toString(), "flag");
    EXPECT_EQ(model_->getCustomizeKeys(3).object, "flag");
}

TEST_F(CustomizeKeysTest, OutOfRangeValuesDisableTheKey) {
    struct Case {
        const char* what;
        QVariantMap stored;
        int type;
        int mode;
        int func;
    };
    // A type outside 0 to 3 reads as 0. A bad mode or func also turns the type to 0 but is itself
    // returned as stored: type 2 with mode 5 reads as 0, 5, 0. Missing fields read as 0.
    const Case cases[] = {
        {"in range", {{"type", 2}, {"mode", 1}, {"func", 3}}, 2, 1, 3},
        {"type above 3", {{"type", 4}}, 0, 0, 0},
        {"negative type", {{"type", -1}, {"func", 1}}, 0, 0, 1},
        {"mode 5", {{"type", 2}, {"mode", 5}}, 0, 5, 0},
        {"func 4", {{"type", 1}, {"func", 4}}, 0, 0, 4},
        {"func -1", {{"type", 1}, {"func", -1}}, 0, 0, -1},
        {"missing fields", {{"note", "n"}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        QVariantMap stored = c.stored;
        stored.insert("name", "Renamed");
        // Each round must replace the whole entry: were it merged, the func -1 of one case would
        // still be there in the next, which expects 0.
        store(4, stored);
        const CustomizeKeyInfo key = model_->getCustomizeKeys(4);
        EXPECT_EQ(key.type, c.type) << c.what;
        EXPECT_EQ(key.mode, c.mode) << c.what;
        EXPECT_EQ(key.func, c.func) << c.what;
        EXPECT_EQ(key.name, "MatrixKey4") << c.what;  // a stored name is not read
    }
}

}  // namespace
