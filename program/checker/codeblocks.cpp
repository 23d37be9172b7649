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

QString withoutParentheses(QString text) {
    return text.remove(QStringLiteral("()"));
}

}  // namespace

void CodeParser::setLineCount() {
    lineCount_ = codeText_.count(QLatin1Char('\n')) + 1;
    codeLines_.clear();
    labelIndex_ = LabelIndex();
}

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
    setLineCount();
    return checkModuleLines(tokens);
}

QMap<int, QString> CodeParser::checkModuleLines(const QVector<CodeToken>& tokens) {
    QMap<int, QString> errors;
    if (tokens.isEmpty()) {
        return errors;
    }
    QVector<CodeLine> unconditionalCalls;
    for (const CodeLine& line : splitLines(tokens)) {
        const int j = line.first().row;
        bool hasCall = false;
        bool unconditional = false;
        for (const CodeToken& token : line) {
            if (token.text == QLatin1String("Call")) {
                hasCall = true;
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
        refusedOperand_.clear();
        const int code =
            line.first().funcRow < 0 ? ResultCode::OutsideFunction : checkOrderLine(line, location);
        if (code != ResultCode::Success) {
            errors[j] = statementError(j, location, code);
        }
    }

    callRecords_.clear();
    if (funcEndRows_.size() == funcStartRows_.size()) {
        for (const CodeLine& line : unconditionalCalls) {
            const int r = line.first().row;
            for (auto it = funcStartRows_.cbegin(); it != funcStartRows_.cend(); ++it) {
                const auto end = funcEndRows_.constFind(it.key());
                if (end != funcEndRows_.cend() && it.value() < r && r < end.value()) {
                    const QString called = line.size() > 1 ? withoutParentheses(line[1].text) : QString();
                    callRecords_.insert(
                        {moduleName_, QString::number(r), withoutParentheses(it.key()), called});
                }
            }
        }
    }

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

int CodeParser::checkOrderLine(const CodeLine& line, int& location) {
    if (line.isEmpty()) {
        return ResultCode::OrderInvalid;
    }
    const CodeToken& first = line.first();
    const OrderType type = OrderModel::orderType(first.text, true);
    switch (type) {
        case 1101:  // Else
            return openIfRows_.count(first.blockRow) != 0 ? ResultCode::Success : ResultCode::NoTerminator;
        case 1000:
        case 1002:
        case 1003: {  // Endif, Endwhile, Endfor
            location = 0;
            std::set<int>& open = type == 1000 ? openIfRows_ : type == 1002 ? openWhileRows_ : openForRows_;
            if (open.erase(first.blockRow) == 0) {
                return ResultCode::NoTerminator;
            }
            return ResultCode::Success;
        }
        case 200:
            return checkFunc(line, location);
        case 1001:
            return checkEndfunc(line, location);
        case 1102:  // Errorfunc
            if (inErrorHandler_) {
                return ResultCode::FunctionInvalid;
            }
            inErrorHandler_ = true;
            return line.size() == 1 ? ResultCode::Success : ResultCode::FunctionInvalid;
        case 201:
        case 202:  // Retry, TryNext
            if (!inErrorHandler_) {
                location = 0;
                return ResultCode::ErrorHandlingMisplaced;
            }
            location = 1;
            return line.size() == 2 && line[1].text == QLatin1String(";") ? ResultCode::Success
                                                                          : ResultCode::NoTerminator;
        case 60: {  // comment
            int bytes = 0;
            for (const CodeToken& token : line) {
                bytes += token.text.toUtf8().size() + 1;
            }
            return bytes - 2 <= kCommentLimit ? ResultCode::Success : 50010;
        }
        case 1:
            return checkConditionOrder(QStringLiteral("If"), QStringLiteral("Then"), line, location);
        case 2:
            return checkConditionOrder(QStringLiteral("While"), QStringLiteral("Do"), line, location);
        case 1100:
            return checkConditionOrder(QStringLiteral("Elseif"), QStringLiteral("Then"), line, location);
        case 3:
            return checkFor(line, location);
        case 4:
            return checkLabel(line, location);
        case 5:
            return checkGoto(line, location);
        case 7:
            return checkCall(threadName_, line, location);
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return checkMoveOrder(type, line, location);
        case 80:
        case 83:
            return checkArcOrder(type, line, location, false);
        case 81:
        case 82:
        case 84:
        case 85:
            return checkArcOrder(type, line, location, true);
        case 20:
            return checkSocketOpen(line, location, false);
        case 21:
            return checkSocketOpen(line, location, true);
        case 22:
            return checkSocketClose(line, location);
        case 23:
            return checkSocketTransfer(line, location, false);
        case 24:
            return checkSocketTransfer(line, location, true);
        case 30:
            return checkSetPallet(line, location);
        case 35:
            return checkSetDO(line, location);
        case 36:
            return checkSetGOut(line, location);
        case 40:
            return checkWaitTime(line, location);
        case 41:
            return checkWaitCondition(line, location);
        case 50:
            return checkAssignment(line, location);
        case 51:
            return checkRegisterValue(line, true, location);
        case 52:
            return checkRegisterValue(line, false, location);
        case 53:
        case 54:
            return checkCurrentPosition(line, location);
        case 61:
            return checkAskQuestion(line, location);
        case 62:
            return checkPrint(line, location);
        case 63:
            return checkError(line, location);
        case 64:
            return checkVelset(line, location);
        case 70:
        case 72:
            return checkClock(line, location);
        case 71:
            return checkClockStop(line, location);
        case 90:
            return checkSetExtSys(line, location);
        case 0:
            if (line.size() > 1 && line[1].text == QLatin1String("=")) {
                return checkAssignment(line, location);
            }
            return ResultCode::OrderInvalid;
        default:
            return ResultCode::OrderInvalid;
    }
}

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

bool CodeParser::isOutOfRange(const QString& text, qint64 minimum, qint64 maximum) {
    qint64 value = 0;
    return readWholeNumber(text, value) && (value < minimum || value > maximum);
}

int CodeParser::checkSetExtSys(const CodeLine& line, int& location) {
    location = 0;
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
    openFuncRows_.insert(line.first().row);
    funcStartRows_[name] = line.first().row;
    return ResultCode::Success;
}

int CodeParser::checkEndfunc(const CodeLine& line, int& location) {
    location = 0;
    inErrorHandler_ = false;
    const CodeToken& first = line.first();
    if (first.text != QLatin1String("Endfunc")) {
        return ResultCode::OrderInvalid;
    }
    if (openFuncRows_.count(first.funcRow) == 0) {
        return ResultCode::NoTerminator;
    }
    for (auto it = funcStartRows_.cbegin(); it != funcStartRows_.cend(); ++it) {
        if (it.value() == first.funcRow) {
            funcEndRows_[it.key()] = first.row;
        }
    }
    openFuncRows_.erase(first.funcRow);
    return ResultCode::Success;
}
