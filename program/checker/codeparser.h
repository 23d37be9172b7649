#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <set>

#include "program/checker/codetoken.h"
#include "robotlink/resultcode.h"

// The syntax checker of the robot language. One object checks one text (a module, a condition,
// an expression or an operand) on the GUI thread and is thrown away afterwards; its findings are
// an error map from row to message.
class CodeParser : public QObject {
    Q_OBJECT
public:
    CodeParser(const QString& codeText, const QString& threadName, const QString& moduleName,
               QObject* parent = nullptr);

    // Blocks that may open inside one another within a routine.
    static constexpr int kMaxNestDepth = 3;

    // The tokens of `text` in text order, each carrying `module`. Never fails; unknown characters
    // are dropped.
    static QVector<CodeToken> tokenize(const QString& text, const QString& module);

    // Rows of the lines of `text` whose trimmed text begins with `findText`, searched from
    // `startRow` for `count` rows (to the end when the count is not positive or runs past it).
    static QVector<int> findTextRow(const QString& text, const QString& findText, int startRow, int count);
    // findTextRow over the checked text from the search start row to its end.
    QVector<int> findRow(const QString& findText) const;

    QString codeText() const { return codeText_; }

    // Rewrites the text into the canonical layout (one statement per line, four blanks per open
    // block, main routines first) and goes on working on the result.
    QString scanCode();

    // The module's errors: row to message, empty for a correct text.
    QMap<int, QString> checkBlocks();

    // Every unconditional call {module, row, calling routine, called routine} and every line
    // holding a Call, left behind by checkBlocks.
    std::set<QStringList> callRecords() const { return callRecords_; }
    QVector<CodeLine> callLines() const { return callLines_; }

    // The editor's checks of one text: every line one condition; every line one numeric expression
    // of `type`; the whole text one operand of `type` (`noNumber` refuses numbers).
    QMap<int, QString> checkConditionLines();
    QMap<int, QString> checkFloatExpressions(const QString& type);
    QMap<int, QString> checkPointExpressions(const QString& type, bool noNumber);

    // A call line of `threadName`, checked by the compile once every routine of the thread is known.
    int checkCall(const QString& threadName, const CodeLine& line, int& location);

    // True when the text reads as a whole decimal number outside minimum..maximum.
    static bool isOutOfRange(const QString& text, qint64 minimum, qint64 maximum);

private:
    QMap<int, QString> checkModuleLines(const QVector<CodeToken>& tokens);
    int checkOrderLine(const CodeLine& line, int& location);
    int checkNesting(const CodeToken& opener);
    int checkFunc(const CodeLine& line, int& location);
    int checkEndfunc(const CodeLine& line, int& location);
    int checkSetExtSys(const CodeLine& line, int& location);

    // Operands, conditions and expressions. Every operand check leaves the operand it refused
    // (a name) in refusedOperand_, for the message of the line.
    void noteOperand(const QString& text, int code);
    int checkOperand(const QString& text, const QString& type, bool allowConst, bool isLValue);
    int checkTypedOperand(const QString& text, const QStringList& types, bool allowConst, bool isLValue);
    int checkConditionOrder(const QString& startWord, const QString& endWord, const CodeLine& line,
                            int& location);
    int checkCondition(const CodeLine& line, int& location, int bound);
    int checkNumericExpression(const QString& type, const CodeLine& line, int& location);
    int checkPointOperand(const QString& text);
    int checkPointFunction(const QString& text);
    int checkPointFunctionAt(const QString& text, int depth);

    // Flow, data, I/O and communication orders.
    int checkAssignment(const CodeLine& line, int& location);
    int checkFor(const CodeLine& line, int& location);
    int checkLabel(const CodeLine& line, int& location);
    int checkGoto(const CodeLine& line, int& location);
    int checkWaitTime(const CodeLine& line, int& location);
    int checkWaitCondition(const CodeLine& line, int& location);
    int checkAskQuestion(const CodeLine& line, int& location);
    int checkPrint(const CodeLine& line, int& location);
    int checkError(const CodeLine& line, int& location);
    int checkVelset(const CodeLine& line, int& location);
    int checkClockNumber(const QString& text);
    int checkClock(const CodeLine& line, int& location);
    int checkClockStop(const CodeLine& line, int& location);
    int checkRegisterValue(const CodeLine& line, bool isGet, int& location);
    int checkCurrentPosition(const CodeLine& line, int& location);
    int checkSetDO(const CodeLine& line, int& location);
    int checkSetGOut(const CodeLine& line, int& location);
    int checkSocketNumber(const CodeLine& line);
    int checkSocketClose(const CodeLine& line, int& location);
    int checkSocketOpen(const CodeLine& line, int& location, bool client);
    int checkSocketTransfer(const CodeLine& line, int& location, bool receive);

    // Motion, arc-welding and pallet orders.
    int expectNext(const CodeLine& line, int& location, bool comma, int missingCode);
    int checkMotionOperand(const CodeLine& line, int& location, const QString& type);
    int checkMoveOrder(int type, const CodeLine& line, int& location);
    int checkArcOrder(int type, const CodeLine& line, int& location, bool weaveAllowed);
    int checkMotionOptions(const CodeLine& line, int& location);
    int checkSetPallet(const CodeLine& line, int& location);

    // The token lines of a text, row by row; rows without tokens are left out.
    QVector<CodeLine> splitLines(const QVector<CodeToken>& tokens) const;

    void setLineCount();
    // The checked text split at "\n", made once per entry.
    const QStringList& codeLines();
    // The names of the labels that a Goto on `row` reaches: the rows findFuncOrder gives for
    // "Label", from an index of the text made once per entry (a long module has a Goto in many
    // routines, and each search would read the text from its start).
    QStringList routineLabels(int row);
    // "line number:…; location:…; message" of a failed statement; a message about a variable
    // names the one the line's check refused, when it refused a name.
    QString statementError(int row, int location, int code) const;
    // "line number:…; text" of a block left open.
    QString openBlockError(int row, const QString& text) const;

    QString refusedOperand_;
    QStringList boolWords_;
    int lineCount_ = 0;
    int searchStartRow_ = 0;
    QString threadName_;
    QString moduleName_;
    QString codeText_;
    bool isMotionThread_ = false;
    bool inErrorHandler_ = false;
    std::set<int> openIfRows_;
    std::set<int> openFuncRows_;
    std::set<int> openWhileRows_;
    std::set<int> openForRows_;
    QStringList conditionTypes_;
    QStringList boolOperators_;
    QStringList expressionTypes_;
    int nestDepth_ = 0;
    int lastParentRow_ = -1;
    std::set<int> topBlockRows_;
    int maxNestDepth_ = kMaxNestDepth;
    QMap<QString, int> funcStartRows_;
    QMap<QString, int> funcEndRows_;
    std::set<QStringList> callRecords_;
    QVector<CodeLine> callLines_;
    QStringList codeLines_;
    // Rows whose trimmed text begins with "Func", with "Endfunc" and with "Label" (with the
    // label's name, empty when the line names none), in row order; built on the first Goto.
    struct LabelIndex {
        bool built = false;
        QVector<int> funcRows;
        QVector<int> endRows;
        QVector<int> labelRows;
        QStringList labelNames;
    };
    LabelIndex labelIndex_;
};
