#pragma once

#include <QString>
#include <initializer_list>

#include "pages/editor/baseorderediteritem.h"

// The edit menu of the side panel: ten buttons that cut, copy, paste, comment, delete, change,
// select and undo rows of the open module. The page edits nothing itself: each button becomes a
// signal to the editor group, which tells the page back which buttons fit the cursor's row.
class EditProgramWidget : public BaseOrderEditerItem {
    Q_OBJECT
public:
    // The button indexes of the page's button group.
    enum Button {
        Cut = 0,
        Copy = 1,
        PasteAbove = 2,
        PasteBelow = 3,
        Note = 4,
        Delete = 5,
        ChangeOrder = 6,
        SelectRange = 7,
        Revoke = 8,
        Recovery = 9,
        ButtonCount = 10
    };

    explicit EditProgramWidget(QWidget* parent = nullptr);
    ~EditProgramWidget() override;

    void buildPanel(const QString& icon, const QString& title) override;
    void showMainPage() override;
    // The page has no search bar.
    QWidget* createSearchBar() override;

    // The rows last cut or copied, as the editor group hands them over.
    void setPasteValue(const QString& value);
    // The text of the cursor's row; false for a comment row (the Note button then removes the mark).
    bool setCurRowText(const QString& text);
    void setChangeOrderEnabled(bool enabled);
    // Rows that may not be edited on their own (a routine's head and end rows): nothing but undo.
    void lockRowEdit(bool locked);
    // The empty-statement placeholder: only pasting, once something was cut or copied.
    void lockRowEditKeepPaste(bool locked);
    // While a range is selected: cut, copy and delete, and Note when the range may be noted.
    void setRowEnabled(bool noteEnabled);
    // Buttons 0 to 7 back to their usual state; undo and redo are left alone.
    void resetButtons();
    void setPasteEnabled(bool enabled);

    QString pasteValue() const { return m_pasteValue; }
    QString curRowText() const { return m_curRowText; }
    bool isPasteEnabled() const { return m_pasteEnabled; }
    bool isSelectRangeOn() const { return m_selectRangeOn; }
    // Whether a row text may be commented (it is no comment yet).
    static bool isNotable(const QString& text);

signals:
    void cutSelectedRow();
    void copySelectedRow();
    // type 0 above the selected rows, 2 below them.
    void pasteToSelectedRow(QString value, int type);
    void noteSelectedRow(bool value);
    void deleteSelectedRow();
    void revokeModify();
    void cancelRevokeModify();
    void openSelectRange();
    void changeOrder();

private:
    void buttonClicked(int index);
    void setButtonsEnabled(std::initializer_list<int> indexes, bool enabled);

    bool m_pasteEnabled = false;
    QString m_pasteValue;
    QString m_curRowText;
    bool m_selectRangeOn = false;
    // The scroll area of the button list, made with the list; the layout of the panel takes it.
    QWidget* m_buttonArea = nullptr;
};
