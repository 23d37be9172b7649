#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "program/project/widgetmgr.h"

class BaseButtoScrollAreaWidget;
class GeneralLineEdit;
class ProgressBar;
class QHBoxLayout;
class QPushButton;

// The import and export page for the USB disk: the entries found on the disk, a name field, an
// affirm button that runs the owner's action on the chosen entry, the result and the disk's state,
// and a close button that leaves the page and offers to eject the disk. Work is possible only
// with the disk present and mounted and the robot idle. The main window keeps it hidden; an owner
// that shows it installs the two hooks.
class ImportExportMain : public QWidget, public WidgetMgr<QLabel> {
    Q_OBJECT
public:
    // The entry list of a folder, one text list per entry: text, selected text, normal picture and
    // selected picture of its button.
    using LoadFunc = std::function<std::vector<QStringList>(const QString& folder)>;
    // The action on the chosen entry's text and the name field's text; true on success.
    using ActionFunc = std::function<bool(const QString& entry, const QString& name)>;
    static constexpr int kLabelCount = 7;

    explicit ImportExportMain(QWidget* parent = nullptr);

    void setLoadFunc(LoadFunc load) { loadFunc_ = std::move(load); }
    void setActionFunc(ActionFunc action) { actionFunc_ = std::move(action); }

    // Checks the disk and the robot, enables the controls, lists the disk's entries.
    void importExportUpdate();
    // The tick of the disk check: a changed number of entries updates the page.
    void realTimeCheckDir();
    void runAction();
    // Asks before unmounting a mounted disk; a failed unmount is reported.
    void ejectUsb();
    void showEntryPosition(int index);
    // Back to the last page, then the eject question.
    void closePage();

    int loadUsbNumber() const { return LoadUsbNumber_; }
    bool busy() const { return busy_; }
    QLabel* label(int index) const { return managedAt(index); }
    BaseButtoScrollAreaWidget* entryList() const { return entryList_; }
    GeneralLineEdit* nameField() const { return nameField_; }
    QPushButton* affirmButton() const { return affirmButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    ProgressBar* progressBar() const { return progressBar_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* newLabel(const QString& text, QWidget* parent);
    QWidget* buildListColumn();
    QWidget* buildEditColumn();
    QHBoxLayout* buildButtonBar(QWidget* parent);
    QWidget* buildResultArea(QWidget* parent);
    void updateQss();
    void reloadEntries();
    void connectRobotSignals(bool on);

    QHBoxLayout* mainLayout_;
    BaseButtoScrollAreaWidget* entryList_;
    ProgressBar* progressBar_;
    GeneralLineEdit* nameField_ = nullptr;
    QPushButton* affirmButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    std::function<void()> closeFunc_;
    ActionFunc actionFunc_;
    LoadFunc loadFunc_;
    bool busy_ = false;
    int LoadUsbNumber_ = 0;
    std::vector<QMetaObject::Connection> shownConnections_;
};
