#pragma once

#include <QComboBox>
#include <QMap>
#include <QString>
#include <QStringList>

#include "widgets/dynamicbase.h"
#include "widgets/textfit.h"

// The program's drop-down. Bound to a parameter row its value is the option index as text; a
// notifying box hands every change of its text to its row widget. It never takes the keyboard
// focus by itself. In keyboard-entry mode ("openEdite") the box is editable and its drop-down
// button clears the text instead of opening the list.
class DynamicComboBox : public QComboBox, public DynamicBase {
    Q_OBJECT
public:
    // With notifyParent the parent is the row's DynamicWidget.
    DynamicComboBox(const QStringList& options, QWidget* parent, bool notifyParent);
    explicit DynamicComboBox(const QStringList& options, QWidget* parent = nullptr);

    // The current option index (-1 for none); the map boxes give the mapped value.
    virtual int getCurrentIndex();

    // Both do nothing while values do not move the selection (setDynamicEnabled false).
    void setIndex(int index, bool withSignals);
    void setCurrentTextSilently(const QString& text);
    // isItem: selects the item, silently; otherwise the box turns editable and shows the text.
    void setComboText(const QString& text, bool isItem);
    // Silent: replaces the items and selects text when the list holds exactly it.
    void setItems(const QStringList& list, const QString& text);
    // Not silent: one item with the text.
    void setOnlyItem(const QString& text);
    // Silent: replaces the items and keeps the current text when the list holds it.
    void resetItems(const QStringList& list);
    void makeEditable();
    void setOpenEdit(bool on);
    bool isOpenEdit() const { return openEdit_; }
    bool dynamicEnabled() const { return dynamicEnabled_; }
    // Whether the current text fits the box's width.
    bool textFits() const;
    void showPopup() override;

    int setDynamicValue(const QString& text) override;
    QString getShowText() override;
    void setShowText(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;
    QString getCurrentValue() override;
    // The current text as the box draws it: in a smaller face where the box is too narrow for
    // it, cut with "…" only where even the smallest face is too wide.
    QString shownText() const;
    // Of the box's face, the current text is drawn at: below 1 when it is drawn smaller to fit.
    qreal shownScale() const;
    // Narrow enough for its widest option in the smallest face: in a row too narrow for it and
    // its name, the box gives way as well instead of leaving the name to be cut.
    QSize minimumSizeHint() const override;

signals:
    // Before the list opens or the wheel steps the selection, so an owner can refill the items.
    void showPopupDynamicComboBox();

protected:
    void wheelEvent(QWheelEvent* event) override;
    // The current text fitted to the box; a cut text shows whole as the tool tip (unless the box
    // has one of its own).
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void repolish();
    void selectSilently(int index);
    // Opens the list, without the announcement.
    void openList();
    // Keeps the open list inside the box's window: it never covers the window's tab row.
    void keepListInPage();

    bool openEdit_ = false;
    QString savedEditText_;
    bool dynamicEnabled_ = true;
    QString showText_;

private:
    TextFit shownFit() const;

    bool listViewMade_ = false;
    // The tool tip this box set itself for a cut text.
    QString elidedTip_;
};

// A box whose options stand for controller values: option index k is value map[k], an index
// that is no key stands for itself.
class DynamicComboBoxMap : public DynamicComboBox {
    Q_OBJECT
public:
    DynamicComboBoxMap(const QStringList& options, const QMap<int, int>& indexToValue, bool notifyParent,
                       QWidget* parent);

    int valueOfIndex(int index) const;
    // The smallest index standing for the value; the value itself when none does.
    int indexOfValue(int value) const;

    int getCurrentIndex() override;
    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;
    QString getCurrentValue() override;

protected:
    QStringList options_;
    QMap<int, int> indexToValue_;
};

// The robot model box: SCARA and column SCARA share code 2, told apart by Robot/scaraExtend.
class DynamicComboBoxRobotMap : public DynamicComboBoxMap {
    Q_OBJECT
public:
    DynamicComboBoxRobotMap(const QStringList& options, const QMap<int, int>& indexToValue, bool notifyParent,
                            QWidget* parent);

    int setDynamicValue(const QString& text) override;
    void showPopup() override;
};
