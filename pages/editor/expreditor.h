#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QVector>
#include <vector>

#include "app/core/observerstring.h"

// The one-line field of the expression page. An expression is a row of elements separated by
// single blanks: operands (names, numbers, array references as P1[2], calls as
// OffsetC(P1,0,0,10)), arithmetic and relational operators. An operand not chosen yet is the
// placeholder "<EXP>", and the editor keeps the data type of every placeholder, in text order.
// A tap chooses the element under the cursor (highlighted and published with its position and
// expected type); the page then replaces it, deletes it or adds an operator after it.
// Positions are characters of the line (one line: block and document positions coincide).
class ExprEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ExprEditor(QWidget* parent = nullptr);
    ~ExprEditor() override;

    // Sets the text and one placeholder entry of `type` per "<EXP>"; the change and cursor signals
    // fire once, for the final text.
    void setExprText(const QString& text, const QString& type);
    QString exprText() const;
    void setDefaultType(const QString& type);
    QString getDefaultExpType() const { return m_defaultType; }
    // While blocked, cursor moves choose nothing (a tap still does).
    void setCursorSignalBlocked(bool blocked);
    // Key presses reach the field only while enabled (at first).
    void setKeyInputEnabled(bool enabled) { m_keyInputEnabled = enabled; }
    bool keyInputEnabled() const { return m_keyInputEnabled; }
    int cursorColumn() const;
    // Selects the current element in the editor's cursor, quietly.
    void selectCurrentElement();
    // The element under the cursor made current (range and type), quietly; its text.
    QString updateSelectedTextInBlocked();
    // The element under the cursor of its line; nothing is stored. -1 and empty when none.
    QString findBlockAtCursor(int& first, int& last, QString& type) const;

    QString getSelectedText() const { return m_selectedText.value(); }
    QString selectedType() const { return m_selectedType; }
    QVector<int> elementRange() const { return m_elementRange; }
    QVector<int> clickedRange() const { return m_clickedRange; }
    std::vector<QString> exprTypes() const { return m_exprType; }

    // Editing. `kind` is the expression kind of the page: "String" for a string expression, any
    // other text for a numeric or logical one.
    void addText(const QString& text);
    void insertText(int pos, const QString& text, const QString& type);
    void replaceText(const QString& text);
    void delText(const QString& kind);
    void lastText(const QString& kind);
    void deleteCharacterBeforeCursor();

    // The placeholder type list. A position names the placeholder it touches (from its first
    // character to just after its last); -1 when it touches none.
    int expIndexAt(int position) const;
    void addEXPType(int pos, const QString& type);
    void delEXPType(int pos);
    void setEXPType(int pos, const QString& type);
    void anlysisEXP(const QString& text, const QString& type);

    // Checks the text as an expression of the data type: kind 1 conditions, 2 an operand that is
    // no number, 3 any operand, 4 a numeric expression; any other kind finds nothing. False on
    // errors, which with showErrors are listed in a warning.
    bool checkExpression(int checkKind, const QString& exprType, bool showErrors);
    // The error list of the last check that found errors ("Error1: ...\n" per error).
    QString lastErrorText() const { return lastErrorText_; }

    void highlightRange(int start, int end, bool on);

signals:
    void blockClicked();
    void textSelected(const QString& name, int pos, int startPos, const QString& expType);
    void focusOut();

public slots:
    void onBlockClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    struct Element {
        QString text;
        int first = -1;
        int last = -1;
        QString type;
    };
    // The splitter: the element of `line` under the cursor column.
    Element splitLine(const QString& line, int cursor) const;
    QString elementType(const QString& line, const Element& element, bool arrayOrCall) const;
    bool isTokenChar(QChar c) const;
    bool isArithmetic(const QString& text) const { return m_arithmeticOps.contains(text); }
    bool isRelational(const QString& text) const { return m_relationalOps.contains(text); }
    bool hasElement() const;

    // Quiet edits without highlight. A removal drops the type entries of the placeholders it
    // takes away or breaks; an insertion adds one entry of `type` per placeholder it brings.
    void insertPlain(int pos, const QString& text);
    void addTypesIn(int from, int to, const QString& type);
    void removeRange(int start, int end);
    // Moves the editor cursor; the element under it is chosen as by a cursor move, also when the
    // cursor was there already.
    void moveCursorTo(int pos);
    void selectRange(int start, int end);
    void cursorMoved();
    // Typed text keeps one type per placeholder: those it leaves keep theirs, those it breaks go.
    void keepTypesThroughTyping(const QString& before, const QString& after);

    QStringList m_arithmeticOps;
    QStringList m_relationalOps;
    QStringList m_operatorChars;
    QVector<int> m_elementRange;
    QVector<int> m_clickedRange;
    QTextCursor m_cursor;
    ObserverString m_selectedText;
    QString m_selectedType;
    bool m_blockCursorSignal = false;
    bool m_keyInputEnabled = true;
    std::vector<QString> m_exprType;
    QString m_defaultType;
    QString lastErrorText_;
};
