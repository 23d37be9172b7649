/*
 * Builds the ground the variable tests stand on: a temporary program folder, a project store and
 * configuration opened on it, and the program-data model with its type tables filled. The base
 * fixture leaves the variable files unloaded, while the derived one discards the old model and
 * program image first and loads the files last. Store, configuration, model and image are
 * process-wide singletons, so the order in which they are deleted and fetched again matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "app/core/globalconfig.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

// GoogleTest finds this through the namespace of QString, so it must stay in the global one;
// failures then show readable text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The program-data model over a program folder of its own: the project store opened on it
// with `project` current, the type tables filled.
class VarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        openStore(QStringLiteral("project1"));
        model_ = ProgramDataModel::getInstance();
        model_->initVarTypeTable();
        model_->initDefaultInitValues();
    }
    void TearDown() override {
        closeStore();
        GlobalConfig::destroyInstance();
    }

    void openStore(const QString& project) {
        closeStore();
        GlobalConfig::destroyInstance();
        // Project and program folder are set before the store is fetched, so the new store starts
        // out with both in place.
        GlobalConfig::getInstance()->setValue({"global", "project"}, project);
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel::getInstance();
    }
    static void closeStore() {
        // Asked first because getInstance would otherwise make a store just to delete it.
        if (RobotRaskModel::hasInstance()) {
            delete RobotRaskModel::getInstance();
            RobotRaskModel::resetInstance();
        }
    }
    QString root() const { return dir_.path() + QStringLiteral("/project"); }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        // A missing file reads like an empty one, so tests that care check existence separately.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    ProgramDataModel* model_ = nullptr;
};

// A fresh program-data model and program image for each test, the variable files opened from
// their defaults: the tables of one test never reach the next.
class FreshModelFixture : public VarFixture {
protected:
    // The old objects go before the base SetUp, which fetches model_; deleting the model
    // afterwards would leave that pointer dangling.
    void SetUp() override {
        if (ProgramDataModel::hasInstance()) {
            delete ProgramDataModel::getInstance();
            ProgramDataModel::resetInstance();
        }
        if (MurakRobot::Program::hasInstance()) {
            delete MurakRobot::Program::getInstance();
            MurakRobot::Program::resetInstance();
        }
        VarFixture::SetUp();
        ASSERT_TRUE(model_->loadVarFiles());
    }
    static MurakRobot::Program& image() { return *MurakRobot::Program::getInstance(); }
    // Each inner list becomes one element: {{"1","2"},{"3"}} gives two elements, of two texts and
    // one.
    static QVariant elements(std::initializer_list<QStringList> list) {
        QVariantList value;
        for (const QStringList& fields : list) {
            value << QVariant(fields);
        }
        return value;
    }
    QString dataJson() const { return root() + QStringLiteral("/project1/Data.json"); }
    QString ioDataJson() const { return root() + QStringLiteral("/IOData.json"); }
};
