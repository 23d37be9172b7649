/*
 * Checks operands, conditions, numeric expressions and point functions, with the ProgramDataModel
 * deciding whether a name exists and fits a type. Conditions have two layers: checkConditionOrder
 * handles the opening word, the end word and the chain of "and" and "or", and hands each link to
 * checkCondition. The operand checks share refusedOperand_, which holds the name refused by the
 * latest noted check. The last three methods work on the whole of codeText_ instead of one order
 * line and return error messages keyed by row, an empty map meaning that no error was found.
 */
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

using namespace codewords;

namespace {

// The types whose variables can stand as a condition by themselves, without a relational operator.
// checkCondition uses the same list to keep boolean and numeric operands apart.
const QStringList& booleanTypes() {
    static const QStringList types{"Bool", "DI", "DO", "TPDI"};
    return types;
}

bool isBooleanType(const QString& type) {
    return booleanTypes().contains(type);
}

// Used to look one token ahead: two operands in a row, or an operator followed by something else,
// is a syntax error.
bool isOperandKind(int kind) {
    return kind == Name || kind == Number;
}

bool isConnector(const QString& text) {
    return text == QLatin1String("and") || text == QLatin1String("or");
}

// Set from the text before the first bracket. If it stays None, the scan can only end in
// PointInvalid.
enum class PointFunctionKind { None, OffsetC, OffsetJ, Pallet };

// Point functions nest rarely more than twice; deeper texts are refused rather than followed.
constexpr int kMaxPointFunctionDepth = 8;

}  // namespace

void CodeParser::noteOperand(const QString& text, int code) {
    // Only a name is named: a refused number or string constant has its own message.
    const bool isName = !text.isEmpty() && (text.at(0).isLetter() || text.at(0) == QLatin1Char('_'));
    // An accepted operand clears the field, so a name refused earlier does not linger after a
    // later check succeeds.
    refusedOperand_ = code != ResultCode::Success && isName ? text : QString();
}

int CodeParser::checkOperand(const QString& text, const QString& type, bool allowConst, bool isLValue) {
    const int code = ProgramDataModel::getInstance()->checkVarReference(text, type, allowConst, isLValue);
    noteOperand(text, code);
    return code;
}

int CodeParser::checkTypedOperand(const QString& text, const QStringList& types, bool allowConst,
                                  bool isLValue) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int code = model->checkVarReferenceAny(text, types, allowConst, isLValue);
    noteOperand(text, code);
    if (code != ResultCode::Success) {
        return code;
    }
    // The use is recorded under the part before the first dot, so "a.b" counts as a use of "a".
    // This happens only after the operand has been accepted.
    model->addVarUse(text.section(QLatin1Char('.'), 0, 0), moduleName_, threadName_);
    return ResultCode::Success;
}

// Expects the location on `startWord` and, on success, leaves it on `endWord`. Block words also
// touch the nesting state: If and While add their row to the open rows, and Elseif needs its
// block's If among them. Till, Sense, Find and WaitCondition have no such bookkeeping.
int CodeParser::checkConditionOrder(const QString& startWord, const QString& endWord, const CodeLine& line,
                                    int& location) {
    const int n = line.size();
    if (n == 0 || !isWord(line, location, startWord)) {
        return ResultCode::OrderInvalid;
    }
    // One past the last end word, or the whole line if there is none. The end word is deliberately
    // inside the bound: checkCondition stops on the last token before it, which puts the location
    // on the end word.
    int bound = n;
    for (int i = n - 1; i >= 0; --i) {
        if (line[i].text == endWord) {
            bound = i + 1;
            break;
        }
    }
    // The row is entered before the nesting is checked, so a later Elseif can still find its If
    // when this line is refused.
    if (startWord == QLatin1String("If") || startWord == QLatin1String("While")) {
        (startWord == QLatin1String("If") ? openIfRows_ : openWhileRows_).insert(line.first().row);
        const int code = checkNesting(line.first());
        if (code != ResultCode::Success) {
            return code;
        }
    } else if (startWord == QLatin1String("Elseif")) {
        if (openIfRows_.count(line.first().blockRow) == 0) {
            return ResultCode::NoTerminator;
        }
    } else if (startWord != QLatin1String("Till") && startWord != QLatin1String("Sense") &&
               startWord != QLatin1String("Find") && startWord != QLatin1String("WaitCondition")) {
        return ResultCode::OrderInvalid;
    }

    bool conditionSeen = false;
    bool connectorSeen = false;
    bool conditionAfterConnector = false;
    // A condition may not run on to another row; a token with a different row ends the loop.
    const int row = line[location].row;
    ++location;
    while (location < n) {
        const CodeToken& token = line[location];
        if (token.row != row || token.text == endWord || token.kind == Separator) {
            break;
        }
        conditionSeen = true;
        const int t = location;
        // Each pass takes one link. For "a and b" the first call stops on "and"; the second starts
        // on it, steps over it and checks "b".
        const int code = checkCondition(line, location, bound);
        if (code != ResultCode::Success) {
            return code;
        }
        // The location stays put only if fewer than two tokens were left before the bound, so the
        // end word was not ahead.
        if (location == t) {
            if (!isConnector(line[location].text)) {
                return ResultCode::SyntaxError;
            }
            if (connectorSeen) {
                if (!conditionAfterConnector) {
                    return ResultCode::RelationMissing;
                }
                conditionAfterConnector = false;
            }
            ++location;
            connectorSeen = true;
        } else if (connectorSeen) {
            conditionAfterConnector = true;
        }
    }
    // Covers an empty condition too: if the end word directly follows the opening word, the loop
    // leaves at once and the result is RelationMissing.
    if (!conditionSeen || (connectorSeen && !conditionAfterConnector)) {
        return ResultCode::RelationMissing;
    }
    return isWord(line, location, endWord) ? ResultCode::Success : ResultCode::NoTerminator;
}

// Checks one condition from the location up to a connector or `bound`, where a negative bound
// means the end of the line. A condition is either a comparison or a single boolean operand. The
// location follows the scan, so it is on the offending token when the scan itself fails.
int CodeParser::checkCondition(const CodeLine& line, int& location, int bound) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int n = line.size();
    const int s = location;
    const int b = bound < 0 ? n : std::min(bound, n);
    int relational = 0;
    // These two flags span the whole condition and reject a mix of boolean and numeric operands,
    // whichever comes first: with a Bool variable `flag`, both "flag = 1" and "1 = flag" give
    // TypeUnsupported.
    bool booleanOperand = false;
    bool numericOperand = false;
    int count = 0;

    // The rules shared by both operator kinds.
    auto operatorRules = [&](int i) {
        if (i + 1 < b && !isOperandKind(line[i + 1].kind)) {
            return ResultCode::SyntaxError;
        }
        // Once a boolean operand has been read, only the operators in boolOperators_ may follow.
        if (booleanOperand && !boolOperators_.contains(line[i].text)) {
            return ResultCode::SymbolUnsupported;
        }
        return ResultCode::Success;
    };

    for (int i = s; i < b;) {
        const CodeToken& token = line[i];
        // A connector on the first token is not a stop: it links this condition to the one before,
        // and breaking there would leave the caller on the same token.
        if (token.kind == Keyword && i > s && isConnector(token.text)) {
            break;  // the connector is left for the caller
        }
        switch (token.kind) {
            case ArithOperator: {
                if (i == s) {
                    return ResultCode::SyntaxError;
                }
                const int code = operatorRules(i);
                if (code != ResultCode::Success) {
                    return code;
                }
                break;
            }
            case RelOperator: {
                ++relational;
                if (i == s) {
                    return ResultCode::SyntaxError;
                }
                // A comparison has one relational operator, so "a < b < c" is refused at the
                // second "<".
                if (relational > 1) {
                    return ResultCode::RelationRepeated;
                }
                const int code = operatorRules(i);
                if (code != ResultCode::Success) {
                    return code;
                }
                break;
            }
            case Name: {
                // No type is given here because the operand may be boolean or numeric; its actual
                // type is looked up and judged below.
                const int code = checkOperand(token.text, QString(), false, false);
                if (code != ResultCode::Success) {
                    return code;
                }
                if (i + 1 < b && isOperandKind(line[i + 1].kind)) {
                    return ResultCode::SyntaxError;
                }
                const QString type = model->getVarType(token.text, true, false);
                if (!conditionTypes_.contains(type)) {
                    return ResultCode::TypeUnsupported;
                }
                if (isBooleanType(type)) {
                    booleanOperand = true;
                    if (numericOperand) {
                        return ResultCode::TypeUnsupported;
                    }
                } else {
                    numericOperand = true;
                    if (booleanOperand) {
                        return ResultCode::TypeUnsupported;
                    }
                }
                break;
            }
            case Number:
                if (i + 1 < b && isOperandKind(line[i + 1].kind)) {
                    return ResultCode::SyntaxError;
                }
                if (booleanOperand) {
                    return ResultCode::TypeUnsupported;
                }
                numericOperand = true;
                break;
            case StatementPlaceholder:
            case ExpressionPlaceholder:
                return ResultCode::VarsInvalid;
            default:
                break;
        }
        ++i;
        // At the bound the location is not advanced, so it stays on the last token, which for an
        // order is its end word.
        if (i == b) {
            ++count;
            break;
        }
        ++location;
        ++count;
    }
    // With a relational operator present, the scan has already checked the operands. Without one,
    // the condition must be a boolean variable or constant, which the tests below decide.
    if (relational > 0) {
        return count == 1 ? ResultCode::RelationMissing : ResultCode::Success;
    }
    if (s < n && checkTypedOperand(line[s].text, booleanTypes(), true, false) == ResultCode::Success) {
        return ResultCode::Success;
    }
    // The condition began on its connector, so the operand to test is the next token.
    if (s < n && isConnector(line[s].text) && s + 1 < n) {
        return checkTypedOperand(line[s + 1].text, booleanTypes(), true, false) == ResultCode::Success
                   ? ResultCode::Success
                   : ResultCode::RelationMissing;
    }
    return ResultCode::RelationMissing;
}

// Checks the tokens from the location to the end of the line as an arithmetic expression of
// `type`; an empty type leaves the choice among expressionTypes_ open. Relational operators are
// refused.
int CodeParser::checkNumericExpression(const QString& type, const CodeLine& line, int& location) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int n = line.size();
    if (n == 0) {
        return ResultCode::OrderInvalid;
    }
    // `n` counts the whole line, not just the part after the location. Three tokens such as "a +
    // b" are therefore refused for a type other than Int or Float.
    if (type != QLatin1String("Int") && type != QLatin1String("Float") && n != 1 && n != 4) {
        return ResultCode::ExpressionTypeUnsupported;
    }
    const int s = location;
    if (s >= n) {
        return ResultCode::SyntaxError;
    }
    for (int i = s; i < n; ++i) {
        const CodeToken& token = line[i];
        const bool operandNext = i + 1 < n && isOperandKind(line[i + 1].kind);
        switch (token.kind) {
            case ArithOperator:
                if (i == s || (i + 1 < n && !operandNext)) {
                    return ResultCode::SyntaxError;
                }
                break;
            case RelOperator:
                return ResultCode::SymbolUnsupported;
            case Name: {
                const int code = checkOperand(token.text, QString(), false, false);
                if (code != ResultCode::Success) {
                    return code;
                }
                if (operandNext) {
                    return ResultCode::SyntaxError;
                }
                const QString varType = model->getVarType(token.text, true, false);
                // The match is exact, with no widening: an Int variable in a Float expression
                // gives TypeUnsupported, although a whole constant is accepted there.
                if (!expressionTypes_.contains(varType) || (!type.isEmpty() && varType != type)) {
                    return ResultCode::TypeUnsupported;
                }
                break;
            }
            case Number: {
                if (operandNext) {
                    return ResultCode::SyntaxError;
                }
                qint64 whole = 0;
                // Only the success of the conversion matters; the value itself is not used.
                if (type == QLatin1String("Int") && !readWholeNumber(token.text, whole)) {
                    return ResultCode::ConstantInvalid;
                }
                break;
            }
            case StatementPlaceholder:
            case ExpressionPlaceholder:
                return ResultCode::VarsInvalid;
            default:
                break;
        }
        // Keeps pace with `i` but stops on the last token, so the location is a valid index
        // afterwards.
        if (location < n - 1) {
            ++location;
        }
    }
    return ResultCode::Success;
}

int CodeParser::checkPointOperand(const QString& text) {
    // Both prefixes are 8 characters long, so position 8 is where the first argument starts. An
    // offset placed directly inside an offset, as in "OffsetC(OffsetJ(", is refused before the
    // general check, which would follow the nesting.
    if ((text.startsWith(QLatin1String("OffsetC(")) || text.startsWith(QLatin1String("OffsetJ("))) &&
        (text.midRef(8).startsWith(QLatin1String("OffsetC")) ||
         text.midRef(8).startsWith(QLatin1String("OffsetJ")))) {
        return ResultCode::PointInvalid;
    }
    if (isPointFunction(text)) {
        return checkPointFunction(text);
    }
    return checkOperand(text, QStringLiteral("Points"), false, false);
}

int CodeParser::checkPointFunction(const QString& text) {
    return checkPointFunctionAt(text, 0);
}

// Scans the text once, cutting it into pieces at "(", ")" and at commas outside square brackets,
// and checks each piece as it is completed. A nested function is cut out whole and checked by
// recursion with `depth` one higher, so the recursion is bounded.
int CodeParser::checkPointFunctionAt(const QString& text, int depth) {
    if (depth > kMaxPointFunctionDepth) {
        return ResultCode::PointInvalid;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QByteArray bytes = text.toUtf8();
    const int size = bytes.size();
    QByteArray piece;
    // Number of finished pieces, the function name being piece 0. It tells which argument comes
    // next and, at the end, whether there were enough of them.
    int k = 0;
    PointFunctionKind kind = PointFunctionKind::None;
    int brackets = 0;
    for (int i = 0;;) {
        const char c = i < size ? bytes[i] : '\0';
        const bool known =
            c != '\0' && (isAsciiLetter(c) || isDigit(c) || c == '(' || c == ')' || c == ',' || c == '-' ||
                          c == '.' || c == '<' || c == '>' || c == '[' || c == ']' || c == '_');
        // The end of the text, read as '\0', and any character outside the list both end the scan.
        // An offset then needs 8 pieces: the name, a point and six numbers. Pallet needs 3:
        // "Pallet(1,5)" gives "Pallet(", "1" and "5".
        if (!known) {
            if ((kind == PointFunctionKind::OffsetC || kind == PointFunctionKind::OffsetJ) && k == 8) {
                return ResultCode::Success;
            }
            return kind == PointFunctionKind::Pallet && k == 3 ? ResultCode::Success
                                                               : ResultCode::PointInvalid;
        }
        bool ended = false;
        // The bracket stays in the piece because the function names are compared with it included.
        if (c == '(') {
            piece += c;
            ended = true;
        } else if (c == ')') {
            // A comma inside square brackets belongs to an index, so "p[1,2]" remains one
            // argument.
            ended = true;
        } else if (c == ',' && brackets <= 0) {
            ended = true;
        } else {
            if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            }
            piece += c;
        }
        ++i;
        // Must come before the piece is treated as finished, as the "(" just read would otherwise
        // end it as an argument. The test on `k` lets the outer function's own name through.
        if (k >= 1 && (piece == "OffsetC(" || piece == "OffsetJ(" || piece == "Pallet(")) {
            // Starts at 1 for the bracket already in the piece; the copy ends at the matching ")",
            // so deeper brackets are carried along for the recursive call.
            int open = 1;
            while (i < size) {
                const char d = bytes[i++];
                piece += d;
                if (d == '(') {
                    ++open;
                } else if (d == ')' && --open == 0) {
                    break;
                }
            }
            const int code = checkPointFunctionAt(QString::fromUtf8(piece), depth + 1);
            if (code != ResultCode::Success) {
                return code;
            }
            // The nested function counts as one argument. The character after it has to be
            // skipped, or it would end an empty piece and be taken for another argument.
            ++k;
            piece.clear();
            ++i;  // the comma after the nested function
            continue;
        }
        if (!ended) {
            continue;
        }
        const QString argument = QString::fromUtf8(piece);
        if (k == 0) {
            if (piece.contains("OffsetC(")) {
                kind = PointFunctionKind::OffsetC;
            } else if (piece.contains("OffsetJ(")) {
                kind = PointFunctionKind::OffsetJ;
            } else if (piece.contains("Pallet(")) {
                kind = PointFunctionKind::Pallet;
            }
        } else if (kind == PointFunctionKind::OffsetC || kind == PointFunctionKind::OffsetJ) {
            if (k > 7) {
                return ResultCode::VarsInvalid;
            }
            if (k == 1) {
                const int code = checkOperand(argument, QStringLiteral("Points"), false, false);
                if (code != ResultCode::Success) {
                    return code;
                }
            } else if (model->checkVarReference(argument, QStringLiteral("Int"), true, false) !=
                       ResultCode::Success) {
                const int code = checkOperand(argument, QStringLiteral("Float"), true, false);
                if (code != ResultCode::Success) {
                    return code;
                }
            }
        } else if (kind == PointFunctionKind::Pallet) {
            if (k != 1 && k != 2) {
                return ResultCode::VarsInvalid;
            }
            const int code = checkOperand(argument, QStringLiteral("Int"), true, false);
            if (code != ResultCode::Success) {
                return code;
            }
            // The tray number runs from 1 to 20 and the position from 1 to 100000, the same limits
            // that checkSetPallet applies, so the two should change together.
            if (isOutOfRange(argument, 1, k == 1 ? 20 : 100000)) {
                return ResultCode::ConstantInvalid;
            }
        }
        ++k;
        piece.clear();
    }
}

// Checks each line of the text as a condition without an opening or end word, so the scan starts
// at token 0 and has no bound. Text without tokens is reported as an error on row 0.
QMap<int, QString> CodeParser::checkConditionLines() {
    const QVector<CodeToken> tokens = tokenize(codeText_, moduleName_);
    setLineCount();
    QMap<int, QString> errors;
    if (tokens.isEmpty()) {
        errors[0] = statementError(0, 0, ResultCode::SyntaxError);
        return errors;
    }
    // A lone token can only be a boolean variable or constant, and any refusal is reported as a
    // plain SyntaxError.
    if (tokens.size() == 1) {
        if (checkTypedOperand(tokens.first().text, booleanTypes(), true, false) != ResultCode::Success) {
            errors[0] = statementError(0, 0, ResultCode::SyntaxError);
        }
        return errors;
    }
    for (const CodeLine& line : splitLines(tokens)) {
        const int row = line.first().row;
        int location = 0;
        // Cleared for each line so that a name refused on an earlier line is not carried into this
        // one's message.
        refusedOperand_.clear();
        const int code = checkCondition(line, location, -1);
        if (code != ResultCode::Success) {
            errors[row] = statementError(row, location, code);
        }
    }
    return errors;
}

// Checks each line as a numeric expression. What is accepted depends on `type`, which is passed on
// to checkNumericExpression, so it is not limited to Float.
QMap<int, QString> CodeParser::checkFloatExpressions(const QString& type) {
    const QVector<CodeToken> tokens = tokenize(codeText_, moduleName_);
    setLineCount();
    QMap<int, QString> errors;
    if (tokens.isEmpty()) {
        errors[0] = statementError(0, 0, ResultCode::SyntaxError);
        return errors;
    }
    for (const CodeLine& line : splitLines(tokens)) {
        const int row = line.first().row;
        int location = 0;
        refusedOperand_.clear();
        const int code = checkNumericExpression(type, line, location);
        if (code != ResultCode::Success) {
            errors[row] = statementError(row, location, code);
        }
    }
    return errors;
}

// Accepts exactly one token: a number, a point function or a variable of `type`. No tokens, or
// more than one, is a SyntaxError on row 0.
QMap<int, QString> CodeParser::checkPointExpressions(const QString& type, bool noNumber) {
    const QVector<CodeToken> tokens = tokenize(codeText_, moduleName_);
    setLineCount();
    QMap<int, QString> errors;
    if (tokens.size() != 1) {
        errors[0] = statementError(0, 0, ResultCode::SyntaxError);
        return errors;
    }
    const CodeToken& token = tokens.first();
    int code = ResultCode::Success;
    if (token.kind == Number) {
        // Int takes only constants without a decimal point, Float takes both, and other types take
        // no number at all.
        if (type == QLatin1String("Int") && token.text.contains(QLatin1Char('.'))) {
            code = ResultCode::ConstantInvalid;
        } else if (type != QLatin1String("Int") && type != QLatin1String("Float")) {
            code = ResultCode::ConstantInvalid;
        }
        // Overrides the result above: with `noNumber` set, "2.5" for Int gives VarsInvalid, not
        // ConstantInvalid.
        if (noNumber) {
            code = ResultCode::VarsInvalid;
        }
    } else if (isPointFunction(token.text)) {
        code = checkPointFunction(token.text);
    } else {
        code = checkOperand(token.text, type, false, false);
    }
    if (code != ResultCode::Success) {
        errors[token.row] = statementError(token.row, 0, code);
    }
    return errors;
}
