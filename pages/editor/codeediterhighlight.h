#pragma once

#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>

class QTextDocument;

// The colours of program text. Mode 1 colours a module's rows (order names, optional parameters,
// numbers, addresses, block words, comments, strings); mode 0 colours the line-number column, the
// current row's number black and the others grey. After a new text the module's rows are
// coloured again step by step on the shared one-second tick rather than all at once.
class CodeEditerHighlight : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Created on the document, which owns it; the creator sets the mode right after.
    explicit CodeEditerHighlight(QTextDocument* document);

    void setMode(int mode) { mode_ = mode; }
    int mode() const { return mode_; }
    int curRow() const { return curRow_; }
    // The row the line-number column shows black.
    void setCurRow(int row) { curRow_ = row; }
    void addDoneRow(int row) { doneRows_.insert(row); }
    int nextRow() const { return nextRow_; }
    // Whether a stepwise pass waits for its next tick.
    bool isStepping() const { return static_cast<bool>(stepConnection_); }
    // How many rows were coloured since construction (also rows left uncoloured while the
    // program is busy).
    int highlightedBlocks() const { return highlightedBlocks_; }

    // "\b(w1|w2|...|)\b": every word followed by "|", so the alternatives end with an empty one.
    static QString buildWordPattern(const QStringList& words);

    // Starts colouring a new text anew, 50 rows on each one-second tick.
    void setCodeText(const QString& text);
    // One step of the pass.
    void rehighlightStep();

protected:
    void highlightBlock(const QString& text) override;

private:
    void highlightCode(const QString& text);

    int mode_ = 1;
    int curRow_ = -1;
    QStringList lines_;
    QSet<int> doneRows_;
    int nextRow_ = 0;
    QMetaObject::Connection stepConnection_;
    int highlightedBlocks_ = 0;
};
