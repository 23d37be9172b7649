#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>

#include "widgets/textfit.h"

// The program's own push button: a normal and a selected look (picture and text each), the look
// published as a dynamic property named by the style name for the style sheet, an index its
// owner keeps in it, touch defaults (no focus, never a default button), and one operation-log
// entry per click. The application's event hook leaves these buttons to record themselves.
class BaseButton : public QPushButton {
    Q_OBJECT
public:
    BaseButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
               const QString& text, const QString& selectedText, QWidget* parent = nullptr);
    BaseButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
               const QString& text, QWidget* parent = nullptr);
    BaseButton(const QString& name, const QString& normalIcon, const QString& text,
               QWidget* parent = nullptr);
    BaseButton(const QString& name, const QString& text, QWidget* parent = nullptr);
    ~BaseButton() override;

    // The text shown now.
    virtual QString getText();
    // Shows text; it becomes the normal text only while no selected text is set. Returns 0.
    virtual int setButtonText(const QString& text);
    // The first text of the list; nothing for an empty list.
    virtual void setTextList(const QStringList& texts);
    virtual QStringList getTextList();
    virtual void setSelected(bool selected);

    bool isSelected() const { return selected_; }
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    QString styleName() const { return name_; }

    // Stores both pictures and shows the one of the current look (an empty path clears it).
    void setIcons(const QString& normalIcon, const QString& selectedIcon);
    // Marks a pending choice ("temporary") while not selected; a selected button keeps true.
    void setStateProperty(const QString& value);
    // The text as it is drawn: in a smaller face when the button is too narrow for it, cut with
    // "…" only when even the smallest face is too wide; the whole text is then the tool tip
    // (unless the button has a tool tip of its own).
    QString shownText() const;
    // Of the button's face, the text is drawn at: below 1 when it is drawn smaller to fit.
    qreal shownScale() const;

signals:
    // Sent by subclasses with inner buttons: the index of the inner button pressed.
    void buttonSubGroup(int index_sub);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initButton();
    // The room for the text beside the picture.
    int textRoom() const;
    TextFit shownFit() const;
    void updateElidedTip();
    void showIcon(const QString& path);
    void repolish();
    void recordClick();

    QString name_;
    bool selected_ = false;
    QString selectedIcon_;
    QString normalIcon_;
    int index_ = 0;
    QString text_;
    QString selectedText_;
    // The tool tip this button set itself for a cut text.
    QString ownTip_;
};

// A BaseButton with a thin grey line along its bottom edge, for list items.
class UnderlineButton : public BaseButton {
    Q_OBJECT
public:
    UnderlineButton(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                    const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Ready-styled buttons: the style name is also the object name, so rules by object name apply.
BaseButton* createBaseButton(const QString& normalIcon, const QString& selectedIcon, const QString& text,
                             const QString& selectedText, const QString& name, QWidget* parent);
BaseButton* createBaseButton(const QString& normalIcon, const QString& text, const QString& name,
                             QWidget* parent);

// The widget's tool tip becomes the translation of text.
void setTranslatedToolTip(QWidget* widget, const QString& text);
// Drops every occurrence (case-sensitive) of each string of toRemove; the rest keep their order.
void removeAllStrings(QStringList& list, const QStringList& toRemove);
