/*
 * A name field that tests an entry, remembers it in lastText_ and commits it to the parent
 * DynamicWidget at once. Model values replace lastText_ without a test, so both a refusal and
 * reset() return to the newest of the two.
 */
#include "widgets/inputs/generallineedit.h"

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "widgets/dynamicwidget.h"
#include "widgets/inputs/mylineedit.h"

GeneralLineEdit::GeneralLineEdit(QWidget* parent, bool freeText) : BaseLineEdit(parent), freeText_(freeText) {
    initDynamicStyle();
}

int GeneralLineEdit::setDynamicValue(const QString& text) {
    lineEdit_->setText(text);
    // A text too long for the field is shown from its beginning rather than its end.
    if (!textFitsLineEdit(lineEdit_, 0)) {
        lineEdit_->setCursorPosition(0);
    }
    lastText_ = text;
    lineEdit_->setStyleSheet("color: black");
    return DynamicBase::setDynamicValue(text);
}

void GeneralLineEdit::setDynamicEnabled(bool enabled, const QString&) {
    setEditEnabled(enabled);
}

void GeneralLineEdit::editingDynamic() {
    const QString typed = lineEdit_->text();
    if (!freeText_ && !ProgramDataModel::isIdentifier(typed)) {
        // A refused entry: the last accepted name comes back, unmarked and uncommitted.
        LOG_WARN("[GeneralLineEdit::editingDynamic] Input is not an identifier; text = {}", typed);
        lineEdit_->setText(lastText_);
        return;
    }
    if (lastText_ == typed) {
        return;
    }
    // Updated before the commit, because commitToParent() sends lastText_ and not the field's
    // text.
    lastText_ = lineEdit_->text();
    lineEdit_->setStyleSheet("color: red");
    commitToParent();
}

// Commits even when nothing has changed, unlike editingDynamic().
void GeneralLineEdit::reset() {
    lineEdit_->setText(lastText_);
    commitToParent();
}

void GeneralLineEdit::updateClearButton(const QString& text) {
    BaseLineEdit::updateClearButton(text);
    if (text.isEmpty()) {
        // An emptied field drops the red mark, so the next typing starts in black.
        lineEdit_->setStyleSheet("color: black");
    }
}

void GeneralLineEdit::commitToParent() {
    if (auto* owner = qobject_cast<DynamicWidget*>(parent())) {
        owner->valueChange(lastText_);
    }
}
