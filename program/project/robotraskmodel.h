#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "app/core/singleton.h"
#include "app/core/tiphandle.h"
#include "program/project/threadfiles.h"

// The project store on disk: the projects root "project" beside the program, one folder per
// project with "Data.json", "proConfig.json" (the thread table) and one folder per thread
// holding the module text files, and one "IOData.json" beside the project folders. Knows the
// current project, reads and writes module files, lists folders in natural order and joins a
// thread's modules into the code text the controller receives. GUI thread only.
class RobotRaskModel : public QObject, public Singleton<RobotRaskModel, SingletonFactory<RobotRaskModel>> {
    Q_OBJECT
public:
    // Shows an operator message (kind, title, text, cancel-button text, affirm-button text) and
    // returns its handle; the shell puts it into the pop-up message box.
    using TipSink =
        std::function<TipHandle(int, const QString&, const QString&, const QString&, const QString&)>;
    static void setTipSink(TipSink sink);
    // A sink that keeps no messages (a test's recorder): what it is handed gets no handle.
    template <class Sink,
              std::enable_if_t<std::is_void_v<std::invoke_result_t<Sink&, int, const QString&, const QString&,
                                                                   const QString&, const QString&>>,
                               int> = 0>
    static void setTipSink(Sink sink) {
        setTipSink(
            TipSink([sink = std::move(sink)](int kind, const QString& title, const QString& text,
                                             const QString& cancelText, const QString& affirmText) mutable {
                sink(kind, title, text, cancelText, affirmText);
                return TipHandle();
            }));
    }
    // Hands an operator message to the sink; dropped while none is set (a null handle).
    static TipHandle showTip(int kind, const QString& title, const QString& text, const QString& cancelText,
                             const QString& affirmText);
    // A message with actions: the cancel action runs on cancel and when the box is cleared, the
    // affirm action on affirm; either may be empty. The shell hands it to the pop-up message box.
    using DialogSink = std::function<TipHandle(int, const QString&, const QString&, std::function<void()>,
                                               std::function<void()>, const QString&, const QString&)>;
    static void setDialogSink(DialogSink sink);
    template <class Sink,
              std::enable_if_t<std::is_void_v<std::invoke_result_t<
                                   Sink&, int, const QString&, const QString&, std::function<void()>,
                                   std::function<void()>, const QString&, const QString&>>,
                               int> = 0>
    static void setDialogSink(Sink sink) {
        setDialogSink(DialogSink(
            [sink = std::move(sink)](int kind, const QString& title, const QString& text,
                                     std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                                     const QString& cancelText, const QString& affirmText) mutable {
                sink(kind, title, text, std::move(cancelFunc), std::move(affirmFunc), cancelText, affirmText);
                return TipHandle();
            }));
    }
    // Whether a message with actions reaches anyone who could answer it.
    static bool hasDialogSink();
    // Dropped while no sink is set (no action runs, a null handle).
    static TipHandle showDialog(int kind, const QString& title, const QString& text,
                                std::function<void()> cancelFunc, std::function<void()> affirmFunc,
                                const QString& cancelText, const QString& affirmText);
    // A notice without buttons for work under way: whoever shows it closes it through the handle
    // when the work ends or fails, whatever was shown above it meanwhile.
    static TipHandle showNotice(int kind, const QString& title, const QString& text);

    // Asks the operator a question (kind, title, text, cancel-button text, affirm-button text) and
    // waits for the answer; true when affirmed. The shell waits on the pop-up message box's answer.
    using QuestionSink =
        std::function<bool(int, const QString&, const QString&, const QString&, const QString&)>;
    static void setQuestionSink(QuestionSink sink);
    // False (nothing is overwritten) while no sink is set.
    static bool askQuestion(int kind, const QString& title, const QString& text, const QString& cancelText,
                            const QString& affirmText);

    // Tells the operator (kind 5) that a file which did not parse was kept as aside and the default
    // took its place; an empty aside: the file could not be moved and is left as it was.
    static void reportMovedAside(const QString& path, const QString& aside);

    // The most projects the store holds, threads in a project and modules in a thread; creating,
    // pasting and importing stop there, and the compile refuses a project beyond them.
    static constexpr int Pro_MAX_NUMBER = 10;
    static constexpr int kMaxThreads = 5;
    static constexpr int kMaxModules = 10;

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
    // Whether the module file holds UTF-8 text (a file that cannot be read holds none).
    static bool isUtf8Module(const QString& path);
    int createFile(const QString& path, const QString& content, bool flag = false);
    int loadAllModuleContent(const int& threadIndex, const QString& threadName, QString& text);

    int createPath(const QString& parentPath, const QString& name);

    // The thread table of a project folder, brought in line with its thread folders.
    QJsonObject initProConfigJson(const QString& projectPath, const QJsonObject& fallback);
    void reloadProConfig();
    int addThreadToJson(const QString& projectPath, const QStringList& threadInfo);
    int delThreadFromJson(const QString& projectPath, const QString& threadName);
    // delThreadFromJson of oldName and addThreadToJson of the description, written at once.
    int replaceThreadInJson(const QString& projectPath, const QString& oldName,
                            const QStringList& threadInfo);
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

    // ---- Project, thread and module operations ----
    // Thread description: [name, type, runTime, enable]. Names of projects, threads and modules
    // must be identifiers; a path built from them stays inside its parent folder.
    int createThread(const QString& projectPath, const QStringList& description,
                     const bool& autoAddMainModule);
    int createModule(const QString& threadPath, const QString& threadName, const QString& moduleName,
                     const QString& code, bool checkMain);
    int changePath(const QString& threadPath, const QStringList& description, bool changeName);
    int changeFile(const QString& filePath, const QString& threadName, const QString& newName);
    bool renameProject(const QString& oldName, const QString& newName);
    // renameProject with its reason: 50001, 52027 a name that is no identifier, 50665 the new name
    // is taken, 50667 no such project, 50002 the folder could not be renamed.
    int renameProjectFolder(const QString& oldName, const QString& newName);
    bool renameDir(const QString& path, const QString& newName);
    bool setCurProject(const QString& name);
    bool changeCurProject(const QString& newName, const bool& reload);
    bool delFile(const QString& path);
    bool delPath(const QString& path);
    int delModuleFile(const QString& filePath, const QString& threadName, const QString& moduleName,
                      const bool& delMainFunc);
    int delPathThread(const QString& threadPath, const QString& threadName);
    // Only a project of the root other than the current one.
    bool delProject(const QString& parentPath, const QString& name);
    int copyFile(const QString& sourcePath, const QString& destinationPath, bool cover);
    // Real files and folders only (symbolic links are skipped), a bounded number of levels deep.
    int copyDirectory(const QString& sourcePath, const QString& destinationPath, bool cover);
    // Paste, save as, export (empty name and source: the current project) and import; 0 when the
    // operator refused to overwrite. madeName, when given, gets the name of the copy made (a copy
    // of a project onto itself gets a free name of its own).
    int copyDirectoryProJect(const QString& destinationParent, const QString& name, const QString& sourcePath,
                             QString* madeName = nullptr);
    // A folder that may be imported: a small whole project whose thread and module names are
    // identifiers. Its own name must be an identifier only with checkName; without, any name of
    // one folder entry will do (the folder is only read).
    bool checkPathToProject(const QString& parentPath, const QString& name, const bool& ischeckSize,
                            const bool& checkName);
    // The thread rule that a project's thread table breaks, for the operator (one motion thread
    // at most, never run at boot; type 0 or 1, run time 0 to 2, enable 0 or 1, whole numbers);
    // empty when it keeps them all. An imported project must keep them.
    QString threadTableFault(const QString& projectPath) const;
    // The automatic name of a new project from the proposal, free as a name and as a folder of the
    // root; empty when none is found.
    QString freeProjectName(const QString& proposal);
    int copyResult() const { return copyResult_; }
    // Replaces the thread folders and the thread table of a project (and its Data.json by
    // dataFile unless that is empty), all written beside the project first and renamed into
    // place only once whole: on any failure the project stays as it was. The code tree is the
    // caller's.
    int replaceProjectThreads(const QString& projectPath, const QVector<ThreadFiles>& threads,
                              const QByteArray& dataFile);

public:
    // What a replace cut short (a power cut, a kill) left beside the copies in a folder (the
    // root, or a folder of a USB disk): a copy moved aside is put back where its folder is
    // missing, and every other staging folder is removed; with withImports also the staged
    // copies of imports. Runs at start, before every copy into that folder and before an import
    // reads from it.
    void recoverReplacedFolders(const QString& destinationParent, bool withImports);

    // The points of a folder replace, for the tests that cut it short at each of them.
    enum class ReplaceStep { Staged, Exchanged, MovedAside, RenamedIn };
    static void setReplaceStepHook(std::function<void(ReplaceStep)> hook);
    // Off: replaces go by two renames as on a file system without the exchange (default on).
    static void setFolderExchange(bool allowed);

signals:
    void changeProjetcName(const QString& projectName);

private:
    static QuestionSink& questionSink();
    // parent/name when the name is an identifier, the parent a real folder and the path no symbolic link.
    bool safeChildPath(const QString& parentPath, const QString& name, QString& path) const;
    bool isRootFolder(const QString& path) const;
    void markCodeChanged();
    int copyDirectoryAt(const QString& sourcePath, const QString& destinationPath, bool cover, int depth);
    // A folder of ours beside destination ("." name "." tag), outside the root for the root's projects.
    QString stagingPath(const QString& destination, const QString& tag) const;
    // Puts the staged folder in the destination's place: in one exchange where the file system
    // has it, else by moving an existing one aside first (and back again when the rename fails).
    // The staged folder is gone afterwards in every case.
    int replaceFolder(const QString& staged, const QString& destination);
    static std::function<void(ReplaceStep)>& replaceStepHook();
    static bool& folderExchange();
    static void reachStep(ReplaceStep step);
    // A folder with its contents, or a symbolic link (never followed).
    bool removeEntry(const QString& path);
    // Copies a project beside destination, checks that the copy is whole, then replaces.
    int copyProjectWhole(const QString& source, const QString& destination);
    bool sameFiles(const QString& source, const QString& copy, int depth) const;
    bool isWholeProject(const QString& path) const;
    bool hasIdentifierNames(const QString& path) const;
    // Whether the path lies `depth` levels inside the current project's folder (1 a thread
    // folder, 2 a module file); logs the refusal of the caller otherwise.
    bool inCurrentProject(const QString& path, int depth, const char* caller) const;
    void init();
    void showInitFailure();
    QString proConfigPath(const QString& projectPath) const;
    int createProConfigJson(const QString& file);
    int saveOrRestore(const QString& path, const QJsonObject& held);

    QString programFolder_;
    QString proPath_;
    QJsonObject proConfig_;
    int copyResult_ = 0;
};
