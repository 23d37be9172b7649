#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "app/core/globalconfig.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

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
        GlobalConfig::getInstance()->setValue({"global", "project"}, project);
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel::getInstance();
    }
    static void closeStore() {
        if (RobotRaskModel::hasInstance()) {
            delete RobotRaskModel::getInstance();
            RobotRaskModel::resetInstance();
        }
    }
    QString root() const { return dir_.path() + QStringLiteral("/project"); }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    ProgramDataModel* model_ = nullptr;
};
