#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "params/robotpara.h"
#include "program/project/widgetmgr.h"
#include "widgets/dialogs/basedialog.h"
#include "widgets/dynamicwidgetlayouts.h"

class QHBoxLayout;
class QVBoxLayout;
class ScrollAreaWidget;

// The form dialog: one field per row in a scrolling column under a title bar, with cancel and use
// at the bottom. Use collects every field's text, emits affirm() and closes; the dialog deletes
// itself when closed, so a page reads getValues() in its affirm() handler.
class CreateDialogs : public BaseDialog, public WidgetMgr<DynamicWidget_General> {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    CreateDialogs(const QString& title, QWidget* parent, Action closeFunc);

    // One field per row, the cancel and use buttons, then shows the dialog.
    void setParaRows(const std::vector<RobotPara>& rows);
    // The caller's own widget with buttons running the caller's actions, then shows the dialog.
    void addWidget(QWidget* widget, Action cancel, Action confirm, bool confirmStyle);
    // One more widget under the fields; a dialog field also feeds the value list.
    void addParaWidget(QWidget* widget);
    QStringList getValues() const { return values_; }
    // Grows the shown dialog, up to the pendant's window, so that its content needs no scroll:
    // a form whose fields would hide below the scroll while the screen has room.
    void growToContent();

public slots:
    // Every field's committed text lands here; false for an index outside the rows.
    bool updateValue(int index, QString text);
    void save();

signals:
    void affirm();

private:
    QHBoxLayout* buttonRow(QWidget* context, const Action& cancel, const Action& confirm, bool confirmStyle);

    QVBoxLayout* mainLayout_;
    QVBoxLayout* contentLayout_;
    ScrollAreaWidget* scrollArea_;
    Action closeFunc_;
    QStringList values_;
    QStringList temp_list_;
    QString title_;
};
