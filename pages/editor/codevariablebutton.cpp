/*
 * Builds the row for one variable and carries out its copying and removal on the program-data
 * model. The labels double as the row's state: a click reads type and name back from them, so a
 * text set through setTextList decides which variable a later click acts on. Removal checks for a
 * running thread twice, before the question and again after the answer. Neither action changes the
 * row itself; a refusal or a failure is told in a tip window.
 */
#include "pages/editor/codevariablebutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "program/model/programdatamodel.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/tipwindow.h"

CodeVariableButton::CodeVariableButton(const QString& name, const QString& type, const QString& variableName,
                                       const QString& valueText, QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      compileButton_(createBaseButton(
          ":/image/svg/code/compile.svg",
          QCoreApplication::translate("QObject", "Compile", "row button that opens the edit dialog"),
          "rebooting", this)),
      copyButton_(createBaseButton(":/image/svg/code/compile.svg",
                                   QCoreApplication::translate("QObject", "Copy"), "rebooting", this)),
      removeButton_(createBaseButton(":/image/svg/code/delete.svg",
                                     QCoreApplication::translate("QObject", "Remove"), "rebooting", this)),
      typeLabel_(new QLabel(type, this)),
      nameLabel_(new QLabel(variableName, this)),
      // A record's value of many elements is a long text: cut to the row, read whole by a press
      // held on it, each element in the editor.
      valueLabel_(new ElidedLabel(valueText, this, ElidedLabel::FreeText)) {
    valueLabel_->setObjectName("GrayF16");
    // A String value is the operator's own text: shown as it stands, never as markup.
    for (QLabel* label : {typeLabel_, nameLabel_, static_cast<QLabel*>(valueLabel_)}) {
        label->setTextFormat(Qt::PlainText);
    }
    // The value on show is the model's, looked up by name and type. The text passed in as
    // valueText stands only until the setText below replaces it.
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QVariant value = model->getVarInitValue(variableName, type);
    valueLabel_->setText(model->getValueTextFromQVariant(type, value));
    auto* layout = new QVBoxLayout(this);
    // Three lines in the list's 90-pixel row, every glyph whole.
    layout->setContentsMargins(10, 4, 10, 4);
    layout->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(typeLabel_);
    first->addWidget(nameLabel_);
    first->addStretch();
    layout->addLayout(first);
    layout->addWidget(valueLabel_);
    auto* second = new QHBoxLayout;
    second->setSpacing(20);
    second->addStretch();
    int index = 0;
    // The order of this list makes the numbers of buttonSubGroup: 0, 1, 2. The lambda copies
    // index, so a click reports the number its button had when connected and not the final 3.
    for (BaseButton* button : {compileButton_, copyButton_, removeButton_}) {
        second->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] {
            emit buttonSubGroup(index);
            if (index == 1) {
                copyVariable();
            } else if (index == 2) {
                clickedVarRemove(typeLabel_->text(), nameLabel_->text());
            }
        });
        // A press on a small button is passed on as a press of the row, so listeners of the row's
        // pressed and released hear it too.
        connect(button, &QPushButton::pressed, this, &QPushButton::pressed);
        connect(button, &QPushButton::released, this, &QPushButton::released);
        ++index;
    }
    layout->addLayout(second);
    if (value != value_) {
        value_ = value;
        emit changeValue(value_);
    }
    // The row listens to its own signal: an emit of changeValue updates both the stored value and
    // the label. The connection comes after the emit above, so the first value is not written to
    // the label twice.
    connect(this, &CodeVariableButton::changeValue, this, [this](const QVariant& newValue) {
        value_ = newValue;
        valueLabel_->setText(
            ProgramDataModel::getInstance()->getValueTextFromQVariant(typeLabel_->text(), newValue));
    });
}

// Looks the variable up under its present name and inserts the result under the name getAutoName
// returns, with the type taken from the label.
void CodeVariableButton::copyVariable() {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QString name = nameLabel_->text();
    const QString newName = model->getAutoName(name);
    int attribute = 0;
    QStringList dims;
    QVariant value;
    model->varExists(name, attribute, dims, value);
    if (!model->insertVariable(typeLabel_->text(), newName, attribute, dims, value, 1)) {
        TipWindow::getInstance()->addDialogItem(5, qtr("Copy Var"), qtr("Create new variable fail"), {},
                                                qtr("cancel"), qtr("affirm"));
    }
}

// Static, so the answer to the removal question can call it without a row object.
bool CodeVariableButton::refuseWhileRunning(const QString& name) {
    QString threadName;
    QString moduleName;
    if (!ProgramDataModel::getInstance()->checkVarInRunningThread(name, threadName, moduleName)) {
        return false;
    }
    LOG_DEBUG(
        "[CodeVariableButton::clickedVarRemove] The thread using variable is running, varName={}, "
        "threadName={}, moduleName={}",
        name, threadName, moduleName);
    TipWindow::getInstance()->addDialogItem(4, qtr("Remove Var"),
                                            qtr("The thread=%1 using variable is running").arg(threadName),
                                            {}, QString(), qtr("affirm"));
    return true;
}

void CodeVariableButton::clickedVarRemove(const QString& type, const QString& name) {
    LOG_DEBUG("[CodeVariableButton::clickedVarRemove] Clicked Remove Button, Var={}", name);
    if (refuseWhileRunning(name)) {
        return;
    }
    // The answer arrives later. The lambda therefore holds copies of type and name and no pointer
    // to the row, which may have left the list by then.
    TipWindow::getInstance()->addDialogItem(
        4, qtr("Remove Var"), qtr("Do you want to remove the variable named:") + name + " ?",
        [type, name] {
            // A thread may have started while the question was open.
            if (refuseWhileRunning(name)) {
                return;
            }
            LOG_DEBUG("[CodeVariableButton::clickedVarRemove] Clicked remove var, type={}, name={}.", type,
                      name);
            if (!ProgramDataModel::getInstance()->delVariable(type, name, true)) {
                TipWindow::getInstance()->addDialogItem(5, qtr("Remove Var"), qtr("Remove variable fail"), {},
                                                        qtr("cancel"), qtr("affirm"));
            }
        },
        qtr("cancel"), qtr("affirm"));
}

QString CodeVariableButton::getText() {
    return nameLabel_->text();
}

// Changes the label alone; the variable in the model keeps its name.
int CodeVariableButton::setButtonText(const QString& text) {
    nameLabel_->setText(text);
    return 0;
}

// Missing entries leave their labels as they are: a list of one changes the type only. The third
// entry changes the shown text, while value() keeps returning the stored QVariant.
void CodeVariableButton::setTextList(const QStringList& texts) {
    QLabel* labels[] = {typeLabel_, nameLabel_};
    for (int i = 0; i < 2 && i < texts.size(); ++i) {
        labels[i]->setText(texts.at(i));
    }
    if (texts.size() > 2) {
        valueLabel_->setText(texts.at(2));
    }
}

// Takes fullText for the value because the label may show it cut to the row's width.
QStringList CodeVariableButton::getTextList() {
    return {typeLabel_->text(), nameLabel_->text(), valueLabel_->fullText()};
}

QString CodeVariableButton::varTypeText() const {
    return typeLabel_->text();
}

void CodeVariableButton::setSubButtonsEnabled(bool enabled) {
    for (BaseButton* button : {compileButton_, copyButton_, removeButton_}) {
        button->setEnabled(enabled);
    }
}
