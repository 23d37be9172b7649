#pragma once

#include <QString>

#include "widgets/middlewidgetbase.h"

// The code menu's first-level page: the project manager (page 0) and the code editor page
// (page 1), switched by the page itself, without a column of page names. It keeps the module
// the operator opened last.
class CodeMain : public MiddleWidgetBase {
    Q_OBJECT
public:
    explicit CodeMain(std::int32_t firstMenuID, QWidget* parent = nullptr);
    ~CodeMain() override;

    // Each non-empty name replaces the one kept; then the editor page opens the module.
    void openModule(const QString& project, const QString& thread, const QString& module);

    QString getProjectName() const { return projectName_; }
    QString getThreadName() const { return threadName_; }
    QString getModuleName() const { return moduleName_; }
    QString getFilePath() const { return filePath_; }

signals:
    void openCodeEditor();

private:
    QString projectName_;
    QString threadName_;
    QString moduleName_;
    QString filePath_;
};
