/*
 * Checks motion orders and SetPallet, token by token, against a fixed operand sequence. The move
 * and arc checks walk the line with expectNext and checkMotionOperand in turn, the first stepping
 * over a comma, the second over an operand, while checkSetPallet computes its token positions from
 * the line length. Throughout, `location` is kept on the token under test, so after a failure it
 * still marks where the line went wrong. The first code other than Success stops the walk. A move
 * or arc order that is otherwise well formed is refused last of all if the thread is not a motion
 * thread.
 */
#include "catalog/orders/ordergroup.h"
#include "program/checker/codeparser.h"
#include "program/checker/codewords.h"

using namespace codewords;

// After an argument of a motion order: with `comma` a "," must follow (else SymbolInvalid) and the location
// moves past it; then a token must stand at the location, else `missingCode`.
int CodeParser::expectNext(const CodeLine& line, int& location, bool comma, int missingCode) {
    // The location moves past the comma before the next token is looked for, so `missingCode` is
    // reported at the place where the absent operand should stand.
    if (comma) {
        if (!isWord(line, location, ",")) {
            return ResultCode::SymbolInvalid;
        }
        ++location;
    }
    return hasToken(line, location) ? ResultCode::Success : missingCode;
}

// One operand of a motion order at the location (a point with an empty type), the location then
// past it.
int CodeParser::checkMotionOperand(const CodeLine& line, int& location, const QString& type) {
    // Variables only: constants are not allowed for these operands. On refusal the location stays
    // on the operand.
    const int code = type.isEmpty() ? checkPointOperand(line[location].text)
                                    : checkOperand(line[location].text, type, false, false);
    if (code == ResultCode::Success) {
        ++location;
    }
    return code;
}

// Accepts: order word, point, "," and, for OrderMoveC, a second point and ",", then speed, zone
// and tool, for jumps "," and an arch, then options and ";". `code` carries the first failure, and
// each later step runs only while it is still Success, which keeps the location on the failing
// token.
int CodeParser::checkMoveOrder(int type, const CodeLine& line, int& location) {
    // The range tests here and below rely on the numeric order of the order constants: a new one
    // placed between OrderMoveJ and OrderJumpJ is accepted here, and from OrderJump on it must
    // also have an arch.
    if (type < OrderMoveJ || type > OrderJumpJ) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (line.size() < 2) {
        return ResultCode::PointInvalid;
    }
    location = 2;
    int code = checkPointOperand(line[1].text);
    if (code == ResultCode::Success) {
        code = expectNext(line, location, true, ResultCode::SpeedInvalid);
    }
    if (code == ResultCode::Success && type == OrderMoveC) {
        code = checkMotionOperand(line, location, QString());
        if (code == ResultCode::Success) {
            code = expectNext(line, location, true, ResultCode::SpeedInvalid);
        }
    }
    // Speed, zone and tool; the jumps take an arch after the tool.
    struct Step {
        const char* type;
        bool comma;
        // The code for a line that ends after this operand, so it belongs to whatever should come
        // next, not to `type`.
        int missing;
    };
    // In a one-point move the point is token 1 and its comma token 2, so speed, zone and tool are
    // tokens 3, 5 and 7 with commas at 4 and 6. The tool takes no comma here because token 8 may
    // be the ";", the comma of an option or the comma before a jump's arch.
    static const Step kSteps[] = {{"Speed", true, ResultCode::ZoneInvalid},
                                  {"Zone", true, ResultCode::ToolInvalid},
                                  {"Tool", false, ResultCode::NoTerminator}};
    for (const Step& step : kSteps) {
        if (code == ResultCode::Success) {
            code = checkMotionOperand(line, location, QString::fromLatin1(step.type));
        }
        if (code == ResultCode::Success) {
            code = expectNext(line, location, step.comma, step.missing);
        }
    }
    if (code == ResultCode::Success && type >= OrderJump) {
        code = expectNext(line, location, true, ResultCode::ToolInvalid);
        if (code == ResultCode::Success) {
            code = checkMotionOperand(line, location, QStringLiteral("Arch"));
        }
        if (code == ResultCode::Success) {
            code = expectNext(line, location, false, ResultCode::NoTerminator);
        }
    }
    if (code == ResultCode::Success) {
        // Must run before the ";" test, since it moves the location over the optional parts and
        // leaves it where the terminator is expected.
        code = checkMotionOptions(line, location);
    }
    if (code != ResultCode::Success) {
        return code;
    }
    if (!isWord(line, location, ";")) {
        return ResultCode::NoTerminator;
    }
    // Tested last, so a syntax error in the line takes precedence over the wrong thread.
    return isMotionThread_ ? ResultCode::Success : ResultCode::MotionOutsideMotionThread;
}

// Follows the same scheme as checkMoveOrder with a longer sequence: speed, zone, tool, Seamdata
// and Welddata. Orders from OrderArcCStart upwards take a second point. `weaveAllowed` permits one
// trailing "Weave" part; the options of moves are not accepted here.
int CodeParser::checkArcOrder(int type, const CodeLine& line, int& location, bool weaveAllowed) {
    if (type < OrderArcLStart || type > OrderArcCEnd) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (line.size() < 2) {
        return ResultCode::PointInvalid;
    }
    location = 2;
    int code = checkPointOperand(line[1].text);
    if (code == ResultCode::Success) {
        code = expectNext(line, location, true, ResultCode::SpeedInvalid);
    }
    if (code == ResultCode::Success && type >= OrderArcCStart) {
        code = checkMotionOperand(line, location, QString());
        if (code == ResultCode::Success) {
            code = expectNext(line, location, true, ResultCode::SpeedInvalid);
        }
    }
    static const struct {
        const char* type;
        int missing;
    } kSteps[] = {{"Speed", ResultCode::ZoneInvalid},
                  {"Zone", ResultCode::ToolInvalid},
                  {"Tool", ResultCode::ToolInvalid},
                  {"Seamdata", ResultCode::ToolInvalid}};
    // All four operands need a comma after them because Welddata always follows. With one point
    // they are tokens 3, 5, 7 and 9, and Welddata is token 11.
    for (const auto& step : kSteps) {
        if (code == ResultCode::Success) {
            code = checkMotionOperand(line, location, QString::fromLatin1(step.type));
        }
        if (code == ResultCode::Success) {
            code = expectNext(line, location, true, step.missing);
        }
    }
    if (code == ResultCode::Success) {
        code = checkMotionOperand(line, location, QStringLiteral("Welddata"));
    }
    // The optional part is a comma, the word Weave and a Weavedata variable with no comma between
    // the two: tokens 12, 13 and 14, then ";" at 15. When weaving is not allowed the comma is left
    // in place and the terminator test below returns NoTerminator.
    if (code == ResultCode::Success && weaveAllowed && isWord(line, location, ",")) {
        ++location;
        code = expectNext(line, location, false, ResultCode::VarsInvalid);
        if (code == ResultCode::Success && !isWord(line, location, "Weave")) {
            code = ResultCode::NoTerminator;
        }
        if (code == ResultCode::Success) {
            ++location;
            code = expectNext(line, location, false, ResultCode::VarsInvalid);
        }
        if (code == ResultCode::Success) {
            code = checkMotionOperand(line, location, QStringLiteral("Weavedata"));
        }
    }
    if (code != ResultCode::Success) {
        return code;
    }
    if (!isWord(line, location, ";")) {
        return ResultCode::NoTerminator;
    }
    return isMotionThread_ ? ResultCode::Success : ResultCode::MotionOutsideMotionThread;
}

// Reads options for as long as a comma stands at the location; a line without options succeeds at
// once. On success the location is on the token after the last option read, which the caller
// compares with ";".
int CodeParser::checkMotionOptions(const CodeLine& line, int& location) {
    while (isWord(line, location, ",")) {
        ++location;
        if (!hasToken(line, location)) {
            return ResultCode::VarsInvalid;
        }
        const QString word = line[location].text;
        if (word == QLatin1String("Till") || word == QLatin1String("Sense") ||
            word == QLatin1String("Find")) {
            // The condition runs to the next ","; failing that, it is the last thing on the line.
            int cut = line.size();
            for (int i = location; i < line.size(); ++i) {
                if (line[i].text == QLatin1String(",")) {
                    // The slice keeps this comma as its last token, because checkConditionOrder
                    // needs it as the end word. It starts at token 0, so positions in the slice
                    // and in the full line agree.
                    cut = i + 1;
                    break;
                }
            }
            const int start = location;
            if (checkConditionOrder(word, QStringLiteral(","), line.mid(0, cut), location) ==
                ResultCode::Success) {
                // The location is now on the closing comma, which also opens the next option.
                continue;
            }
            // The failed attempt may have moved the location, so it is put back before the
            // condition is read again up to ";". That second result is final.
            location = start;
            return checkConditionOrder(word, QStringLiteral(";"), line, location);
        }
        if (word == QLatin1String("User") || word == QLatin1String("Singular") ||
            word == QLatin1String("ProcessOut")) {
            ++location;
            if (!hasToken(line, location)) {
                return ResultCode::VarsInvalid;
            }
            const QString& value = line[location].text;
            int code = ResultCode::Success;
            if (word == QLatin1String("Singular")) {
                code = checkOperand(value, QStringLiteral("Int"), true, false);
                const qint64 singular = leadingWholeValue(value);
                // A Singular value from 0 to 3 is accepted. For 4 the result is VarsInvalid,
                // whatever checkOperand returned.
                if (singular < 0 || singular > 3) {
                    return ResultCode::VarsInvalid;
                }
            } else {
                // For User and ProcessOut the option word is also the type name its variable must
                // have.
                code = checkOperand(value, word, false, false);
            }
            if (code != ResultCode::Success) {
                return code;
            }
            ++location;
            continue;
        }
        // Any other word names a process output.
        if (checkOperand(word, QStringLiteral("ProcessOut"), false, false) != ResultCode::Success) {
            return ResultCode::NoTerminator;
        }
        ++location;
        // A process output given by name alone ends the options, so a comma after it is left for
        // the caller, which then reports NoTerminator.
        return ResultCode::Success;
    }
    return ResultCode::Success;
}

// Accepts: SetPallet, tray number, three or four points, two counts and ";", with commas between
// the arguments. The location is set before each test, so it is right on every early return.
int CodeParser::checkSetPallet(const CodeLine& line, int& location) {
    const int n = line.size();
    location = 0;
    if (!isWord(line, 0, "SetPallet")) {
        return ResultCode::OrderInvalid;
    }
    location = 1;
    if (n < 2) {
        return ResultCode::TrayNumberInvalid;
    }
    int code = checkOperand(line[1].text, QStringLiteral("Int"), true, false);
    if (code != ResultCode::Success) {
        return code;
    }
    if (isOutOfRange(line[1].text, 1, 20)) {
        return ResultCode::TrayNumberOutOfRange;
    }
    location = 2;
    if (!isWord(line, 2, ",")) {
        return ResultCode::SymbolInvalid;
    }
    auto point = [&](int index) {
        const QString& text = line[index].text;
        return isPointFunction(text) ? checkPointFunction(text)
                                     : checkOperand(text, QStringLiteral("Points"), false, false);
    };
    // The token count tells the two forms apart. Three points make 13 tokens, with points at 3, 5
    // and 7, counts at 9 and 11 and ";" at 12. A fourth point and its comma make 15. Every other
    // length is checked as the three-point form.
    const int points = n == 15 ? 4 : 3;
    for (int p = 0; p < points; ++p) {
        location = 3 + 2 * p;
        if (n < 4 + 2 * p) {
            return ResultCode::PointInvalid;
        }
        code = point(location);
        if (code != ResultCode::Success) {
            return code;
        }
        location = 4 + 2 * p;
        if (!isWord(line, location, ",")) {
            return ResultCode::SymbolInvalid;
        }
    }
    // The extra point and comma shift the counts by two tokens, so in the 15-token form they stand
    // at 11 and 13 and ";" at 14.
    const int e = n == 15 ? 2 : 0;
    const int first = 9 + e;
    for (int c = 0; c < 2; ++c) {
        location = first + 2 * c;
        if (n < 10 + e + 2 * c) {
            return ResultCode::PartitionCountInvalid;
        }
        code = checkOperand(line[location].text, QStringLiteral("Int"), true, false);
        if (code != ResultCode::Success) {
            return code;
        }
        if (isOutOfRange(line[location].text, 1, 100000)) {
            return ResultCode::TrayPointsTooMany;
        }
        location = first + 2 * c + 1;
        // Only the first count is followed by a comma; after the second the location is left on
        // the expected ";".
        if (c == 0 && (n < 11 + e || !isWord(line, location, ","))) {
            return ResultCode::SymbolInvalid;
        }
    }
    return isWord(line, location, ";") ? ResultCode::Success : ResultCode::NoTerminator;
}
