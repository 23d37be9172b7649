#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

using namespace codewords;

namespace {

const QStringList& booleanTypes() {
    static const QStringList types{"Bool", "DI", "DO", "TPDI"};
    return types;
}

bool isBooleanType(const QString& type) {
    return booleanTypes().contains(type);
}

bool isOperandKind(int kind) {
    return kind == Name || kind == Number;
}

bool isConnector(const QString& text) {
    return text == QLatin1String("and") || text == QLatin1String("or");
}

enum class PointFunctionKind { None, OffsetC, OffsetJ, Pallet };

// Point functions nest rarely more than twice; deeper texts are refused rather than followed.
constexpr int kMaxPointFunctionDepth = 8;

}  // namespace

void CodeParser::noteOperand(const QString& text, int code) {
    // Only a name is named: a refused number or string constant has its own message.
    const bool isName = !text.isEmpty() && (text.at(0).isLetter() || text.at(0) == QLatin1Char('_'));
    refusedOperand_ = code != kSuccess && isName ? text : QString();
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
    if (code != kSuccess) {
        return code;
    }
    model->addVarUse(text.section(QLatin1Char('.'), 0, 0), moduleName_, threadName_);
    return kSuccess;
}

int CodeParser::checkConditionOrder(const QString& startWord, const QString& endWord, const CodeLine& line,
                                    int& location) {
    const int n = line.size();
    if (n == 0 || !isWord(line, location, startWord)) {
        return 52005;
    }
    int bound = n;
    for (int i = n - 1; i >= 0; --i) {
        if (line[i].text == endWord) {
            bound = i + 1;
            break;
        }
    }
    if (startWord == QLatin1String("If") || startWord == QLatin1String("While")) {
        (startWord == QLatin1String("If") ? openIfRows_ : openWhileRows_).insert(line.first().row);
        const int code = checkNesting(line.first());
        if (code != kSuccess) {
            return code;
        }
    } else if (startWord == QLatin1String("Elseif")) {
        if (openIfRows_.count(line.first().blockRow) == 0) {
            return 52000;
        }
    } else if (startWord != QLatin1String("Till") && startWord != QLatin1String("Sense") &&
               startWord != QLatin1String("Find") && startWord != QLatin1String("WaitCondition")) {
        return 52005;
    }

    bool conditionSeen = false;
    bool connectorSeen = false;
    bool conditionAfterConnector = false;
    const int row = line[location].row;
    ++location;
    while (location < n) {
        const CodeToken& token = line[location];
        if (token.row != row || token.text == endWord || token.kind == Separator) {
            break;
        }
        conditionSeen = true;
        const int t = location;
        const int code = checkCondition(line, location, bound);
        if (code != kSuccess) {
            return code;
        }
        if (location == t) {
            if (!isConnector(line[location].text)) {
                return 52011;
            }
            if (connectorSeen) {
                if (!conditionAfterConnector) {
                    return 52020;
                }
                conditionAfterConnector = false;
            }
            ++location;
            connectorSeen = true;
        } else if (connectorSeen) {
            conditionAfterConnector = true;
        }
    }
    if (!conditionSeen || (connectorSeen && !conditionAfterConnector)) {
        return 52020;
    }
    return isWord(line, location, endWord) ? kSuccess : 52000;
}

int CodeParser::checkCondition(const CodeLine& line, int& location, int bound) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int n = line.size();
    const int s = location;
    const int b = bound < 0 ? n : std::min(bound, n);
    int relational = 0;
    bool booleanOperand = false;
    bool numericOperand = false;
    int count = 0;

    // The rules shared by both operator kinds.
    auto operatorRules = [&](int i) {
        if (i + 1 < b && !isOperandKind(line[i + 1].kind)) {
            return 52011;
        }
        if (booleanOperand && !boolOperators_.contains(line[i].text)) {
            return 52021;
        }
        return kSuccess;
    };

    for (int i = s; i < b;) {
        const CodeToken& token = line[i];
        if (token.kind == Keyword && i > s && isConnector(token.text)) {
            break;  // the connector is left for the caller
        }
        switch (token.kind) {
            case ArithOperator: {
                if (i == s) {
                    return 52011;
                }
                const int code = operatorRules(i);
                if (code != kSuccess) {
                    return code;
                }
                break;
            }
            case RelOperator: {
                ++relational;
                if (i == s) {
                    return 52011;
                }
                if (relational > 1) {
                    return 52022;
                }
                const int code = operatorRules(i);
                if (code != kSuccess) {
                    return code;
                }
                break;
            }
            case Name: {
                const int code = checkOperand(token.text, QString(), false, false);
                if (code != kSuccess) {
                    return code;
                }
                if (i + 1 < b && isOperandKind(line[i + 1].kind)) {
                    return 52011;
                }
                const QString type = model->getVarType(token.text, true, false);
                if (!conditionTypes_.contains(type)) {
                    return 52019;
                }
                if (isBooleanType(type)) {
                    booleanOperand = true;
                    if (numericOperand) {
                        return 52019;
                    }
                } else {
                    numericOperand = true;
                    if (booleanOperand) {
                        return 52019;
                    }
                }
                break;
            }
            case Number:
                if (i + 1 < b && isOperandKind(line[i + 1].kind)) {
                    return 52011;
                }
                if (booleanOperand) {
                    return 52019;
                }
                numericOperand = true;
                break;
            case StatementPlaceholder:
            case ExpressionPlaceholder:
                return 52006;
            default:
                break;
        }
        ++i;
        if (i == b) {
            ++count;
            break;
        }
        ++location;
        ++count;
    }
    if (relational > 0) {
        return count == 1 ? 52020 : kSuccess;
    }
    if (s < n && checkTypedOperand(line[s].text, booleanTypes(), true, false) == kSuccess) {
        return kSuccess;
    }
    if (s < n && isConnector(line[s].text) && s + 1 < n) {
        return checkTypedOperand(line[s + 1].text, booleanTypes(), true, false) == kSuccess ? kSuccess
                                                                                            : 52020;
    }
    return 52020;
}

int CodeParser::checkNumericExpression(const QString& type, const CodeLine& line, int& location) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int n = line.size();
    if (n == 0) {
        return 52005;
    }
    if (type != QLatin1String("Int") && type != QLatin1String("Float") && n != 1 && n != 4) {
        return 52054;
    }
    const int s = location;
    if (s >= n) {
        return 52011;
    }
    for (int i = s; i < n; ++i) {
        const CodeToken& token = line[i];
        const bool operandNext = i + 1 < n && isOperandKind(line[i + 1].kind);
        switch (token.kind) {
            case ArithOperator:
                if (i == s || (i + 1 < n && !operandNext)) {
                    return 52011;
                }
                break;
            case RelOperator:
                return 52021;
            case Name: {
                const int code = checkOperand(token.text, QString(), false, false);
                if (code != kSuccess) {
                    return code;
                }
                if (operandNext) {
                    return 52011;
                }
                const QString varType = model->getVarType(token.text, true, false);
                if (!expressionTypes_.contains(varType) || (!type.isEmpty() && varType != type)) {
                    return 52019;
                }
                break;
            }
            case Number: {
                if (operandNext) {
                    return 52011;
                }
                qint64 whole = 0;
                if (type == QLatin1String("Int") && !readWholeNumber(token.text, whole)) {
                    return 52025;
                }
                break;
            }
            case StatementPlaceholder:
            case ExpressionPlaceholder:
                return 52006;
            default:
                break;
        }
        if (location < n - 1) {
            ++location;
        }
    }
    return kSuccess;
}

int CodeParser::checkPointOperand(const QString& text) {
    if ((text.startsWith(QLatin1String("OffsetC(")) || text.startsWith(QLatin1String("OffsetJ("))) &&
        (text.midRef(8).startsWith(QLatin1String("OffsetC")) ||
         text.midRef(8).startsWith(QLatin1String("OffsetJ")))) {
        return 52001;
    }
    if (isPointFunction(text)) {
        return checkPointFunction(text);
    }
    return checkOperand(text, QStringLiteral("Points"), false, false);
}

int CodeParser::checkPointFunction(const QString& text) {
    return checkPointFunctionAt(text, 0);
}

int CodeParser::checkPointFunctionAt(const QString& text, int depth) {
    if (depth > kMaxPointFunctionDepth) {
        return 52001;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QByteArray bytes = text.toUtf8();
    const int size = bytes.size();
    QByteArray piece;
    int k = 0;
    PointFunctionKind kind = PointFunctionKind::None;
    int brackets = 0;
    for (int i = 0;;) {
        const char c = i < size ? bytes[i] : '\0';
        const bool known =
            c != '\0' && (isAsciiLetter(c) || isDigit(c) || c == '(' || c == ')' || c == ',' || c == '-' ||
                          c == '.' || c == '<' || c == '>' || c == '[' || c == ']' || c == '_');
        if (!known) {
            if ((kind == PointFunctionKind::OffsetC || kind == PointFunctionKind::OffsetJ) && k == 8) {
                return kSuccess;
            }
            return kind == PointFunctionKind::Pallet && k == 3 ? kSuccess : 52001;
        }
        bool ended = false;
        if (c == '(') {
            piece += c;
            ended = true;
        } else if (c == ')') {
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
        if (k >= 1 && (piece == "OffsetC(" || piece == "OffsetJ(" || piece == "Pallet(")) {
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
            if (code != kSuccess) {
                return code;
            }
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
                return 52006;
            }
            if (k == 1) {
                const int code = checkOperand(argument, QStringLiteral("Points"), false, false);
                if (code != kSuccess) {
                    return code;
                }
            } else if (model->checkVarReference(argument, QStringLiteral("Int"), true, false) != kSuccess) {
                const int code = checkOperand(argument, QStringLiteral("Float"), true, false);
                if (code != kSuccess) {
                    return code;
                }
            }
        } else if (kind == PointFunctionKind::Pallet) {
            if (k != 1 && k != 2) {
                return 52006;
            }
            const int code = checkOperand(argument, QStringLiteral("Int"), true, false);
            if (code != kSuccess) {
                return code;
            }
            if (isOutOfRange(argument, 1, k == 1 ? 20 : 100000)) {
                return 52025;
            }
        }
        ++k;
        piece.clear();
    }
}

QMap<int, QString> CodeParser::checkConditionLines() {
    const QVector<CodeToken> tokens = tokenize(codeText_, moduleName_);
    setLineCount();
    QMap<int, QString> errors;
    if (tokens.isEmpty()) {
        errors[0] = statementError(0, 0, 52011);
        return errors;
    }
    if (tokens.size() == 1) {
        if (checkTypedOperand(tokens.first().text, booleanTypes(), true, false) != kSuccess) {
            errors[0] = statementError(0, 0, 52011);
        }
        return errors;
    }
    for (const CodeLine& line : splitLines(tokens)) {
        const int row = line.first().row;
        int location = 0;
        refusedOperand_.clear();
        const int code = checkCondition(line, location, -1);
        if (code != kSuccess) {
            errors[row] = statementError(row, location, code);
        }
    }
    return errors;
}

QMap<int, QString> CodeParser::checkFloatExpressions(const QString& type) {
    const QVector<CodeToken> tokens = tokenize(codeText_, moduleName_);
    setLineCount();
    QMap<int, QString> errors;
    if (tokens.isEmpty()) {
        errors[0] = statementError(0, 0, 52011);
        return errors;
    }
    for (const CodeLine& line : splitLines(tokens)) {
        const int row = line.first().row;
        int location = 0;
        refusedOperand_.clear();
        const int code = checkNumericExpression(type, line, location);
        if (code != kSuccess) {
            errors[row] = statementError(row, location, code);
        }
    }
    return errors;
}

QMap<int, QString> CodeParser::checkPointExpressions(const QString& type, bool noNumber) {
    const QVector<CodeToken> tokens = tokenize(codeText_, moduleName_);
    setLineCount();
    QMap<int, QString> errors;
    if (tokens.size() != 1) {
        errors[0] = statementError(0, 0, 52011);
        return errors;
    }
    const CodeToken& token = tokens.first();
    int code = kSuccess;
    if (token.kind == Number) {
        if (type == QLatin1String("Int") && token.text.contains(QLatin1Char('.'))) {
            code = 52025;
        } else if (type != QLatin1String("Int") && type != QLatin1String("Float")) {
            code = 52025;
        }
        if (noNumber) {
            code = 52006;
        }
    } else if (isPointFunction(token.text)) {
        code = checkPointFunction(token.text);
    } else {
        code = checkOperand(token.text, type, false, false);
    }
    if (code != kSuccess) {
        errors[token.row] = statementError(token.row, 0, code);
    }
    return errors;
}
