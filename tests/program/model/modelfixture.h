#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "app/core/globalconfig.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A program-data model of its own (or the process-wide one), wired by init, over a program folder
// of its own whose current project "project1" holds the thread T1 with the module M1.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        GlobalConfig::destroyInstance();
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel::getInstance();
        ASSERT_TRUE(QDir(projectPath()).mkpath(QStringLiteral("T1")));
        ASSERT_TRUE(writeFile(projectPath() + QStringLiteral("/T1/M1"), "Func main()\nEndfunc\n"));
        beforeInit();
        if (singleton_) {
            // The project store's operations reach the process-wide model: that one is tested.
            if (ProgramDataModel::hasInstance()) {
                delete ProgramDataModel::getInstance();
                ProgramDataModel::resetInstance();
            }
            model_.reset(ProgramDataModel::getInstance());
        } else {
            model_ = std::make_unique<ProgramDataModel>();
        }
        model_->init();
        if (!singleton_ && ProgramDataModel::hasInstance()) {
            // init's compile reached the process-wide model through the store and the code images:
            // a test that asks for that one later starts from a fresh one.
            delete ProgramDataModel::getInstance();
            ProgramDataModel::resetInstance();
        }
    }
    void TearDown() override {
        model_.reset();
        if (singleton_) {
            ProgramDataModel::resetInstance();
        }
        if (RobotRaskModel::hasInstance()) {
            delete RobotRaskModel::getInstance();
            RobotRaskModel::resetInstance();
        }
        GlobalConfig::destroyInstance();
    }

    // What a test lays out before the model opens the project.
    virtual void beforeInit() {}

    QString projectPath() const { return dir_.path() + QStringLiteral("/project/project1"); }
    static bool writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir dir_;
    bool singleton_ = false;  // set by a fixture whose model must be ProgramDataModel::getInstance()
    std::unique_ptr<ProgramDataModel> model_;
};
