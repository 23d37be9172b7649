#pragma once

#include <QString>

#include "widgets/hboxlayoutwidget.h"

class MyLineEdit;
class QToolButton;

// The pendant's line-edit base: one MyLineEdit in a row, a clear button laid over its right end
// (shown while editing is enabled and the text fits left of it), and the last accepted text.
// Subclasses decide what the clear button and the end of an edit do.
class BaseLineEdit : public HBoxLayoutWidget {
    Q_OBJECT
public:
    explicit BaseLineEdit(QWidget* parent = nullptr);
    ~BaseLineEdit() override;

    virtual void reset() = 0;
    virtual void editingDynamic() = 0;
    virtual void updateClearButton(const QString& text);

    void setText(const QString& text);
    QString getText() const;
    void setMaxLength(int length);
    void setPlaceholderText(const QString& text);
    void setPasswordEcho();
    void setNormalEcho();
    void setEditEnabled(bool enabled);
    bool editEnabled() const { return editEnabled_; }

    MyLineEdit* lineEdit() const { return lineEdit_; }
    QToolButton* clearButton() const { return clearButton_; }
    QString lastText() const { return lastText_; }

signals:
    void textChanged(const QString& text);

protected:
    void initWidget(const QString& objectName);
    // The dressing of the parameter line edits: row, hidden clear button and inner edit named
    // for the style sheet.
    void initDynamicStyle();
    void resizeEvent(QResizeEvent* event) override;

    bool editEnabled_ = true;
    MyLineEdit* lineEdit_;
    QToolButton* clearButton_;
    QString lastText_;

private:
    QMetaObject::Connection clearConnection_;
    QMetaObject::Connection updateConnection_;
    QMetaObject::Connection editConnection_;
};
