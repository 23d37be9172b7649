#pragma once

#include <QMetaObject>
#include <cstdint>

#include "pages/settings/basesetwidget.h"

class GeneralLineEdit;
class MurakBackLoadWidget;
class QLayout;
class QPushButton;

// The backups page: renames the current project and starts the project import and export of the
// project manager. Usable only while the robot is idle: no program running, not in automatic
// mode. Its one tab, "project", is built on the first show and its tab row shows although alone;
// the edit and the buttons come with the page's first show.
class BackupsSetWidget : public BaseSetWidget {
    Q_OBJECT
public:
    BackupsSetWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent);

    bool isOperable() override;

    // These three build the page first when it is not built.
    GeneralLineEdit* nameEdit();
    QPushButton* importButton();
    QPushButton* exportButton();
    // Null before the first show.
    MurakBackLoadWidget* projectPage() const { return projectPage_; }

public slots:
    // Renames the current project to the edited name; a refused name is reported.
    void applyProjectName();
    // The edit shows the current project's name again.
    void resetProjectName();

protected:
    void initLayout() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLayout* buildProjectPage();
    // The message of a backup that worked.
    static void showBackupResult(const QString& title, const QString& text);

    GeneralLineEdit* nameEdit_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    MurakBackLoadWidget* projectPage_ = nullptr;
    QMetaObject::Connection modeConnection_;
    QMetaObject::Connection threadConnection_;
};
