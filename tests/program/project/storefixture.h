#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "program/project/robotraskmodel.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A program folder of its own per test, an empty configuration, and the operator messages the
// store shows collected instead of shown.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The store over the temporary program folder, made now (its start-up runs now).
    RobotRaskModel& openStore();
    QString root() const { return dir_.path() + QStringLiteral("/project"); }
    QString projectPath(const QString& project) const { return root() + '/' + project; }
    void setCurrentProject(const QString& name);

    // Writes bytes as they stand, creating the folders on the way.
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    // A project folder with its two table files and the given thread folders.
    void makeProject(const QString& name, const QStringList& threads = {});

    QTemporaryDir dir_;
    std::unique_ptr<RobotRaskModel> store_;
    QStringList tips_;  // "kind|title|text|cancel|affirm"
};
