#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

#include "app/core/singleton.h"

// The project store on disk: the projects root "project" beside the program, one folder per
// project with "Data.json", "proConfig.json" (the thread table) and one folder per thread
// holding the module text files, and one "IOData.json" beside the project folders. Knows the
// current project, reads and writes module files, lists folders in natural order and joins a
// thread's modules into the code text the controller receives. GUI thread only.
class RobotRaskModel : public QObject, public Singleton<RobotRaskModel, SingletonFactory<RobotRaskModel>> {
    Q_OBJECT
public:
    // Shows an operator message (kind, title, text, cancel-button text, affirm-button text);
    // the shell puts it into the pop-up message box.
    using TipSink = std::function<void(int, const QString&, const QString&, const QString&, const QString&)>;
    static void setTipSink(TipSink sink);
    // Hands an operator message to the sink; dropped while none is set.
    static void showTip(int kind, const QString& title, const QString& text, const QString& cancelText,
                        const QString& affirmText);
    // The message box's pending messages: their count, and closing the one at an index. Set by
    // the shell beside the sink; while unset the count is 0 and closing does nothing.
    static void setTipStack(std::function<int()> count, std::function<void(int)> close);
    static int tipCount();
    static void closeTip(int index);

    static constexpr int Pro_MAX_NUMBER = 10;

    // The program folder the process-wide store opens; the running program's own folder unless
    // set before the store's first use.
    static void setDefaultProgramFolder(const QString& folder);

    // The store in the default program folder.
    RobotRaskModel();
    // The store in `programFolder`/project.
    explicit RobotRaskModel(const QString& programFolder, QObject* parent = nullptr);
    ~RobotRaskModel() override;

    QString getRootPath() const { return proPath_; }
    QString getCurProjectName() const;
    QString getCurProjectPath() const;
    QString getModulePath(const QString& project, const QString& thread, const QString& module) const;

    QStringList listDir(const QString& path, int kind) const;
    QStringList listDirEntries(const QString& path) const;
    QStringList listModuleFiles(const QString& thread, const QString& project = QString()) const;
    std::uint64_t getPathSize(const QString& path) const;
    QString getModifiedTime(const QString& path, const QString& format) const;
    QString getExistingFileName(const QString& path) const;
    QString getModuleText(const QString& project, const QString& thread, const QString& module);
    int createFile(const QString& path, const QString& content, bool flag = false);
    int loadAllModuleContent(const int& threadIndex, const QString& threadName, QString& text);

    int createPath(const QString& parentPath, const QString& name);

    // The thread table of a project folder, brought in line with its thread folders.
    QJsonObject initProConfigJson(const QString& projectPath, const QJsonObject& fallback);
    void reloadProConfig();
    int addThreadToJson(const QString& projectPath, const QStringList& threadInfo);
    int delThreadFromJson(const QString& projectPath, const QString& threadName);
    int saveProConfigFile(const QString& path);
    int getMotionThreadCount() const;
    bool isMotionThread(const QString& threadName) const;
    QJsonObject proConfig() const { return proConfig_; }

public slots:
    QStringList listSubDirs(const QString& path) const;
    QStringList listFiles(const QString& path) const;
    int readModuleFile(const QString& path, QString& text);
    int saveModuleFile(const QString& path, const QString& text);
    bool is_MianModule(const QString& path);
    int createProject(const QString& name);
    int getThreadInfoList(QVector<QStringList>& rows) const;

signals:
    void changeProjetcName(const QString& projectName);

private:
    void init();
    void showInitFailure();
    QString proConfigPath(const QString& projectPath) const;
    int createProConfigJson(const QString& file);

    QString programFolder_;
    QString proPath_;
    QJsonObject proConfig_;
    int copyResult_ = 0;
};
