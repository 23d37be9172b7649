/*
 * Gives each test a clean configuration and a message sink, and offers helpers to lay out projects
 * on disk. The store is not made in set-up, so a test can prepare files first.
 */
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/core/globalconfig.h"

void StoreFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    GlobalConfig::destroyInstance();
    RobotRaskModel::setTipSink([this](int kind, const QString& title, const QString& text,
                                      const QString& cancel, const QString& affirm) {
        tips_ << QStringLiteral("%1|%2|%3|%4|%5").arg(kind).arg(title, text, cancel, affirm);
    });
}

void StoreFixture::TearDown() {
    // The store goes first, while the sink and the configuration it worked with are still there.
    store_.reset();
    RobotRaskModel::setTipSink({});
    GlobalConfig::destroyInstance();
}

RobotRaskModel& StoreFixture::openStore() {
    // The new store is built before the one held so far is destroyed.
    store_ = std::make_unique<RobotRaskModel>(dir_.path());
    return *store_;
}

void StoreFixture::setCurrentProject(const QString& name) {
    GlobalConfig::getInstance()->setValue({"global", "project"}, name);
}

void StoreFixture::writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray StoreFixture::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file reads like an empty one.
        return QByteArray();
    }
    return file.readAll();
}

void StoreFixture::makeProject(const QString& name, const QStringList& threads) {
    writeFile(projectPath(name) + "/Data.json", "{}");
    writeFile(projectPath(name) + "/proConfig.json", "{\"ThreadInfo\": {}}");
    for (const QString& thread : threads) {
        QDir().mkpath(projectPath(name) + '/' + thread);
    }
}
