#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <memory>

#include "app/core/singleton.h"

class FileWatcher;
class MyApplication;

// Start-up and shut-down of the pendant program. The widget is never shown; it only anchors
// the translator and the style-sheet watcher.
class GlobalMgr : public QWidget, public Singleton<GlobalMgr> {
    Q_OBJECT
public:
    GlobalMgr();
    ~GlobalMgr() override;

    // The start-up sequence; true when every step ran. A failed step ends it early.
    bool global_initial(MyApplication* application);
    // The shut-down sequence; always true.
    bool global_release();

    // Installs the translation of the configured language and rebuilds the translated tables;
    // the result of loading the translation file.
    bool loadLanguage();
    // Installs the translation of the language the configuration file names (or the embedded
    // default), before anything else of the start-up, so that the first splash text is already
    // in that language. loadLanguage later loads it again with the catalogues.
    bool installEarlyTranslation(MyApplication* application);
    // Adds the font the configuration file names (as read by installEarlyTranslation) before the
    // first splash text, so that no system font is read for it; the start-up's own font step
    // then finds it added.
    void loadEarlyFont();
    // Menu file of the configured language into "menu_path" (in memory); always true.
    bool loadMenuPath();
    // Logging from the configuration's "log" section.
    bool LOG_INIT();
    // Routes the link library's messages and the pendant robot's into the program's log.
    static void routeLinkLog();

    MyApplication* application() const { return application_; }
    // An endpoint given on the command line; it replaces the configured one for this run.
    void setControllerOverride(const QString& address, int port);
    // The folder of the program: configuration, database, log and translations live beside it.
    QString programFolder() const;
    // Another folder in the program's place (a test's own); empty means the program's folder.
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }
    // Where the translation files are read from; empty (the start) means the program's folder.
    void setTranslationFolder(const QString& folder) { translationFolder_ = folder; }
    // Translation file of a language value: 2 English, anything else Chinese.
    static QString translationFile(int language);
    // Qt's own translation of its dialogs (file dialogs, standard buttons) for a language value:
    // installed beside the program's; false, with a log line, when the system lacks the file.
    // English needs none and removes it.
    bool loadQtTranslation(int language, QCoreApplication* application);
    // The folder Qt's own translations are read from; empty means the system's.
    void setQtTranslationFolder(const QString& folder) { qtTranslationFolder_ = folder; }
    const QTranslator& qtTranslator() const { return qtTranslator_; }
    static QString menuFile(int language);
    static QString softwareVersion(const QString& buildDate);

signals:
    // The style sheet was applied again; widgets that draw from it re-polish themselves.
    void reload_qss();

private:
    bool loadConfiguration();
    void loadStyleSheet();
    void startLink();
    // Starts the background read of the controller's variable image when the link is up.
    void readProgramImage();

    std::shared_ptr<FileWatcher> fileWatcher_;
    MyApplication* application_ = nullptr;
    QTranslator translator_;
    QTranslator qtTranslator_;
    QString qtTranslationFolder_;
    // The configured font file, read with the early translation.
    QString earlyFont_;
    // Set when a broken configuration was moved aside, logged once logging is up.
    QString brokenConfigNote_;
    QString translationFolder_;
    QString programFolder_;
    QString overrideAddress_;
    int overridePort_ = -1;
};

// Adds a font file to the application and makes its first family the default font at 18 pt. The
// same file again is not added again; it only becomes the default font again.
void loadApplicationFont(const QString& path);

// The program's default font: the family at 18 pt, drawn without hinting.
QFont programFont(const QString& family);
