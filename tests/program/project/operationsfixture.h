/*
 * Points the process-wide store and program model at a temporary program folder, so code that
 * reaches them through getInstance() works on the test's own files. Set-up drops a model left by
 * an earlier test, names the current project and the folder, and only then makes the store.
 * Tear-down removes store and model again, so the next test starts without them.
 */
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "storefixture.h"

// The process-wide store and program model over a program folder of their own, with the current
// project "project1", a USB disk folder, and the overwrite question answered by the test.
class OperationsFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        dropModel();
        ASSERT_TRUE(usb_.isValid());
        // Has to come after StoreFixture::SetUp(), which drops the configuration this name is kept
        // in.
        setCurrentProject("project1");
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        rask_ = RobotRaskModel::getInstance();
        model_ = ProgramDataModel::getInstance();
        RobotRaskModel::setQuestionSink([this](int kind, const QString& title, const QString& text,
                                               const QString& cancel, const QString& affirm) {
            questions_ << QStringLiteral("%1|%2|%3|%4|%5").arg(kind).arg(title, text, cancel, affirm);
            return answer_;
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken away before the fixture goes.
        RobotRaskModel::setQuestionSink({});
        if (RobotRaskModel::hasInstance()) {
            delete RobotRaskModel::getInstance();
            RobotRaskModel::resetInstance();
        }
        dropModel();
        StoreFixture::TearDown();
    }
    static void dropModel() {
        if (ProgramDataModel::hasInstance()) {
            delete ProgramDataModel::getInstance();
            ProgramDataModel::resetInstance();
        }
    }
    QString cur() const { return projectPath("project1"); }
    static void makeProjectAt(const QString& folder) {
        writeFile(folder + "/Data.json", "{}");
        writeFile(folder + "/proConfig.json", "{\"ThreadInfo\": {}}");
    }
    // Reads the table from disk again first, so the rows show what was saved and not what the
    // store still held. A row comes out as "T1,0,1,1".
    QStringList threadTable() {
        QVector<QStringList> rows;
        rask_->reloadProConfig();
        rask_->getThreadInfoList(rows);
        QStringList names;
        for (const QStringList& row : rows) {
            names << row.join(',');
        }
        return names;
    }
    // Every entry below the folder, links marked, in one sorted list.
    static QStringList tree(const QString& path) {
        QStringList entries;
        const QFileInfoList infos =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo& info : infos) {
            entries << info.fileName() + (info.isSymLink() ? "@" : "");
            // A link is listed as "name@" but not entered, so a link to a parent folder cannot
            // make this run forever. A folder T1 holding Main gives "T1" and "T1/Main".
            if (info.isDir() && !info.isSymLink()) {
                for (const QString& inner : tree(info.filePath())) {
                    entries << info.fileName() + '/' + inner;
                }
            }
        }
        return entries;
    }

    QTemporaryDir usb_;
    RobotRaskModel* rask_ = nullptr;
    ProgramDataModel* model_ = nullptr;
    QStringList questions_;
    bool answer_ = false;
};
