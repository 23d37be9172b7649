/*
 * Shows one row of a list: a title over a description, an optional switch with an info text in the
 * middle, and action buttons on the right. The constructor stores the texts first and then builds
 * the view from them, so the order of the two calls matters. Button clicks and switch changes both
 * leave through buttonSubGroup, told apart by index. A variable item gets four buttons instead of
 * two, and whether its last two show depends on the variable's type, which is asked from the
 * program's data model.
 */
#include "widgets/buttons/taskmodulebutton.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"
#include "widgets/buttons/switchbutton.h"

namespace {
// Positions in the order buildView adds a variable item's buttons: Copy 0, Remove 1, Record 2,
// Motion 3. Adding or moving a button there means changing these too.
constexpr int kRecordButton = 2;
constexpr int kMotionButton = 3;

// Hidden on purpose; a child of an item not yet shown is hidden only until the item shows.
bool explicitlyHidden(const QWidget* widget) {
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QString elided(const QLabel* label, const QString& text) {
    return QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, TaskModuleButton::kDescribeWidth);
}
}  // namespace

TaskModuleButton::TaskModuleButton(const QStringList& texts, const QString& name, QWidget* parent)
    : TaskModuleButton(texts, name, false, parent) {}

TaskModuleButton::TaskModuleButton(const QStringList& texts, const QString& name, bool variableItem,
                                   QWidget* parent)
    : UnderlineButton(name, QString(), QString(), QString(), parent),
      titleLabel_(new QLabel(this)),
      describeLabel_(new QLabel(this)),
      variableItem_(variableItem),
      infoLabel_(new QLabel(this)) {
    // No action button and no switch exist yet: only the texts are taken.
    setTextList(texts);
    buildView();
}

void TaskModuleButton::buildView() {
    if (variableItem_) {
        describeLabel_->setFixedWidth(kDescribeWidth);
        addActionButton(QT_TRANSLATE_NOOP("QObject", "Copy"),
                        ":/image/svg/code/EditProgram_Copy _008cd6.svg");
        addActionButton(QT_TRANSLATE_NOOP("QObject", "Remove"), ":/image/svg/code/delete.svg");
        addActionButton(QT_TRANSLATE_NOOP("QObject", "Record"), ":/image/svg/code/record_008cd6.svg");
        addActionButton(QT_TRANSLATE_NOOP("QObject", "Motion"), ":/image/svg/code/record_008cd6.svg");
    } else {
        // It opens the row's edit dialog: the Chinese screen says edit.
        addActionButton(QT_TRANSLATE_NOOP3("QObject", "Compile", "row button that opens the edit dialog"),
                        ":/image/svg/code/compile.svg");
        addActionButton(QT_TRANSLATE_NOOP("QObject", "Remove"), ":/image/svg/code/delete.svg");
    }
    describeLabel_->setObjectName("Describe");

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(titleLabel_);
    left->addWidget(describeLabel_);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(40);
    middle->addStretch();
    // The switch is made only here, from the tag taken in the constructor; a tag that first comes
    // with a later setTextList is stored but brings no switch.
    if (!switchTag_.isEmpty()) {
        switch_ = new SwitchButton(this);
        connect(switch_, &SwitchButton::sigSwitchChanged, this, &TaskModuleButton::switchChanged);
        // Setting the state emits no sigSwitchChanged, so the row does not announce its initial
        // state. An empty or non-numeric text converts to 0, which is off.
        switch_->setSwitch(switchState_.toInt() != 0);
        middle->addWidget(switch_);
    }
    middle->addWidget(infoLabel_);
    middle->addStretch();
    if (!variableItem_) {
        infoLabel_->hide();
    }

    auto* right = new QHBoxLayout;
    right->addStretch();
    for (QPushButton* button : widgets_) {
        right->addWidget(button);
    }

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(middle);
    main->addLayout(right);
    titleLabel_->setFixedWidth(240);
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    infoLabel_->setFixedWidth(150);
    infoLabel_->setAlignment(Qt::AlignCenter);
}

void TaskModuleButton::addActionButton(const char* text, const QString& icon) {
    addTranslatedButton(QCoreApplication::translate("QObject", text), icon);
}

// The comment is part of the key under which a translation is found, so it has to be passed along
// with the source text.
void TaskModuleButton::addActionButton(const ActionText& text, const QString& icon) {
    addTranslatedButton(QCoreApplication::translate("QObject", text.source, text.comment), icon);
}

void TaskModuleButton::addTranslatedButton(const QString& text, const QString& icon) {
    BaseButton* button = createBaseButton(icon, text, QStringLiteral("rebooting"), this);
    // The place in this list decides the button's position in the layout and which one the index
    // constants mean.
    widgets_.push_back(button);
    connect(button, &QPushButton::clicked, this, &TaskModuleButton::actionClicked);
}

void TaskModuleButton::actionClicked() {
    // sender() is valid only while a signal is being delivered, so this must stay a slot of the
    // buttons and not be called directly.
    emit buttonSubGroup(managedIndex(qobject_cast<QPushButton*>(sender())));
}

void TaskModuleButton::switchChanged(bool on) {
    // The switch only asks for the change, and the row grants it at once. State and text are set
    // before the signal, so a receiver that calls getTextList sees the new value.
    switch_->setSwitch(on);
    switchState_ = on ? QStringLiteral("1") : QStringLiteral("0");
    emit buttonSubGroup(kSwitchIndex);
}

QString TaskModuleButton::getText() {
    return titleLabel_->text();
}

int TaskModuleButton::setButtonText(const QString& text) {
    titleLabel_->setText(text);
    return 0;
}

// The list is read by position: title, description, switch tag, switch state, info text. A shorter
// list leaves the remaining fields as they were: two entries change the title and description
// only, and an empty list changes nothing.
void TaskModuleButton::setTextList(const QStringList& texts) {
    if (texts.isEmpty()) {
        return;
    }
    titleLabel_->setText(texts.at(0));
    if (texts.size() >= 2) {
        if (!variableItem_) {
            describeLabel_->setText(texts.at(1));
        } else {
            const QString type = variableType(texts.at(0));
            if (type == QLatin1String("Tool") || type == QLatin1String("User")) {
                QStringList values;
                // For these two types the description comes from the robot parameters and not from
                // the list: values 1, 2 and 3 show as [1,2,3], cut with an ellipsis when wider
                // than the label.
                frameValues(type, texts.at(0), values);
                describeLabel_->setText(elided(describeLabel_, "[" + values.join(',') + "]"));
            } else {
                describeLabel_->setText(elided(describeLabel_, texts.at(1)));
                // Has to follow the new title and description, because canRecord reads both back
                // from the labels.
                updateRecordButtons();
            }
        }
    }
    if (texts.size() >= 3) {
        switchTag_ = texts.at(2);
    }
    if (texts.size() >= 4) {
        switchState_ = texts.at(3);
        if (switch_ != nullptr) {
            switch_->setSwitch(switchState_.toInt() != 0);
        }
    }
    if (texts.size() >= 5) {
        infoLabel_->setText(texts.at(4));
    }
}

QStringList TaskModuleButton::getTextList() {
    // These are the texts as displayed, so a variable item's description may be the shortened one.
    // The info text is not included.
    return {titleLabel_->text(), describeLabel_->text(), switchTag_, switchState_};
}

bool TaskModuleButton::canRecord() {
    // The first button stands for the whole group: after setSubButtonsHidden(true) it is
    // explicitly hidden, so a later text change or show event cannot bring Record and Motion back.
    if (!variableItem_ || widgets_.empty() || explicitlyHidden(widgets_.front())) {
        return false;
    }
    if (describeLabel_->text() == QLatin1String("Array")) {
        return false;
    }
    return isPointsVariable(titleLabel_->text());
}

void TaskModuleButton::updateRecordButtons() {
    const bool record = canRecord();
    for (int index : {kRecordButton, kMotionButton}) {
        if (QPushButton* button = managedAt(index)) {
            button->setVisible(record);
        }
    }
}

void TaskModuleButton::setSubButtonsHidden(bool hidden) {
    if (hidden) {
        for (QPushButton* button : widgets_) {
            button->hide();
        }
        return;
    }
    // The order counts: canRecord answers false while the first button is hidden, so Copy must be
    // shown before Record and Motion are considered.
    for (int index = 0; index < managedCount(); ++index) {
        QPushButton* button = managedAt(index);
        if (index < kRecordButton) {
            button->show();
        } else if (canRecord()) {
            button->show();
        }
    }
}

void TaskModuleButton::setButtonsEnabled(bool enabled) {
    for (QPushButton* button : widgets_) {
        button->setEnabled(enabled);
    }
    if (switch_ != nullptr) {
        switch_->setEnabled(enabled);
    }
}

void TaskModuleButton::showEvent(QShowEvent* event) {
    UnderlineButton::showEvent(event);
    // In the constructor the texts are set before any button exists, so this settles Record and
    // Motion for a new row. It also asks the data model again each time the row is shown.
    if (variableItem_) {
        updateRecordButtons();
    }
}

QString TaskModuleButton::variableType(const QString& name) {
    return ProgramDataModel::getInstance()->getVarType(name, false, false);
}

bool TaskModuleButton::isPointsVariable(const QString& name) {
    return ProgramDataModel::getInstance()->checkVarReference(name, QStringLiteral("Points"), false, false) ==
           ResultCode::Success;
}

int TaskModuleButton::frameValues(const QString& kind, const QString& frame, QStringList& values) {
    return RbParaModel::getInstance()->getToolUserData(kind, frame, values);
}
