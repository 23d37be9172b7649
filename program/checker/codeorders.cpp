/*
 * Checks single statements of the robot language against their token layouts: assignments, loops,
 * jumps, waits, dialogs, clocks, registers, outputs and sockets. A check walks the line from left
 * to right, testing fixed words with isWord and values with checkOperand, and returns at the first
 * mismatch. The ResultCode tells what is wrong and location, an index into the line's tokens,
 * tells where, so as a rule location is moved before the test it belongs to. Many checks start at
 * token 1 and leave it to the caller to have matched the opening word. Between lines, the code
 * here keeps the open For rows and the label index used by Goto.
 */
#include <algorithm>

#include "app/core/log.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"
#include "program/model/programdatamodel.h"

using namespace codewords;

namespace {

// An IPv4 address as four dot-separated whole numbers: Success, IpFormatInvalid for another form,
// IpPartInvalid for a part above 254.
int checkAddress(const QString& text) {
    // The split keeps empty parts, so "1..2.3" still gives four parts and is refused by the
    // isEmpty test below.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return ResultCode::IpFormatInvalid;
    }
    bool tooLarge = false;
    for (const QString& part : parts) {
        if (part.isEmpty()) {
            return ResultCode::IpFormatInvalid;
        }
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return ResultCode::IpFormatInvalid;
            }
        }
        // The length test comes first, so toInt sees three digits at most and cannot overflow; it
        // also refuses a padded part such as "0001".
        if (part.size() > 3 || part.toInt() > 254) {
            tooLarge = true;
        }
    }
    return tooLarge ? ResultCode::IpPartInvalid : ResultCode::Success;
}

}  // namespace

// Target, "=", value and ";" make at least four tokens. A shorter line is refused before location
// is written, so the caller's own value stays in it. The type of the target then decides how the
// right side is read.
int CodeParser::checkAssignment(const CodeLine& line, int& location) {
    const int n = line.size();
    if (n < 4) {
        return ResultCode::FunctionInvalid;
    }
    location = 0;
    int code = checkTypedOperand(line[0].text, expressionTypes_, false, true);
    if (code != ResultCode::Success) {
        return code;
    }
    const QString target = ProgramDataModel::getInstance()->getVarType(line[0].text, true, false);
    location = 1;
    if (!isWord(line, 1, "=")) {
        return ResultCode::OrderInvalid;
    }
    location = 2;
    // Int and Float targets take an expression of any length, so ";" is expected at the location
    // checkNumericExpression leaves behind. Other types take exactly one operand at token 2, which
    // fixes ";" at token 3.
    if (target == QLatin1String("Int") || target == QLatin1String("Float")) {
        code = checkNumericExpression(target, line, location);
        if (code != ResultCode::Success) {
            return code;
        }
        return isWord(line, location, ";") ? ResultCode::Success : ResultCode::NoTerminator;
    }
    if (checkOperand(line[2].text, target, false, false) != ResultCode::Success) {
        return ResultCode::OrderInvalid;
    }
    location = 3;
    return isWord(line, 3, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Expects nine tokens, as in "For i From 1 To 10 Step 1 Do", with Do at index 8 acting as the
// terminator.
int CodeParser::checkFor(const CodeLine& line, int& location) {
    location = 0;
    if (!isWord(line, 0, "For")) {
        return ResultCode::OrderInvalid;
    }
    // The row is recorded before any check that can refuse the rest of the header, so a For with a
    // bad value still counts as an open block.
    openForRows_.insert(line.first().row);
    int code = checkNesting(line.first());
    if (code != ResultCode::Success) {
        return code;
    }
    // The loop variable, then the three values after their words.
    static const char* const kWords[] = {nullptr, "From", "To", "Step"};
    // Words and values alternate: part p has its word at 2p and its value at 2p + 1, so "To" (part
    // 2) is at index 4 and its value at 5. Part 0 follows the For itself and has no word, hence
    // the null entry. Constants are allowed from part 1 on, because the loop variable must be a
    // name.
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            location = 2 * part;
            if (!isWord(line, location, kWords[part])) {
                return ResultCode::OrderInvalid;
            }
        }
        location = 2 * part + 1;
        if (!hasToken(line, location)) {
            return ResultCode::VarsInvalid;
        }
        code = checkOperand(line[location].text, QStringLiteral("Int"), part > 0, false);
        if (code != ResultCode::Success) {
            return code;
        }
    }
    location = 8;
    return isWord(line, 8, "Do") ? ResultCode::Success : ResultCode::NoTerminator;
}

// The label must belong to the routine around this row; routineLabels supplies the candidates. A
// missing name and an unknown label both give VarsInvalid at token 1.
int CodeParser::checkGoto(const CodeLine& line, int& location) {
    location = 0;
    if (!isWord(line, 0, "Goto")) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (line.size() >= 2 && routineLabels(line.first().row).contains(line[1].text)) {
        location = 2;
        return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
    }
    return ResultCode::VarsInvalid;
}

// The first call indexes the whole text and later calls only search the index, so it stays right
// only while the text is unchanged or built is cleared after a change. With routines on rows 2 to
// 8 and 10 to 20, a Goto on row 12 gets first 10 and end 20, and so the labels on rows 10 to 19.
QStringList CodeParser::routineLabels(int row) {
    LabelIndex& index = labelIndex_;
    if (!index.built) {
        const QStringList& lines = codeLines();
        for (int r = 0; r < lines.size(); ++r) {
            const QString text = lines[r].trimmed();
            // The prefixes are case-sensitive, so "Endfunc" does not match "Func". Visiting the
            // rows in ascending order leaves the three row lists sorted, which the binary searches
            // below depend on.
            if (text.startsWith(QLatin1String("Func"))) {
                index.funcRows.push_back(r);
            } else if (text.startsWith(QLatin1String("Endfunc"))) {
                index.endRows.push_back(r);
            } else if (text.startsWith(QLatin1String("Label"))) {
                const QVector<CodeToken> tokens = tokenize(lines[r], moduleName_);
                index.labelRows.push_back(r);
                // A Label line without a name adds an empty string, which keeps labelNames in step
                // with labelRows; the collecting loop drops it again.
                index.labelNames << (tokens.size() >= 2 ? tokens[1].text : QString());
            }
        }
        index.built = true;
    }
    // The routine holding the row: from the last start before it to the first end at or after
    // it (to the row itself when none follows).
    const auto start = std::lower_bound(index.funcRows.cbegin(), index.funcRows.cend(), row);
    // lower_bound finds the first Func row at or after the row, so the element before it is the
    // nearest one strictly above. With none above, the range begins at row 0.
    const int first = start == index.funcRows.cbegin() ? 0 : *(start - 1);
    const auto stop = std::lower_bound(index.endRows.cbegin(), index.endRows.cend(), row);
    // Without an Endfunc below, only labels above the Goto can be reached.
    const int end = stop == index.endRows.cend() ? row : *stop;
    QStringList labels;
    for (int i = int(std::lower_bound(index.labelRows.cbegin(), index.labelRows.cend(), first) -
                     index.labelRows.cbegin());
         i < index.labelRows.size() && index.labelRows[i] < end; ++i) {
        if (index.labelRows[i] < 1) {
            LOG_ERROR("[ProgramDataModel::getDefinedVariableName] Label Line error; Line = {}",
                      index.labelRows[i]);
        } else if (!index.labelNames[i].isEmpty()) {
            labels << index.labelNames[i];
        }
    }
    return labels;
}

// Expects the word, an Int constant or variable, and ";". A refused operand keeps its own result
// code.
int CodeParser::checkWaitTime(const CodeLine& line, int& location) {
    location = 0;
    if (!isWord(line, 0, "WaitTime")) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (line.size() < 2) {
        return ResultCode::PointInvalid;
    }
    const int code = checkOperand(line[1].text, QStringLiteral("Int"), true, false);
    if (code != ResultCode::Success) {
        return code;
    }
    // A wait of zero passes; only a value below zero is refused here.
    if (leadingWholeValue(line[1].text) < 0) {
        return ResultCode::VarsInvalid;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// The first TimeMax divides the line. Without one the condition runs to ";", with one it ends at
// the "," in front and a time limit follows. Cutting the line from index 0 keeps the token numbers
// of the full line, so a location set inside the condition needs no correction.
int CodeParser::checkWaitCondition(const CodeLine& line, int& location) {
    int timeMax = -1;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i].text == QLatin1String("TimeMax")) {
            timeMax = i;
            break;
        }
    }
    location = 0;
    if (timeMax < 0) {
        return checkConditionOrder(QStringLiteral("WaitCondition"), QStringLiteral(";"), line, location);
    }
    const int code = checkConditionOrder(QStringLiteral("WaitCondition"), QStringLiteral(","),
                                         line.mid(0, timeMax), location);
    if (code != ResultCode::Success) {
        return code;
    }
    location = timeMax;
    // Only TimeMax, the time and ";" may remain: with TimeMax at index 6 the line must have 9
    // tokens. This keeps the read of the time in range, and a line that merely lacks its ";"
    // already ends here as SyntaxError.
    if (line.size() - timeMax != 3) {
        return ResultCode::SyntaxError;
    }
    location = timeMax + 1;
    const QString& time = line[timeMax + 1].text;
    if (checkOperand(time, QStringLiteral("Int"), true, false) != ResultCode::Success ||
        leadingWholeValue(time) < 0) {
        return ResultCode::VarsInvalid;
    }
    location = timeMax + 2;
    return isWord(line, timeMax + 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Token 1 is an Int operand that may not be a constant, followed by six pairs of "," and String
// operand on tokens 2 to 13. Token 14 is then either the closing ";", 15 tokens in all, or the ","
// before TimeMax, a time and ";", 18 in all.
int CodeParser::checkAskQuestion(const CodeLine& line, int& location) {
    const int n = line.size();
    location = 1;
    if (n < 2) {
        return ResultCode::VarsInvalid;
    }
    if (checkOperand(line[1].text, QStringLiteral("Int"), false, false) != ResultCode::Success) {
        return ResultCode::VarsInvalid;
    }
    location = 2;
    for (int text = 0; text < 6; ++text) {
        if (!isWord(line, location, ",")) {
            return ResultCode::SymbolInvalid;
        }
        ++location;
        if (!hasToken(line, location) || checkOperand(line[location].text, QStringLiteral("String"), false,
                                                      false) != ResultCode::Success) {
            return ResultCode::VarsInvalid;
        }
        ++location;
    }
    // The short form counts only when ";" is the very last token. With more tokens behind it, the
    // line enters this branch and fails on the "," test.
    if (!(n - location == 1 && isWord(line, location, ";"))) {
        if (!isWord(line, location, ",")) {
            return ResultCode::SymbolInvalid;
        }
        ++location;
        if (!isWord(line, location, "TimeMax")) {
            return ResultCode::SymbolInvalid;
        }
        ++location;
        if (!hasToken(line, location) ||
            checkOperand(line[location].text, QStringLiteral("Int"), true, false) != ResultCode::Success) {
            return ResultCode::VarsInvalid;
        }
        ++location;
        if (!isWord(line, location, ";")) {
            return ResultCode::NoTerminator;
        }
    }
    // The thread is tested last, so errors in the wording are reported first and
    // MotionOutsideMotionThread means the line itself passed.
    return isMotionThread_ ? ResultCode::Success : ResultCode::MotionOutsideMotionThread;
}

int CodeParser::checkPrint(const CodeLine& line, int& location) {
    location = 1;
    if (line.size() < 2) {
        return ResultCode::VarsInvalid;
    }
    // Constants are switched off, so the value must be a named one of these four types.
    static const QStringList kTypes{"String", "Int", "Float", "Points"};
    if (checkTypedOperand(line[1].text, kTypes, false, false) != ResultCode::Success) {
        return ResultCode::VarsInvalid;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Unlike checkPrint, this takes a String constant as well as a variable. Whatever code the operand
// check gives, the caller sees VarsInvalid.
int CodeParser::checkError(const CodeLine& line, int& location) {
    location = 1;
    if (line.size() <= 1) {
        return ResultCode::VarsInvalid;
    }
    location = 2;
    if (checkOperand(line[1].text, QStringLiteral("String"), true, false) != ResultCode::Success) {
        return ResultCode::VarsInvalid;
    }
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

int CodeParser::checkVelset(const CodeLine& line, int& location) {
    location = 1;
    if (!hasToken(line, 1)) {
        return ResultCode::VarsInvalid;
    }
    const QString& value = line[1].text;
    double number = 0;
    // A literal must lie in 0.01..100, ends included, so 0.5 passes and 0 is refused. Text that
    // does not read as a number must be an Int operand, whose value is not range-checked here.
    if (readNumber(value, number)) {
        if (number < 0.01 || number > 100) {
            return ResultCode::VarsInvalid;
        }
    } else if (checkOperand(value, QStringLiteral("Int"), true, false) != ResultCode::Success) {
        return ResultCode::VarsInvalid;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Shared by checkClock and checkClockStop. A literal must lie in 1..10, so 0 and 11 are refused;
// other text only has to be an Int operand. Every failure becomes VarsInvalid.
int CodeParser::checkClockNumber(const QString& text) {
    qint64 number = 0;
    if (readWholeNumber(text, number)) {
        return number >= 1 && number <= 10 ? ResultCode::Success : ResultCode::VarsInvalid;
    }
    return checkOperand(text, QStringLiteral("Int"), true, false) == ResultCode::Success
               ? ResultCode::Success
               : ResultCode::VarsInvalid;
}

int CodeParser::checkClock(const CodeLine& line, int& location) {
    location = 1;
    if (!hasToken(line, 1)) {
        return ResultCode::VarsInvalid;
    }
    const int code = checkClockNumber(line[1].text);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// After the clock number come "," and an Int operand that is checked as an assignment target with
// constants off, so a literal cannot stand there.
int CodeParser::checkClockStop(const CodeLine& line, int& location) {
    location = 1;
    if (!hasToken(line, 1)) {
        return ResultCode::VarsInvalid;
    }
    const int code = checkClockNumber(line[1].text);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    if (!isWord(line, 2, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 3;
    if (!hasToken(line, 3) ||
        checkOperand(line[3].text, QStringLiteral("Int"), false, true) != ResultCode::Success) {
        return ResultCode::VarsInvalid;
    }
    location = 4;
    return isWord(line, 4, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Expects nine tokens: the opening word, then for example "HD , 1500 , Int , x ;". The area at
// token 1 limits the type word at token 5, and that word is the type demanded of the operand at
// token 7. isGet turns on the assignment-target check, since a get writes into the operand.
int CodeParser::checkRegisterValue(const CodeLine& line, bool isGet, int& location) {
    const int n = line.size();
    location = 1;
    if (n <= 1) {
        return ResultCode::PointInvalid;
    }
    location = 2;
    QStringList types;
    if (line[1].text == QLatin1String("HD")) {
        types = QStringList{"Int", "Float", "Points"};
    } else if (line[1].text == QLatin1String("M")) {
        types = QStringList{"Bool"};
    } else {
        return ResultCode::PointInvalid;
    }
    if (!isWord(line, 2, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 3;
    if (!hasToken(line, 3)) {
        return ResultCode::SymbolInvalid;
    }
    qint64 address = 0;
    // Only a literal address can be held against 1000..2999, ends included; a variable is checked
    // for its Int type alone.
    if (readWholeNumber(line[3].text, address)) {
        if (address < 1000 || address > 2999) {
            return ResultCode::RegisterAddressOutOfRange;
        }
    } else {
        const int code = checkOperand(line[3].text, QStringLiteral("Int"), false, false);
        if (code != ResultCode::Success) {
            return code;
        }
    }
    location = 4;
    if (!isWord(line, 4, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 5;
    if (!hasToken(line, 5) || !types.contains(line[5].text)) {
        return ResultCode::VarsInvalid;
    }
    location = 6;
    if (!isWord(line, 6, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 7;
    if (!hasToken(line, 7)) {
        return ResultCode::VarsInvalid;
    }
    const int code = checkOperand(line[7].text, line[5].text, false, isGet);
    // ArrayWithoutIndex is let through, so an array may be named here without an index; other
    // failures are folded into VarsInvalid.
    if (code != ResultCode::Success && code != ResultCode::ArrayWithoutIndex) {
        return ResultCode::VarsInvalid;
    }
    location = 8;
    // The count refuses tokens behind the ";", which are reported as NoTerminator too.
    return isWord(line, 8, ";") && n == 9 ? ResultCode::Success : ResultCode::NoTerminator;
}

int CodeParser::checkCurrentPosition(const CodeLine& line, int& location) {
    location = 1;
    if (line.size() < 2) {
        return ResultCode::PointInvalid;
    }
    // Constants are off, so a named Points operand is needed; its refusal code is passed on
    // unchanged.
    const int code = checkOperand(line[1].text, QStringLiteral("Points"), false, false);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Accepts two forms: output, ",", true or false and ";" at token 4, or a "," at token 4 followed
// by ConstTime, an Int time not below zero and ";" at token 7.
int CodeParser::checkSetDO(const CodeLine& line, int& location) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    location = 1;
    if (line.size() <= 1) {
        return ResultCode::VarsInvalid;
    }
    const int code = checkOperand(line[1].text, QStringLiteral("DO"), false, false);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    // Asked only once the name has passed as a DO. A non-zero function refuses the output before
    // the rest of the line is read.
    if (model->getIOFunction(line[1].text) != 0) {
        return ResultCode::IoTakenBySystem;  // the output belongs to a system function
    }
    if (!hasToken(line, 2)) {
        return ResultCode::VarsInvalid;
    }
    if (!isWord(line, 2, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 3;
    // Token 4 is demanded here as well, so a line ending right after true or false gives
    // VarsInvalid at token 3. NoTerminator below therefore means that a wrong token stands at 4.
    if (!hasToken(line, 3) || !boolWords_.contains(line[3].text) || !hasToken(line, 4)) {
        return ResultCode::VarsInvalid;
    }
    location = 4;
    if (isWord(line, 4, ";")) {
        return ResultCode::Success;
    }
    if (!isWord(line, 4, ",")) {
        return ResultCode::NoTerminator;
    }
    location = 5;
    if (!isWord(line, 5, "ConstTime")) {
        return ResultCode::VarsInvalid;
    }
    location = 6;
    if (!hasToken(line, 6) ||
        checkOperand(line[6].text, QStringLiteral("Int"), true, false) != ResultCode::Success ||
        leadingWholeValue(line[6].text) < 0) {
        return ResultCode::VarsInvalid;
    }
    location = 7;
    return isWord(line, 7, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

int CodeParser::checkSetGOut(const CodeLine& line, int& location) {
    // Five tokens are needed, which keeps the direct reads of tokens 1 and 3 in range. A line
    // without its ";" is thus too short and gives OrderInvalid.
    if (line.size() < 5) {
        return ResultCode::OrderInvalid;
    }
    location = 2;
    const int code = checkOperand(line[1].text, QStringLiteral("SignalGo"), false, false);
    if (code != ResultCode::Success) {
        return code;
    }
    if (!isWord(line, 2, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 4;
    const QString& value = line[3].text;
    // Tested ahead of the digits, which would refuse the same text as a plain VarsInvalid.
    if (value == QLatin1String("<EXP>")) {
        return ResultCode::ConditionMissing;
    }
    if (value.contains(QLatin1Char('.'))) {
        return ResultCode::VarsInvalid;
    }
    int digits = 0;
    qint64 number = 0;
    // isDigit also accepts digits of other scripts, hence the limit to ASCII. The cap at 2^40
    // keeps a long number from overflowing qint64 and still fails the limit below: 255 passes, 256
    // does not.
    while (digits < value.size() && value[digits].isDigit() && value[digits].unicode() < 128) {
        number = std::min<qint64>(number * 10 + value[digits].digitValue(), qint64(1) << 40);
        ++digits;
    }
    if (digits == 0 || number > 0xFFFFFFFFLL || number >= 256) {
        return ResultCode::VarsInvalid;
    }
    return isWord(line, 4, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Reads token 1 without a size test, so callers check the line length first. A literal must lie in
// 0..19; isOutOfRange is true only for whole numbers, so a variable's name passes it.
int CodeParser::checkSocketNumber(const CodeLine& line) {
    const int code = checkOperand(line[1].text, QStringLiteral("Int"), true, false);
    if (code != ResultCode::Success) {
        return code;
    }
    return isOutOfRange(line[1].text, 0, 19) ? ResultCode::VarsInvalid : ResultCode::Success;
}

int CodeParser::checkSocketClose(const CodeLine& line, int& location) {
    location = 1;
    if (line.size() <= 1) {
        return ResultCode::FunctionInvalid;
    }
    const int code = checkSocketNumber(line);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    return isWord(line, 2, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// A client line has the address at token 3 and the port at 5; the other form has the port at 3.
// location carries this difference into the loop, which serves both and leaves ";" expected at
// token 8 or 6.
int CodeParser::checkSocketOpen(const CodeLine& line, int& location, bool client) {
    location = 1;
    if (line.size() <= 1) {
        return ResultCode::FunctionInvalid;
    }
    int code = checkSocketNumber(line);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    if (!isWord(line, 2, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 3;
    if (client) {
        // The server address must be one a socket can open.
        if (!hasToken(line, 3)) {
            return ResultCode::IpFormatInvalid;
        }
        // Only digits and dots pass, so the address must be written out; the name of a String
        // variable gives IpFormatInvalid.
        code = checkAddress(line[3].text);
        if (code != ResultCode::Success) {
            return code;
        }
        location = 4;
        if (!isWord(line, 4, ",")) {
            return ResultCode::SymbolInvalid;
        }
        location = 5;
    }
    // The port, then the time: both whole numbers 0..65535 or Int operands.
    for (int value = 0; value < 2; ++value) {
        // Only the second round reads a comma, the one between port and time; the comma before the
        // port is consumed ahead of the loop.
        if (value == 1) {
            if (!isWord(line, location, ",")) {
                return ResultCode::SymbolInvalid;
            }
            ++location;
        }
        if (!hasToken(line, location)) {
            return ResultCode::VarsInvalid;
        }
        code = checkOperand(line[location].text, QStringLiteral("Int"), true, false);
        if (code != ResultCode::Success) {
            return code;
        }
        if (isOutOfRange(line[location].text, 0, 65535)) {
            return ResultCode::VarsInvalid;
        }
        ++location;
    }
    return isWord(line, location, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}

// Sending and receiving share one layout: socket number, ",", String operand and ";". receive is
// handed on as the assignment-target flag, because received text is written into the operand.
int CodeParser::checkSocketTransfer(const CodeLine& line, int& location, bool receive) {
    location = 1;
    if (line.size() <= 1) {
        return ResultCode::FunctionInvalid;
    }
    int code = checkSocketNumber(line);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 2;
    if (!isWord(line, 2, ",")) {
        return ResultCode::SymbolInvalid;
    }
    location = 3;
    if (!hasToken(line, 3)) {
        return ResultCode::VarsInvalid;
    }
    code = checkOperand(line[3].text, QStringLiteral("String"), true, receive);
    if (code != ResultCode::Success) {
        return code;
    }
    location = 4;
    return isWord(line, 4, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}
