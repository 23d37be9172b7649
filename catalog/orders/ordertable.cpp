/*
 * Holds the constant tables of the language's words and checks while compiling that words and
 * kinds match one to one. The arrays are constexpr, so they are filled before any static
 * initialiser could read them, and the helper functions serve only the static_asserts that follow
 * them. The include must stay above the definitions: its extern declarations give the arrays
 * external linkage, and without them a constexpr array would be private to this translation unit
 * and other files could not link to it. A new word therefore touches its table, the array size
 * here and in the header, the list of assertions and the total of 52.
 */
#include "catalog/orders/ordertable.h"

#include <QtGlobal>

namespace ordertable {

// clang-format off
constexpr std::array<const char*, 11> kGroupTitles = {
    QT_TRANSLATE_NOOP("QObject", "MoveOrder"),
    QT_TRANSLATE_NOOP("QObject", "HeldOrder"),
    QT_TRANSLATE_NOOP("QObject", "ControlOrder"),
    QT_TRANSLATE_NOOP("QObject", "SignalOrder"),
    QT_TRANSLATE_NOOP("QObject", "OperationsOrder"),
    QT_TRANSLATE_NOOP("QObject", "WaitOrder"),
    QT_TRANSLATE_NOOP("QObject", "SystemOrder"),
    QT_TRANSLATE_NOOP("QObject", "TrayOrder"),
    QT_TRANSLATE_NOOP("QObject", "extAxis") "|" QT_TRANSLATE_NOOP("QObject", "Order"),
    QT_TRANSLATE_NOOP("QObject", "Clock") "|" QT_TRANSLATE_NOOP("QObject", "Order"),
    QT_TRANSLATE_NOOP("QObject", "ErrorProcess") "|" QT_TRANSLATE_NOOP("QObject", "Order"),
};

// The first field runs from 0 to 10, matching the 11 titles above. Favourites are stored as group
// * 100 + position, so giving a group another number makes stored favourites point elsewhere.
// Jump, JumpL and JumpJ fill all 12 label places and leave no null at the end, so a reader must
// stop at the array size as well as at a null; Retry and TryNext have nulls only. Neighbouring
// literals join into one text, as in "Func|Key|!3", yet each translated piece keeps its own
// QT_TRANSLATE_NOOP because the translation tools collect the pieces and not the joined text.
constexpr std::array<OrderRow, 39> kOrders = {{
    {0, "MoveJ", OrderMoveJ, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "MoveL", OrderMoveL, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "MoveC", OrderMoveC, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "Jump", OrderJump, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Arch"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "JumpL", OrderJumpL, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Arch"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "JumpJ", OrderJumpJ, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Arch"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {1, "ArcLStart", OrderArcLStart, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para")}},
    {1, "ArcL", OrderArcL, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {1, "ArcLEnd", OrderArcLEnd, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {1, "ArcCStart", OrderArcCStart, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para")}},
    {1, "ArcC", OrderArcC, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {1, "ArcCEnd", OrderArcCEnd, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {2, "If", OrderIf, {QT_TRANSLATE_NOOP("QObject", "If Condition")}},
    {2, "For", OrderFor, {QT_TRANSLATE_NOOP("QObject", "Loop"), QT_TRANSLATE_NOOP("QObject", "InitValue"), QT_TRANSLATE_NOOP("QObject", "EndValue"), QT_TRANSLATE_NOOP("QObject", "Step")}},
    {2, "While", OrderWhile, {QT_TRANSLATE_NOOP("QObject", "Condition")}},
    {2, "Label", OrderLabel, {QT_TRANSLATE_NOOP("QObject", "Label")}},
    {2, "Goto", OrderGoto, {QT_TRANSLATE_NOOP("QObject", "Label")}},
    {2, "Call", OrderCall, {QT_TRANSLATE_NOOP("QObject", "FuncName")}},
    {3, "SetDO", OrderSetDO, {QT_TRANSLATE_NOOP("QObject", "SetOut"), QT_TRANSLATE_NOOP("QObject", "Value"), QT_TRANSLATE_NOOP("QObject", "ConstTime")}},
    {3, "SetGOut", OrderSetGOut, {"!SignalOut", "!Value"}},
    {4, "=", OrderAssign, {QT_TRANSLATE_NOOP("QObject", "Equal Target"), QT_TRANSLATE_NOOP("QObject", "Equal Source")}},
    {4, "GetValue", OrderGetValue, {QT_TRANSLATE_NOOP("QObject", "RegisterType"), QT_TRANSLATE_NOOP("QObject", "StarAddr"), QT_TRANSLATE_NOOP("QObject", "DataType"), QT_TRANSLATE_NOOP("QObject", "VarName")}},
    {4, "SetValue", OrderSetValue, {QT_TRANSLATE_NOOP("QObject", "RegisterType"), QT_TRANSLATE_NOOP("QObject", "StarAddr"), QT_TRANSLATE_NOOP("QObject", "DataType"), QT_TRANSLATE_NOOP("QObject", "VarName")}},
    {4, "GetCurCPos", OrderGetCurCPos, {QT_TRANSLATE_NOOP("QObject", "Points")}},
    {4, "GetCurJPos", OrderGetCurJPos, {QT_TRANSLATE_NOOP("QObject", "Points")}},
    {5, "WaitTime", OrderWaitTime, {QT_TRANSLATE_NOOP("QObject", "waitTime")}},
    {5, "WaitCondition", OrderWaitCondition, {QT_TRANSLATE_NOOP("QObject", "waitCondition1"), QT_TRANSLATE_NOOP("QObject", "waitLogic"), QT_TRANSLATE_NOOP("QObject", "waitCondition2"), QT_TRANSLATE_NOOP("QObject", "TimeMax")}},
    {6, "//", OrderNote, {QT_TRANSLATE_NOOP("QObject", "noteContent")}},
    {6, "AskQuestion", OrderAskQuestion, {"!Int" "|" QT_TRANSLATE_NOOP("QObject", "Var") "|" QT_TRANSLATE_NOOP("QObject", "Name"), QT_TRANSLATE_NOOP("QObject", "Out") "|" QT_TRANSLATE_NOOP("QObject", "Text"), QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!1", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!2", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!3", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!4", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!5", QT_TRANSLATE_NOOP("QObject", "TimeMax")}},
    {6, "Print", OrderPrint, {QT_TRANSLATE_NOOP("QObject", "String")}},
    {6, "Error", OrderError, {QT_TRANSLATE_NOOP("QObject", "String")}},
    {6, "Velset", OrderVelset, {QT_TRANSLATE_NOOP("QObject", "Number")}},
    {7, "SetPallet", OrderSetPallet, {QT_TRANSLATE_NOOP("QObject", "TrayNumber"), QT_TRANSLATE_NOOP("QObject", "PointNumber1"), QT_TRANSLATE_NOOP("QObject", "PointNumber2"), QT_TRANSLATE_NOOP("QObject", "PointNumber3"), QT_TRANSLATE_NOOP("QObject", "SubzoneNumber1"), QT_TRANSLATE_NOOP("QObject", "SubzoneNumber2"), QT_TRANSLATE_NOOP("QObject", "PointNumber4")}},
    {8, "SetExtSys", OrderSetExtSys, {QT_TRANSLATE_NOOP("QObject", "ExtSysName"), QT_TRANSLATE_NOOP("QObject", "ExtSysSate")}},
    {9, "ClockStart", OrderClockStart, {QT_TRANSLATE_NOOP("QObject", "ClockNumber")}},
    {9, "ClockStop", OrderClockStop, {QT_TRANSLATE_NOOP("QObject", "ClockNumber"), QT_TRANSLATE_NOOP("QObject", "Var")}},
    {9, "ClockReset", OrderClockReset, {QT_TRANSLATE_NOOP("QObject", "ClockNumber")}},
    {10, "Retry", OrderRetry, {}},
    {10, "TryNext", OrderTryNext, {}},
}};
// clang-format on

constexpr std::array<WordKind, 6> kUngroupedWords = {{
    {"SOpenServer", OrderSOpenServer},
    {"SOpenClient", OrderSOpenClient},
    {"SClose", OrderSClose},
    {"SSend", OrderSSend},
    {"SRcv", OrderSRcv},
    {"Func", OrderFunc},
}};

// Elseif, Else and Errorfunc stand here beside the four words that close a block. Keeping them out
// of kUngroupedWords is what lets a lookup leave them out unless its caller asks for them. A word
// belongs in just one of the three tables, since the assertions below count its kind across all of
// them.
constexpr std::array<WordKind, 7> kEndWords = {{
    {"Endif", OrderEndif},
    {"Endfunc", OrderEndfunc},
    {"Endwhile", OrderEndwhile},
    {"Endfor", OrderEndfor},
    {"Elseif", OrderElseif},
    {"Else", OrderElse},
    {"Errorfunc", OrderErrorfunc},
}};

// Every kind is given to the word it is named after, and to no other.
namespace {

// Compares two texts in a constant expression, where the standard strcmp cannot be used. Both
// pointers must be non-null and end in a zero. The comparison is case-sensitive.
constexpr bool sameText(const char* a, const char* b) {
    // Testing a for its end is enough: if b ends first, its zero differs from the character in a
    // and the loop stops there, so neither pointer runs past its text.
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    // Equal only when both texts ended together. "Jump" against "JumpL" leaves the loop at the
    // zero of "Jump" and compares it with 'L', giving false; "MoveJ" against "MoveL" stops at 'J'
    // and 'L'.
    return *a == *b;
}

// Searches the three tables in turn and returns the kind of the first match, so a word entered
// twice would show only its first kind here. The range-for loops over a constexpr std::array need
// C++17, where begin and end became constexpr.
constexpr OrderType kindOfWord(const char* word) {
    for (const OrderRow& row : kOrders) {
        if (sameText(row.name, word)) {
            return row.kind;
        }
    }
    for (const WordKind& entry : kUngroupedWords) {
        if (sameText(entry.word, word)) {
            return entry.kind;
        }
    }
    for (const WordKind& entry : kEndWords) {
        if (sameText(entry.word, word)) {
            return entry.kind;
        }
    }
    // A word found in no table ends here, so a misspelt or removed word fails its assertion
    // instead of passing unnoticed.
    return OrderNone;
}

// Counts the words that carry a kind, over all three tables. kindOfWord shows that a word has the
// right kind; this shows that no second word has it too. If a copied row kept OrderArcL under a
// new name, the count for OrderArcL would be 2 and the assertion for ArcL would fail.
constexpr int timesGiven(OrderType kind) {
    int times = 0;
    for (const OrderRow& row : kOrders) {
        times += row.kind == kind ? 1 : 0;
    }
    for (const WordKind& entry : kUngroupedWords) {
        times += entry.kind == kind ? 1 : 0;
    }
    for (const WordKind& entry : kEndWords) {
        times += entry.kind == kind ? 1 : 0;
    }
    return times;
}

// Word must be a string literal, because the message is formed by joining it to the text that
// follows; for MoveJ the compiler reports "MoveJ has another kind in the table". The same message
// appears when the kind itself is right but is given to a second word, so look for a repeated kind
// as well.
#define ORDER_WORD_KIND(Word, Kind) \
    static_assert(kindOfWord(Word) == Kind && timesGiven(Kind) == 1, Word " has another kind in the table")
// Derives both arguments from one bare word: ORDER_KIND(MoveJ) becomes ORDER_WORD_KIND("MoveJ",
// OrderMoveJ). Since the word is only turned into a string and pasted, it is not macro-expanded
// first, and a macro that happens to be called Error would not change the check.
#define ORDER_KIND(Word) ORDER_WORD_KIND(#Word, Order##Word)

// One assertion for each of the 52 words: 39 orders, 6 ungrouped words and 7 end words. The order
// of the lines does not matter. A row added to a table without a line here is noticed only through
// the total below, so add the line and raise the total together; raising the total alone would
// leave the new word unchecked.
ORDER_KIND(If);
ORDER_KIND(While);
ORDER_KIND(For);
ORDER_KIND(Label);
ORDER_KIND(Goto);
ORDER_KIND(Call);
ORDER_KIND(MoveJ);
ORDER_KIND(MoveL);
ORDER_KIND(MoveC);
ORDER_KIND(Jump);
ORDER_KIND(JumpL);
ORDER_KIND(JumpJ);
// This word and the next four come from kUngroupedWords, so kindOfWord passes all 39 orders before
// it finds them.
ORDER_KIND(SOpenServer);
ORDER_KIND(SOpenClient);
ORDER_KIND(SClose);
ORDER_KIND(SSend);
ORDER_KIND(SRcv);
ORDER_KIND(SetPallet);
ORDER_KIND(SetDO);
ORDER_KIND(SetGOut);
ORDER_KIND(WaitTime);
ORDER_KIND(WaitCondition);
// The sign cannot be part of an identifier, so the kind's name cannot be pasted from it and both
// arguments are written out.
ORDER_WORD_KIND("=", OrderAssign);
ORDER_KIND(GetValue);
ORDER_KIND(SetValue);
ORDER_KIND(GetCurCPos);
ORDER_KIND(GetCurJPos);
// Written out for the same reason as "=". The quotes are also needed to keep the two slashes from
// starting a comment.
ORDER_WORD_KIND("//", OrderNote);
ORDER_KIND(AskQuestion);
ORDER_KIND(Print);
ORDER_KIND(Error);
ORDER_KIND(Velset);
ORDER_KIND(ClockStart);
ORDER_KIND(ClockStop);
ORDER_KIND(ClockReset);
ORDER_KIND(ArcLStart);
ORDER_KIND(ArcL);
ORDER_KIND(ArcLEnd);
ORDER_KIND(ArcCStart);
ORDER_KIND(ArcC);
ORDER_KIND(ArcCEnd);
ORDER_KIND(SetExtSys);
// The sixth ungrouped word; it opens what Endfunc closes, but the two sit in different tables.
ORDER_KIND(Func);
ORDER_KIND(Retry);
ORDER_KIND(TryNext);
// From here on the words come from kEndWords, the last table searched.
ORDER_KIND(Endif);
ORDER_KIND(Endfunc);
ORDER_KIND(Endwhile);
ORDER_KIND(Endfor);
ORDER_KIND(Elseif);
ORDER_KIND(Else);
ORDER_KIND(Errorfunc);

#undef ORDER_KIND
#undef ORDER_WORD_KIND

// One kind per word of the table: a row added to the table needs its kind in OrderKind.
static_assert(kOrders.size() + kUngroupedWords.size() + kEndWords.size() == 52,
              "every word of the table has its OrderKind");

}  // namespace

}  // namespace ordertable
