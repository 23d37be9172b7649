#pragma once

#include <QString>
#include <QStringList>

// Kind number of an order word; 0 for a word that is no order word.
using OrderType = int;

// The kinds of the order words. The numbers are the order catalogue's; the gaps between them are
// no kind.
enum OrderKind : OrderType {
    OrderNone = 0,
    OrderIf = 1,
    OrderWhile = 2,
    OrderFor = 3,
    OrderLabel = 4,
    OrderGoto = 5,
    OrderCall = 7,
    OrderMoveJ = 10,
    OrderMoveL = 11,
    OrderMoveC = 12,
    OrderJump = 13,
    OrderJumpL = 14,
    OrderJumpJ = 15,
    OrderSOpenServer = 20,
    OrderSOpenClient = 21,
    OrderSClose = 22,
    OrderSSend = 23,
    OrderSRcv = 24,
    OrderSetPallet = 30,
    OrderSetDO = 35,
    OrderSetGOut = 36,
    OrderWaitTime = 40,
    OrderWaitCondition = 41,
    OrderAssign = 50,  // "="
    OrderGetValue = 51,
    OrderSetValue = 52,
    OrderGetCurCPos = 53,
    OrderGetCurJPos = 54,
    OrderNote = 60,  // "//"
    OrderAskQuestion = 61,
    OrderPrint = 62,
    OrderError = 63,
    OrderVelset = 64,
    OrderClockStart = 70,
    OrderClockStop = 71,
    OrderClockReset = 72,
    OrderArcLStart = 80,
    OrderArcL = 81,
    OrderArcLEnd = 82,
    OrderArcCStart = 83,
    OrderArcC = 84,
    OrderArcCEnd = 85,
    OrderSetExtSys = 90,
    OrderFunc = 200,
    OrderRetry = 201,
    OrderTryNext = 202,
    // Block-closing and clause words, told only when asked for.
    OrderEndif = 1000,
    OrderEndfunc = 1001,
    OrderEndwhile = 1002,
    OrderEndfor = 1003,
    OrderElseif = 1100,
    OrderElse = 1101,
    OrderErrorfunc = 1102,
};

// One group of the order catalogue: its translated title and its order names in display order.
struct OrderGroup {
    QString title;
    QStringList orders;
};
