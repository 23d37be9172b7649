#include "catalog/orders/ordertable.h"

#include <QtGlobal>

namespace ordertable {

// clang-format off
const std::array<const char*, 11> kGroupTitles = {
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

const std::array<OrderRow, 39> kOrders = {{
    {0, "MoveJ", 10, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "MoveL", 11, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "MoveC", 12, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "Jump", 13, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Arch"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "JumpL", 14, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Arch"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {0, "JumpJ", 15, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Arch"), QT_TRANSLATE_NOOP("QObject", "Till"), QT_TRANSLATE_NOOP("QObject", "Sense"), QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "User"), QT_TRANSLATE_NOOP("QObject", "Singular"), QT_TRANSLATE_NOOP("QObject", "ProcessOut"), QT_TRANSLATE_NOOP("QObject", "ProcessOut")}},
    {1, "ArcLStart", 80, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para")}},
    {1, "ArcL", 81, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {1, "ArcLEnd", 82, {QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {1, "ArcCStart", 83, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para")}},
    {1, "ArcC", 84, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {1, "ArcCEnd", 85, {QT_TRANSLATE_NOOP("QObject", "TargetMidPos"), QT_TRANSLATE_NOOP("QObject", "Points"), QT_TRANSLATE_NOOP("QObject", "Speed"), QT_TRANSLATE_NOOP("QObject", "Zone"), QT_TRANSLATE_NOOP("QObject", "Tool"), QT_TRANSLATE_NOOP("QObject", "Start and end arc para"), QT_TRANSLATE_NOOP("QObject", "Main held para"), "!Weave"}},
    {2, "If", 1, {QT_TRANSLATE_NOOP("QObject", "If Condition")}},
    {2, "For", 3, {QT_TRANSLATE_NOOP("QObject", "Loop"), QT_TRANSLATE_NOOP("QObject", "InitValue"), QT_TRANSLATE_NOOP("QObject", "EndValue"), QT_TRANSLATE_NOOP("QObject", "Step")}},
    {2, "While", 2, {QT_TRANSLATE_NOOP("QObject", "Condition")}},
    {2, "Label", 4, {QT_TRANSLATE_NOOP("QObject", "Label")}},
    {2, "Goto", 5, {QT_TRANSLATE_NOOP("QObject", "Label")}},
    {2, "Call", 7, {QT_TRANSLATE_NOOP("QObject", "FuncName")}},
    {3, "SetDO", 35, {QT_TRANSLATE_NOOP("QObject", "SetOut"), QT_TRANSLATE_NOOP("QObject", "Value"), QT_TRANSLATE_NOOP("QObject", "ConstTime")}},
    {3, "SetGOut", 36, {"!SignalOut", "!Value"}},
    {4, "=", 50, {QT_TRANSLATE_NOOP("QObject", "Equal Target"), QT_TRANSLATE_NOOP("QObject", "Equal Source")}},
    {4, "GetValue", 51, {QT_TRANSLATE_NOOP("QObject", "RegisterType"), QT_TRANSLATE_NOOP("QObject", "StarAddr"), QT_TRANSLATE_NOOP("QObject", "DataType"), QT_TRANSLATE_NOOP("QObject", "VarName")}},
    {4, "SetValue", 52, {QT_TRANSLATE_NOOP("QObject", "RegisterType"), QT_TRANSLATE_NOOP("QObject", "StarAddr"), QT_TRANSLATE_NOOP("QObject", "DataType"), QT_TRANSLATE_NOOP("QObject", "VarName")}},
    {4, "GetCurCPos", 53, {QT_TRANSLATE_NOOP("QObject", "Points")}},
    {4, "GetCurJPos", 54, {QT_TRANSLATE_NOOP("QObject", "Points")}},
    {5, "WaitTime", 40, {QT_TRANSLATE_NOOP("QObject", "waitTime")}},
    {5, "WaitCondition", 41, {QT_TRANSLATE_NOOP("QObject", "waitCondition1"), QT_TRANSLATE_NOOP("QObject", "waitLogic"), QT_TRANSLATE_NOOP("QObject", "waitCondition2"), QT_TRANSLATE_NOOP("QObject", "TimeMax")}},
    {6, "//", 60, {QT_TRANSLATE_NOOP("QObject", "noteContent")}},
    {6, "AskQuestion", 61, {"!Int" "|" QT_TRANSLATE_NOOP("QObject", "Var") "|" QT_TRANSLATE_NOOP("QObject", "Name"), QT_TRANSLATE_NOOP("QObject", "Out") "|" QT_TRANSLATE_NOOP("QObject", "Text"), QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!1", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!2", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!3", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!4", QT_TRANSLATE_NOOP("QObject", "Func") "|" QT_TRANSLATE_NOOP("QObject", "Key") "|!5", QT_TRANSLATE_NOOP("QObject", "TimeMax")}},
    {6, "Print", 62, {QT_TRANSLATE_NOOP("QObject", "String")}},
    {6, "Error", 63, {QT_TRANSLATE_NOOP("QObject", "String")}},
    {6, "Velset", 64, {QT_TRANSLATE_NOOP("QObject", "Number")}},
    {7, "SetPallet", 30, {QT_TRANSLATE_NOOP("QObject", "TrayNumber"), QT_TRANSLATE_NOOP("QObject", "PointNumber1"), QT_TRANSLATE_NOOP("QObject", "PointNumber2"), QT_TRANSLATE_NOOP("QObject", "PointNumber3"), QT_TRANSLATE_NOOP("QObject", "SubzoneNumber1"), QT_TRANSLATE_NOOP("QObject", "SubzoneNumber2"), QT_TRANSLATE_NOOP("QObject", "PointNumber4")}},
    {8, "SetExtSys", 90, {QT_TRANSLATE_NOOP("QObject", "ExtSysName"), QT_TRANSLATE_NOOP("QObject", "ExtSysSate")}},
    {9, "ClockStart", 70, {QT_TRANSLATE_NOOP("QObject", "ClockNumber")}},
    {9, "ClockStop", 71, {QT_TRANSLATE_NOOP("QObject", "ClockNumber"), QT_TRANSLATE_NOOP("QObject", "Var")}},
    {9, "ClockReset", 72, {QT_TRANSLATE_NOOP("QObject", "ClockNumber")}},
    {10, "Retry", 201, {}},
    {10, "TryNext", 202, {}},
}};
// clang-format on

const std::array<WordKind, 6> kUngroupedWords = {{
    {"SOpenServer", 20},
    {"SOpenClient", 21},
    {"SClose", 22},
    {"SSend", 23},
    {"SRcv", 24},
    {"Func", 200},
}};

const std::array<WordKind, 7> kEndWords = {{
    {"Endif", 1000},
    {"Endfunc", 1001},
    {"Endwhile", 1002},
    {"Endfor", 1003},
    {"Elseif", 1100},
    {"Else", 1101},
    {"Errorfunc", 1102},
}};

}  // namespace ordertable
