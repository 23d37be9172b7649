/*
 * Checks a module's text row by row: tokens are grouped into lines, each line goes to the check
 * for its order word, and blocks are matched through sets of rows still open. A closing line takes
 * its opener's row out of the set, and rows left over after the last line become
 * missing-terminator errors. Lines with a Call are set aside for the compile, and the
 * unconditional ones are recorded under the routine around them. Lines must be checked in text
 * order, because the open sets, the error-handler flag and the nesting depth describe only what
 * has been read so far.
 */
#include "catalog/alarmcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "catalog/orders/ordermodel.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

using namespace codewords;

namespace {

// The comment order: its tokens' bytes may make at most this much.
constexpr int kCommentLimit = 300;

// Takes its argument by value, so the caller's token keeps its parentheses: "Main()" comes back as
// "Main".
QString withoutParentheses(QString text) {
    return text.remove(QStringLiteral("()"));
}

bool startsWith(const CodeLine& line, const char* word) {
    return !line.isEmpty() && line.first().text == QLatin1String(word);
}

// The placeholder the editor keeps in an empty routine (a new thread's first routine, a new
// routine, a body whose last statement was deleted) is the routine's insertion row, not a
// statement: alone between the routine's head, "Errorfunc" or end, it stands for nothing.
bool isEmptyRoutinePlaceholder(const QVector<CodeLine>& lines, int k) {
    const CodeLine& line = lines[k];
    // A blockRow equal to the token's own row means that no If, For or While encloses it. The
    // tests on k come before the neighbours are read and keep lines[k - 1] and lines[k + 1] in
    // range.
    if (line.size() != 1 || line.first().kind != StatementPlaceholder || line.first().funcRow < 0 ||
        line.first().blockRow != line.first().row || k == 0 || k + 1 >= lines.size()) {
        return false;
    }
    const CodeLine& above = lines[k - 1];
    const CodeLine& below = lines[k + 1];
    const int routine = line.first().funcRow;
    // Sharing funcRow ties all three lines to one routine. With Func on row 4, the placeholder on
    // row 5 and Endfunc on row 6, each has funcRow 4 and the placeholder is skipped.
    return above.first().funcRow == routine && below.first().funcRow == routine &&
           (startsWith(above, "Func") || startsWith(above, "Errorfunc")) &&
           (startsWith(below, "Endfunc") || startsWith(below, "Errorfunc"));
}

}  // namespace

void CodeParser::setLineCount() {
    // Rows are separated, not ended, by line breaks: two breaks make three lines, and an empty
    // text still counts as one.
    lineCount_ = codeText_.count(QLatin1Char('\n')) + 1;
    // The split lines and the label index belong to the previous text, so both are dropped
    // whenever the lines are counted again.
    codeLines_.clear();
    labelIndex_ = LabelIndex();
}

// Splits the text on first use and keeps the result. Even an empty text splits into one empty
// string, so an empty list means "not split yet". The reference shows the current text only until
// setLineCount clears the list.
const QStringList& CodeParser::codeLines() {
    if (codeLines_.isEmpty()) {
        codeLines_ = codeText_.split(QLatin1Char('\n'));
    }
    return codeLines_;
}

QString CodeParser::statementError(int row, int location, int code) const {
    // The messages that say a variable is wrong (the point, speed, zone, tool and plain ones), and
    // the constant one, which a name the check took for a constant gets (a deleted variable).
    const bool aboutVariable = (code >= ResultCode::PointInvalid && code <= ResultCode::ToolInvalid) ||
                               code == ResultCode::VarsInvalid || code == ResultCode::ConstantInvalid;
    if (aboutVariable && !refusedOperand_.isEmpty()) {
        // Row and location count from 0 inside the parser and from 1 on the screen: row 4,
        // location 2 reads "line number:5; location:3". Passing the texts in one arg call keeps a
        // "%1" inside the message or operand from being filled in by a later one.
        return tr("line number:%1; location:%2; %3 Var=%4")
            .arg(QString::number(row + 1), QString::number(location + 1), alarmMessage(code, QString(), true),
                 refusedOperand_);
    }
    return tr("line number:%1; location:%2; %3")
        .arg(QString::number(row + 1), QString::number(location + 1), alarmMessage(code, QString(), true));
}

QString CodeParser::openBlockError(int row, const QString& text) const {
    return tr("line number:%1; %2").arg(QString::number(row + 1), text);
}

QMap<int, QString> CodeParser::checkBlocks() {
    const QVector<CodeToken> tokens = tokenize(codeText_, moduleName_);
    // Must come before checkModuleLines, because splitLines uses lineCount_ as its bound.
    setLineCount();
    return checkModuleLines(tokens);
}

// The result is keyed by row, counted from 0, and holds one message per row: a later error on the
// same row replaces the earlier one.
QMap<int, QString> CodeParser::checkModuleLines(const QVector<CodeToken>& tokens) {
    QMap<int, QString> errors;
    if (tokens.isEmpty()) {
        return errors;
    }
    QVector<CodeLine> unconditionalCalls;
    const QVector<CodeLine> lines = splitLines(tokens);
    for (int k = 0; k < lines.size(); ++k) {
        const CodeLine& line = lines[k];
        if (isEmptyRoutinePlaceholder(lines, k)) {
            continue;
        }
        const int j = line.first().row;
        bool hasCall = false;
        bool unconditional = false;
        for (const CodeToken& token : line) {
            if (token.text == QLatin1String("Call")) {
                hasCall = true;
                // One Call outside a block is enough to make the line unconditional. On row 7, a
                // Call token with blockRow 7 stands directly in the routine, while blockRow 3 puts
                // it inside the block opened on row 3.
                unconditional = unconditional || token.row == token.blockRow;
            }
        }
        if (hasCall) {
            // Calls are checked by the compile once every routine of the thread is known.
            callLines_.push_back(line);
            if (unconditional) {
                unconditionalCalls.push_back(line);
            }
            continue;
        }
        int location = 0;
        // Cleared for each line, or statementError could name an operand refused on an earlier
        // line.
        refusedOperand_.clear();
        const int code =
            line.first().funcRow < 0 ? ResultCode::OutsideFunction : checkOrderLine(line, location);
        if (code != ResultCode::Success) {
            errors[j] = statementError(j, location, code);
        }
    }

    callRecords_.clear();
    // checkEndfunc takes its keys from funcStartRows_, so equal sizes mean that every routine
    // found has its end row. Otherwise the ranges below would be incomplete, and the records stay
    // empty.
    if (funcEndRows_.size() == funcStartRows_.size()) {
        for (const CodeLine& line : unconditionalCalls) {
            const int r = line.first().row;
            for (auto it = funcStartRows_.cbegin(); it != funcStartRows_.cend(); ++it) {
                const auto end = funcEndRows_.constFind(it.key());
                // Both bounds are exclusive: with Func on row 2 and Endfunc on row 9, calls on
                // rows 3 to 8 belong to the routine.
                if (end != funcEndRows_.cend() && it.value() < r && r < end.value()) {
                    const QString called = line.size() > 1 ? withoutParentheses(line[1].text) : QString();
                    callRecords_.insert(
                        {moduleName_, QString::number(r), withoutParentheses(it.key()), called});
                }
            }
        }
    }

    // Runs after all lines, when a row still in a set can no longer be closed. The error goes to
    // the opener's row, replacing any statement error already there.
    for (int row : openIfRows_) {
        errors[row] = openBlockError(row, tr("The If syntax has no terminator;"));
    }
    for (int row : openFuncRows_) {
        errors[row] = openBlockError(row, tr("The function has no terminator;"));
    }
    for (int row : openForRows_) {
        errors[row] = openBlockError(row, tr("The For syntax has no terminator;"));
    }
    for (int row : openWhileRows_) {
        errors[row] = openBlockError(row, tr("The While syntax has no terminator;"));
    }
    return errors;
}

// Hands back in location the index of the token being judged, which statementError shows plus one.
// A branch that doesn't set it leaves the caller's value, 0 from checkModuleLines.
int CodeParser::checkOrderLine(const CodeLine& line, int& location) {
    if (line.isEmpty()) {
        return ResultCode::OrderInvalid;
    }
    const CodeToken& first = line.first();
    const OrderType type = OrderModel::orderType(first.text, true);
    switch (type) {
        case OrderElse:
            // Else only looks for its If and leaves the row open, since the Endif still has to
            // find it.
            return openIfRows_.count(first.blockRow) != 0 ? ResultCode::Success : ResultCode::NoTerminator;
        case OrderEndif:
        case OrderEndwhile:
        case OrderEndfor: {
            location = 0;
            std::set<int>& open = type == OrderEndif      ? openIfRows_
                                  : type == OrderEndwhile ? openWhileRows_
                                                          : openForRows_;
            // The erase both tests and closes. For an If on row 3, the Endif carries blockRow 3
            // and removes it; another Endif with blockRow 3 would then find nothing and be
            // refused.
            if (open.erase(first.blockRow) == 0) {
                return ResultCode::NoTerminator;
            }
            return ResultCode::Success;
        }
        case OrderFunc:
            return checkFunc(line, location);
        case OrderEndfunc:
            return checkEndfunc(line, location);
        case OrderErrorfunc:
            if (inErrorHandler_) {
                return ResultCode::FunctionInvalid;
            }
            // Set before the size test, so a malformed Errorfunc line still lets the Retry and
            // TryNext lines below it pass their placement check.
            inErrorHandler_ = true;
            return line.size() == 1 ? ResultCode::Success : ResultCode::FunctionInvalid;
        case OrderRetry:
        case OrderTryNext:
            if (!inErrorHandler_) {
                location = 0;
                return ResultCode::ErrorHandlingMisplaced;
            }
            location = 1;
            return line.size() == 2 && line[1].text == QLatin1String(";") ? ResultCode::Success
                                                                          : ResultCode::NoTerminator;
        case OrderNote: {
            int bytes = 0;
            for (const CodeToken& token : line) {
                // Counts UTF-8 bytes, not characters, plus one per token. Tokens of 4 and 10 bytes
                // give 5 + 11 = 16, and 14 is compared with the limit.
                bytes += token.text.toUtf8().size() + 1;
            }
            return bytes - 2 <= kCommentLimit ? ResultCode::Success : 50010;
        }
        case OrderIf:
            return checkConditionOrder(QStringLiteral("If"), QStringLiteral("Then"), line, location);
        case OrderWhile:
            return checkConditionOrder(QStringLiteral("While"), QStringLiteral("Do"), line, location);
        case OrderElseif:
            return checkConditionOrder(QStringLiteral("Elseif"), QStringLiteral("Then"), line, location);
        case OrderFor:
            return checkFor(line, location);
        case OrderLabel:
            return checkLabel(line, location);
        case OrderGoto:
            return checkGoto(line, location);
        case OrderCall:
            return checkCall(threadName_, line, location);
        case OrderMoveJ:
        case OrderMoveL:
        case OrderMoveC:
        case OrderJump:
        case OrderJumpL:
        case OrderJumpJ:
            return checkMoveOrder(type, line, location);
        case OrderArcLStart:
        case OrderArcCStart:
            return checkArcOrder(type, line, location, false);
        case OrderArcL:
        case OrderArcLEnd:
        case OrderArcC:
        case OrderArcCEnd:
            return checkArcOrder(type, line, location, true);
        case OrderSOpenServer:
            return checkSocketOpen(line, location, false);
        case OrderSOpenClient:
            return checkSocketOpen(line, location, true);
        case OrderSClose:
            return checkSocketClose(line, location);
        case OrderSSend:
            return checkSocketTransfer(line, location, false);
        case OrderSRcv:
            return checkSocketTransfer(line, location, true);
        case OrderSetPallet:
            return checkSetPallet(line, location);
        case OrderSetDO:
            return checkSetDO(line, location);
        case OrderSetGOut:
            return checkSetGOut(line, location);
        case OrderWaitTime:
            return checkWaitTime(line, location);
        case OrderWaitCondition:
            return checkWaitCondition(line, location);
        case OrderAssign:
            return checkAssignment(line, location);
        case OrderGetValue:
            return checkRegisterValue(line, true, location);
        case OrderSetValue:
            return checkRegisterValue(line, false, location);
        case OrderGetCurCPos:
        case OrderGetCurJPos:
            return checkCurrentPosition(line, location);
        case OrderAskQuestion:
            return checkAskQuestion(line, location);
        case OrderPrint:
            return checkPrint(line, location);
        case OrderError:
            return checkError(line, location);
        case OrderVelset:
            return checkVelset(line, location);
        case OrderClockStart:
        case OrderClockReset:
            return checkClock(line, location);
        case OrderClockStop:
            return checkClockStop(line, location);
        case OrderSetExtSys:
            return checkSetExtSys(line, location);
        case OrderNone:
            // A line that starts with no known order may still be an assignment to a variable,
            // recognised by "=" as its second token.
            if (line.size() > 1 && line[1].text == QLatin1String("=")) {
                return checkAssignment(line, location);
            }
            return ResultCode::OrderInvalid;
        default:
            return ResultCode::OrderInvalid;
    }
}

// Needs the tokens in ascending row order: a token whose row has already been passed would hold
// back all those after it. Blank rows produce no line, so callers may use first() on each result.
QVector<CodeLine> CodeParser::splitLines(const QVector<CodeToken>& tokens) const {
    QVector<CodeLine> lines;
    int next = 0;
    for (int j = 0; j <= lineCount_ && next < tokens.size(); ++j) {
        CodeLine line;
        while (next < tokens.size() && tokens[next].row == j) {
            line.push_back(tokens[next++]);
        }
        if (!line.isEmpty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Both limits are allowed values. Text that readWholeNumber refuses gives false, so false alone
// does not prove a number within the limits.
bool CodeParser::isOutOfRange(const QString& text, qint64 minimum, qint64 maximum) {
    qint64 value = 0;
    return readWholeNumber(text, value) && (value < minimum || value > maximum);
}

int CodeParser::checkSetExtSys(const CodeLine& line, int& location) {
    location = 0;
    // Order word, 1 or 2, comma, true or false, semicolon: a missing or extra token is reported at
    // location 0. After that, location moves ahead of each test so that it points at the token
    // that fails.
    if (line.size() != 5) {
        return ResultCode::ConditionMissing;
    }
    location = 1;
    if (!isWord(line, 1, "1") && !isWord(line, 1, "2")) {
        return ResultCode::ConstantInvalid;
    }
    location = 2;
    if (!isWord(line, 2, ",")) {
        return ResultCode::FunctionInvalid;
    }
    location = 3;
    if (!isWord(line, 3, "false") && !isWord(line, 3, "true")) {
        return ResultCode::SymbolInvalid;
    }
    location = 4;
    return isWord(line, 4, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Tracks depth from the parent rows of successive openers. Openers on rows 3, 4 and 5, each inside
// the one before, get depths 1, 2 and 3: row 3 is its own blockRow, row 4 has the last parent 3,
// and row 5 has the new parent 4.
int CodeParser::checkNesting(const CodeToken& opener) {
    const int r = opener.row;
    const int p = opener.blockRow;
    int depth = 0;
    if (p == r) {
        topBlockRows_.insert(p);
        nestDepth_ = 1;
        lastParentRow_ = p;
        return ResultCode::Success;
    }
    if (p == lastParentRow_) {
        nestDepth_ = 2;
        depth = 2;
    } else {
        depth = nestDepth_ + 1;
        nestDepth_ = depth;
    }
    // Handles the return to an outer block. After the openers on rows 3, 4 and 5, one directly
    // under row 3 has a parent before the last one, 4, so the count goes back to 2 instead of
    // growing to 4.
    if (p < lastParentRow_ && topBlockRows_.count(p) != 0) {
        nestDepth_ = 2;
        depth = 2;
    }
    if (depth > maxNestDepth_) {
        return ResultCode::NestingTooDeep;
    }
    lastParentRow_ = p;
    return ResultCode::Success;
}

int CodeParser::checkFunc(const CodeLine& line, int& location) {
    location = 0;
    if (line.first().text != QLatin1String("Func")) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (line.size() < 2) {
        return ResultCode::FunctionInvalid;
    }
    const QString& header = line[1].text;
    // Name and parentheses arrive as one token, such as "Main()", from which "Main" is cut below.
    if (!header.endsWith(QLatin1String("()"))) {
        return ResultCode::SyntaxError;
    }
    const QString name = header.left(header.indexOf(QLatin1Char('(')));
    // Check the name, and put the routine into the module's tree node even when it fails.
    const int code = ProgramDataModel::getInstance()->addFunction(
        name, moduleName_, ProgramDataModel::AddFunctionCheck | ProgramDataModel::AddFunctionAlways);
    if (code != ResultCode::Success) {
        return code;
    }
    // Reached only when the name was accepted. A refused routine is never opened, so its Endfunc
    // is reported with NoTerminator too.
    openFuncRows_.insert(line.first().row);
    funcStartRows_[name] = line.first().row;
    return ResultCode::Success;
}

int CodeParser::checkEndfunc(const CodeLine& line, int& location) {
    location = 0;
    // Cleared before the tests, so that even a refused Endfunc ends the error handler and the next
    // routine starts outside it.
    inErrorHandler_ = false;
    const CodeToken& first = line.first();
    if (first.text != QLatin1String("Endfunc")) {
        return ResultCode::OrderInvalid;
    }
    if (openFuncRows_.count(first.funcRow) == 0) {
        return ResultCode::NoTerminator;
    }
    // The start rows are keyed by name while Endfunc knows only its routine's start row, so the
    // name is found by searching the values.
    for (auto it = funcStartRows_.cbegin(); it != funcStartRows_.cend(); ++it) {
        if (it.value() == first.funcRow) {
            funcEndRows_[it.key()] = first.row;
        }
    }
    openFuncRows_.erase(first.funcRow);
    return ResultCode::Success;
}
