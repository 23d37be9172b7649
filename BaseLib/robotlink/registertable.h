/*
 * Holds the layout of the controller's status image as a constant table, with small helpers to
 * interpret and search it. Each row ties a variable name to its bytes, its holding register, its
 * write group and its element type. The numbers in a row depend on each other: size follows from
 * type and count, and the register follows from the offset, so an edit to one usually needs an
 * edit to the others. Compile-time code finds a row through findRegisterRow, while RegisterMap
 * copies the rows into a map for lookups by name at run time.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "robotlink/value.h"

namespace MurakRobot {

// One controller variable as it lies in the status image.
struct RegisterRow {
    // The name is the lookup key, so its spelling is part of the interface: rbcurrentPluse is
    // found only when written that way, and correcting it here would break callers that use the
    // old text. Near twins such as axisMaxSpeed and axisMaxSpeed_t are separate variables with
    // their own bytes.
    std::string_view name;  // exact and case-sensitive; "robSetJump " keeps its trailing blank
    // A row starts where the one before it ends, with one hole: adjustSpeedPara ends at 2984 + 6 =
    // 2990 and weldStart begins at 3038. Offsets are literals, so enlarging a row does not move
    // the rows after it. They are even but not aligned to the element: robTargetSpeed holds floats
    // from 150, which is no multiple of 4, so values should be copied out bytewise, not read
    // through a cast pointer.
    int offset;             // byte offset in the status image
    // Equals elementWidth(type) times elementCount() and covers the whole variable, not one
    // element. robCurrentPos has 6 floats, 6 * 4 = 24; enableType is a scalar of 2 bytes, 1 * 2 =
    // 2. The table spells the product out, so a changed type or count needs a new size too.
    int size;               // bytes
    // Follows from the offset as 3000 + offset / 2, since a holding register carries two bytes.
    // robTargetSpeed at 150 gives 3000 + 75 = 3075, and weldStart at 3038 gives 3000 + 1519 =
    // 4519, so the hole in the offsets appears in the registers as well. An odd offset would have
    // no register of its own.
    int reg;                // holding register of the first byte
    // The rows with 0 come first and fill bytes 0 to 555; rbLoadRate is the last of them, ending
    // at 532 + 24 = 556. From updateIndex2 on, the codes run from 1000 to 1010, and the rows of
    // one group stand together. registerGroup also answers 0 for an unknown name, so use
    // registerInfo to tell a read-only variable from a misspelt one.
    int group;              // cmdID of a write; 0 for the read-only status block
    // One type holds for all elements of the row. Width alone does not reveal a wrong type:
    // motorRealMaxSpeed is UInt32 and motorRealSpeed is Int32, both 4 bytes wide, yet a negative
    // value read as unsigned becomes a huge positive one.
    ValueType type;         // element type; String for a text field
    // A scalar needs 0 here, not 1, because a count of 1 would make isArray() true and have the
    // variable treated as an array of one element.
    int count;              // elements of an array or bytes of a text; 0 for a scalar

    // True for text rows as well: movePointName has count 20 and so counts as an array. buildMap
    // copies this answer into RegisterInfo::array, so code that uses the flag has to look at the
    // element type to tell a text from a list of numbers.
    constexpr bool isArray() const { return count > 0; }
    // Turns the scalar's 0 into 1 so that size calculations need no special case: jogSpeed gives 1
    // * 4 = 4 bytes, where the raw count would give 0.
    constexpr int elementCount() const { return count > 0 ? count : 1; }
};

// Bytes of one element of the given element type; 0 for types a row never has.
constexpr int elementWidth(ValueType type) {
    // These are widths in the status image, fixed here by hand and not taken from sizeof, so they
    // do not depend on how the compiler stores a type such as bool.
    switch (type) {
        case ValueType::Bool:
        case ValueType::Int8:
        case ValueType::UInt8:
        // A text is measured in bytes, so its count is also its size. movePointToolName has 10
        // bytes, which fill the five registers 3796 to 3800, and plcRunStop follows at 3801.
        case ValueType::String:
            return 1;
        case ValueType::Int16:
        case ValueType::UInt16:
            return 2;
        case ValueType::Int32:
        case ValueType::UInt32:
        case ValueType::Float:
            return 4;
        case ValueType::Int64:
        case ValueType::UInt64:
        case ValueType::Double:
            return 8;
        // ValueType::None ends up here, as does a type without a case above. Check for 0 before
        // dividing a size by the width. A row with a new element type needs its case added first,
        // or its computed size would be 0.
        default:
            return 0;
    }
}

// Every controller variable, in image order. This is the one copy of the layout: the register
// map, the area objects, the controller stand-in and the tests all read it.
inline constexpr RegisterRow kRegisterRows[] = {
    {"updateIndex", 0, 4, 3000, 0, ValueType::UInt32, 0},
    {"keyBytesSize", 4, 4, 3002, 0, ValueType::UInt32, 0},
    {"robCurrentPos", 8, 24, 3004, 0, ValueType::Float, 6},
    {"robCurrentAngel", 32, 24, 3016, 0, ValueType::Float, 6},
    {"robTargetPos", 56, 24, 3028, 0, ValueType::Float, 6},
    {"robTargetAngel", 80, 24, 3040, 0, ValueType::Float, 6},
    {"robCf1", 104, 2, 3052, 0, ValueType::Int16, 0},
    {"robCf4", 106, 2, 3053, 0, ValueType::Int16, 0},
    {"robCf6", 108, 2, 3054, 0, ValueType::Int16, 0},
    {"robCurrentToolNum", 110, 2, 3055, 0, ValueType::UInt16, 0},
    {"robCurrentPosType", 112, 2, 3056, 0, ValueType::UInt16, 0},
    {"robCurrentCoordNum", 114, 2, 3057, 0, ValueType::UInt16, 0},
    {"robCurrentWorkNum", 116, 2, 3058, 0, ValueType::UInt16, 0},
    {"robErrorCode", 118, 2, 3059, 0, ValueType::UInt16, 0},
    {"robAxisCode", 120, 24, 3060, 0, ValueType::UInt32, 6},
    {"robErrorType", 144, 2, 3072, 0, ValueType::UInt16, 0},
    {"robwarnType", 146, 2, 3073, 0, ValueType::UInt16, 0},
    {"robMoving", 148, 2, 3074, 0, ValueType::UInt16, 0},
    {"robTargetSpeed", 150, 24, 3075, 0, ValueType::Float, 6},
    {"robCurrentMoveType", 174, 2, 3087, 0, ValueType::UInt16, 0},
    {"extAxisTargetTheta", 176, 24, 3088, 0, ValueType::Float, 6},
    {"extAxisFeedbackTheta", 200, 24, 3100, 0, ValueType::Float, 6},
    {"extAxisTargetSpeed", 224, 24, 3112, 0, ValueType::Float, 6},
    {"rbcurrentPluse", 248, 48, 3124, 0, ValueType::Int64, 6},
    {"externIO", 296, 64, 3148, 0, ValueType::UInt32, 16},
    {"postionerZeroStatus", 360, 2, 3180, 0, ValueType::UInt16, 0},
    {"robOverRunAxisIndex", 362, 2, 3181, 0, ValueType::Int16, 0},
    {"robAxisMaxSpeed", 364, 24, 3182, 0, ValueType::Float, 6},
    {"robAxisSpeed", 388, 24, 3194, 0, ValueType::Float, 6},
    {"motorRealMaxSpeed", 412, 24, 3206, 0, ValueType::UInt32, 6},
    {"motorRealSpeed", 436, 24, 3218, 0, ValueType::Int32, 6},
    {"motorRealMaxTorque", 460, 24, 3230, 0, ValueType::Float, 6},
    {"motorRealTorque", 484, 24, 3242, 0, ValueType::Float, 6},
    {"rbMaxLoadRate", 508, 24, 3254, 0, ValueType::Float, 6},
    {"rbLoadRate", 532, 24, 3266, 0, ValueType::Float, 6},
    {"updateIndex2", 556, 4, 3278, 1000, ValueType::UInt32, 0},
    {"enableType", 560, 2, 3280, 1000, ValueType::UInt16, 0},
    {"robOrExtAxis", 562, 2, 3281, 1000, ValueType::UInt16, 0},
    {"enableStatus", 564, 2, 3282, 1000, ValueType::UInt16, 0},
    {"mechanicalUnit", 566, 2, 3283, 1001, ValueType::UInt16, 0},
    {"coord", 568, 2, 3284, 1001, ValueType::UInt16, 0},
    {"toolNum", 570, 2, 3285, 1001, ValueType::UInt16, 0},
    {"userNum", 572, 2, 3286, 1001, ValueType::UInt16, 0},
    {"jogMode", 574, 2, 3287, 1001, ValueType::UInt16, 0},
    {"axisNum", 576, 2, 3288, 1001, ValueType::Int16, 0},
    {"axiStep", 578, 12, 3289, 1001, ValueType::Float, 3},
    {"axisSpeed", 590, 24, 3295, 1001, ValueType::Float, 6},
    {"axisAccPer", 614, 24, 3307, 1001, ValueType::Float, 6},
    {"axisStopTime", 638, 12, 3319, 1001, ValueType::UInt16, 6},
    {"coordStep", 650, 12, 3325, 1001, ValueType::Float, 3},
    {"coordSpeed", 662, 16, 3331, 1001, ValueType::Float, 4},
    {"coordAccPer", 678, 16, 3339, 1001, ValueType::Float, 4},
    {"coordStopTime", 694, 8, 3347, 1001, ValueType::UInt16, 4},
    {"extStep", 702, 12, 3351, 1001, ValueType::Float, 3},
    {"extSpeed", 714, 20, 3357, 1001, ValueType::Float, 5},
    {"extAccPer", 734, 20, 3367, 1001, ValueType::Float, 5},
    {"extStopTime", 754, 10, 3377, 1001, ValueType::UInt16, 5},
    {"jogSpeed", 764, 4, 3382, 1001, ValueType::Float, 0},
    {"pressFlag", 768, 2, 3384, 1001, ValueType::UInt16, 0},
    {"robType", 770, 2, 3385, 1002, ValueType::UInt16, 0},
    {"robMacPara", 772, 36, 3386, 1002, ValueType::Float, 9},
    {"robRedRation", 808, 24, 3404, 1002, ValueType::Float, 6},
    {"robDHMacPara", 832, 44, 3416, 1002, ValueType::Float, 11},
    {"robMaxAngle", 876, 24, 3438, 1002, ValueType::Float, 6},
    {"robMinAngle", 900, 24, 3450, 1002, ValueType::Float, 6},
    {"robMoveDirLogic", 924, 12, 3462, 1002, ValueType::UInt16, 6},
    {"plusePerCircle", 936, 24, 3468, 1002, ValueType::UInt32, 6},
    {"axisMaxSpeed", 960, 24, 3480, 1002, ValueType::Float, 6},
    {"coordAxisMaxSpeed", 984, 24, 3492, 1002, ValueType::Float, 6},
    {"axisMaxAcc", 1008, 24, 3504, 1002, ValueType::Float, 6},
    {"axisMaxJump", 1032, 24, 3516, 1002, ValueType::Float, 6},
    {"coordMaxSpeed", 1056, 16, 3528, 1002, ValueType::Float, 4},
    {"coordMaxAcc", 1072, 16, 3536, 1002, ValueType::Float, 4},
    {"coordMaxJump", 1088, 16, 3544, 1002, ValueType::Float, 4},
    {"orientMaxSpeed", 1104, 4, 3552, 1002, ValueType::Float, 0},
    {"orientMaxAcc", 1108, 4, 3554, 1002, ValueType::Float, 0},
    {"orientMaxJerk", 1112, 4, 3556, 1002, ValueType::Float, 0},
    {"coordAxisMaxSpeed_t", 1116, 24, 3558, 1002, ValueType::Float, 6},
    {"axisMaxSpeed_t", 1140, 24, 3570, 1002, ValueType::Float, 6},
    {"axisMaxAcc_t", 1164, 24, 3582, 1002, ValueType::Float, 6},
    {"axisMaxJump_t", 1188, 24, 3594, 1002, ValueType::Float, 6},
    {"coordMaxSpeed_t", 1212, 16, 3606, 1002, ValueType::Float, 4},
    {"coordMaxAcc_t", 1228, 16, 3614, 1002, ValueType::Float, 4},
    {"coordMaxJump_t", 1244, 16, 3622, 1002, ValueType::Float, 4},
    {"robSetJump ", 1260, 4, 3630, 1002, ValueType::Float, 0},
    {"coordJogStep", 1264, 4, 3632, 1002, ValueType::Float, 0},
    {"coordJogSpeed", 1268, 4, 3634, 1002, ValueType::Float, 0},
    {"coordJogAcc", 1272, 4, 3636, 1002, ValueType::Float, 0},
    {"axisJogStep", 1276, 4, 3638, 1002, ValueType::Float, 0},
    {"axisJogSpeed", 1280, 4, 3640, 1002, ValueType::Float, 0},
    {"axisJogAcc", 1284, 4, 3642, 1002, ValueType::Float, 0},
    {"robCompleteWide", 1288, 20, 3644, 1002, ValueType::Float, 5},
    {"robtrajMode", 1308, 2, 3654, 1002, ValueType::UInt16, 0},
    {"robCPUnifTimePct", 1310, 2, 3655, 1002, ValueType::UInt16, 0},
    {"extConfigure", 1312, 12, 3656, 1002, ValueType::UInt16, 6},
    {"extSysId", 1324, 2, 3662, 1002, ValueType::UInt16, 0},
    {"extMoveType", 1326, 2, 3663, 1002, ValueType::UInt16, 0},
    {"extAheadEnable", 1328, 2, 3664, 1002, ValueType::UInt16, 0},
    {"extMaxTheta", 1330, 24, 3665, 1002, ValueType::Float, 6},
    {"extMinTheta", 1354, 24, 3677, 1002, ValueType::Float, 6},
    {"extMachineType", 1378, 4, 3689, 1002, ValueType::UInt16, 2},
    {"rob2GanTryType", 1382, 4, 3691, 1002, ValueType::UInt16, 2},
    {"extMaxSpeed", 1386, 24, 3693, 1002, ValueType::Float, 6},
    {"extMaxAcc", 1410, 24, 3705, 1002, ValueType::Float, 6},
    {"extMaxJerk", 1434, 24, 3717, 1002, ValueType::Float, 6},
    {"motorMaxSpeed", 1458, 24, 3729, 1002, ValueType::UInt32, 6},
    {"motorMaxTorque", 1482, 24, 3741, 1002, ValueType::Float, 6},
    {"motorRatedTorque", 1506, 24, 3753, 1002, ValueType::Float, 6},
    {"robVersionMajor_t", 1530, 2, 3765, 1002, ValueType::UInt16, 0},
    {"robVersionSub_t", 1532, 2, 3766, 1002, ValueType::UInt16, 0},
    {"robVersionBug_t", 1534, 2, 3767, 1002, ValueType::UInt16, 0},
    {"robVersionTmp_t", 1536, 2, 3768, 1002, ValueType::UInt16, 0},
    {"robBuildData", 1538, 4, 3769, 1002, ValueType::UInt32, 0},
    {"startStop", 1542, 2, 3771, 1003, ValueType::UInt16, 0},
    {"runMode", 1544, 2, 3772, 1003, ValueType::UInt16, 0},
    {"operateMode", 1546, 2, 3773, 1003, ValueType::UInt16, 0},
    {"runSpeed", 1548, 2, 3774, 1003, ValueType::UInt16, 0},
    {"stopRow", 1550, 2, 3775, 1003, ValueType::UInt16, 0},
    {"runRowNum", 1552, 2, 3776, 1003, ValueType::UInt16, 0},
    {"prgRow", 1554, 10, 3777, 1003, ValueType::UInt16, 5},
    {"sportRow", 1564, 2, 3782, 1003, ValueType::UInt16, 0},
    {"updateRowFlag", 1566, 2, 3783, 1003, ValueType::UInt16, 0},
    {"isCompile", 1568, 2, 3784, 1003, ValueType::UInt16, 0},
    {"movePointName", 1570, 20, 3785, 1003, ValueType::String, 20},
    {"movePointFlag", 1590, 2, 3795, 1003, ValueType::UInt16, 0},
    {"movePointToolName", 1592, 10, 3796, 1003, ValueType::String, 10},
    {"plcRunStop", 1602, 2, 3801, 1003, ValueType::UInt16, 0},
    {"threadRunning", 1604, 2, 3802, 1003, ValueType::UInt16, 0},
    {"openAskQuestion", 1606, 2, 3803, 1003, ValueType::UInt16, 0},
    {"buttonIndex", 1608, 2, 3804, 1003, ValueType::UInt16, 0},
    {"caliMethod", 1610, 2, 3805, 1004, ValueType::UInt16, 0},
    {"poseCalitrigger", 1612, 2, 3806, 1004, ValueType::UInt16, 0},
    {"tcpRePotFlag", 1614, 2, 3807, 1004, ValueType::UInt16, 0},
    {"tcpGoTarFlag", 1616, 2, 3808, 1004, ValueType::UInt16, 0},
    {"tcpCaliEnable", 1618, 2, 3809, 1004, ValueType::UInt16, 0},
    {"tcpPointNum", 1620, 2, 3810, 1004, ValueType::UInt16, 0},
    {"tcpAppToolNum", 1622, 2, 3811, 1004, ValueType::UInt16, 0},
    {"tcpPotStatus", 1624, 4, 3812, 1004, ValueType::UInt32, 0},
    {"tcpCaliPara1st", 1628, 120, 3814, 1004, ValueType::Float, 30},
    {"tcpCaliPara2nd", 1748, 120, 3874, 1004, ValueType::Float, 30},
    {"tcpCaliPara3rd", 1868, 120, 3934, 1004, ValueType::Float, 30},
    {"tcpCaliPara4th", 1988, 96, 3994, 1004, ValueType::Float, 24},
    {"tcpError", 2084, 12, 4042, 1004, ValueType::Float, 3},
    {"tcpExit", 2096, 2, 4048, 1004, ValueType::UInt16, 0},
    {"trackPara", 2098, 16, 4049, 1005, ValueType::Float, 4},
    {"postionerDHPara", 2114, 24, 4057, 1005, ValueType::Float, 6},
    {"extRedRation", 2138, 24, 4069, 1005, ValueType::Float, 6},
    {"workPieceCaliPara", 2162, 48, 4081, 1005, ValueType::Float, 12},
    {"postionerCaliErr", 2210, 12, 4105, 1005, ValueType::Float, 3},
    {"nextPointAngle", 2222, 8, 4111, 1005, ValueType::Float, 2},
    {"gantryCaliPara", 2230, 96, 4115, 1005, ValueType::Float, 24},
    {"postionerMethod", 2326, 2, 4163, 1005, ValueType::UInt16, 0},
    {"postionerToZero", 2328, 2, 4164, 1005, ValueType::UInt16, 0},
    {"extRePotFlag", 2330, 2, 4165, 1005, ValueType::UInt16, 0},
    {"extGoTarFlag", 2332, 2, 4166, 1005, ValueType::UInt16, 0},
    {"extPointNum", 2334, 2, 4167, 1005, ValueType::UInt16, 0},
    {"extPotStatus", 2336, 4, 4168, 1005, ValueType::UInt32, 0},
    {"postionerEnable", 2340, 2, 4170, 1005, ValueType::UInt16, 0},
    {"appExtSysId", 2342, 2, 4171, 1005, ValueType::UInt16, 0},
    {"checkPrecision", 2344, 2, 4172, 1005, ValueType::UInt16, 0},
    {"extExit", 2346, 2, 4173, 1005, ValueType::UInt16, 0},
    {"userCaliPara1st", 2348, 120, 4174, 1006, ValueType::Float, 30},
    {"userCaliPara2nd", 2468, 120, 4234, 1006, ValueType::Float, 30},
    {"userCaliPara3rd", 2588, 120, 4294, 1006, ValueType::Float, 30},
    {"userCaliPara4th", 2708, 48, 4354, 1006, ValueType::Float, 12},
    {"calcUserCaliPara", 2756, 24, 4378, 1006, ValueType::Float, 6},
    {"userRePotFlag", 2780, 2, 4390, 1006, ValueType::UInt16, 0},
    {"userGoTarFlag", 2782, 2, 4391, 1006, ValueType::UInt16, 0},
    {"userPointNum", 2784, 2, 4392, 1006, ValueType::UInt16, 0},
    {"userPotStatus", 2786, 4, 4393, 1006, ValueType::UInt32, 0},
    {"userEnable", 2790, 2, 4395, 1006, ValueType::UInt16, 0},
    {"appUserId", 2792, 2, 4396, 1006, ValueType::UInt16, 0},
    {"userExit", 2794, 2, 4397, 1006, ValueType::UInt16, 0},
    {"selfRePotFlag", 2796, 2, 4398, 1007, ValueType::UInt16, 0},
    {"selfCaliEnable", 2798, 2, 4399, 1007, ValueType::UInt16, 0},
    {"selfPointNum", 2800, 2, 4400, 1007, ValueType::UInt16, 0},
    {"seltApp", 2802, 2, 4401, 1007, ValueType::UInt16, 0},
    {"selfPotStatus", 2804, 4, 4402, 1007, ValueType::UInt32, 0},
    {"selfToZero", 2808, 2, 4404, 1007, ValueType::UInt16, 0},
    {"selfError", 2810, 8, 4405, 1007, ValueType::Float, 2},
    {"selfPreTreatment", 2818, 2, 4409, 1007, ValueType::UInt16, 0},
    {"selfExit", 2820, 2, 4410, 1007, ValueType::UInt16, 0},
    {"clearError", 2822, 2, 4411, 1008, ValueType::UInt16, 0},
    {"setDataTime", 2824, 8, 4412, 1008, ValueType::UInt64, 0},
    {"softStart", 2832, 2, 4416, 1008, ValueType::UInt16, 0},
    {"rbselectAxisChx", 2834, 12, 4417, 1008, ValueType::UInt16, 6},
    {"rbconfirmModify", 2846, 2, 4423, 1008, ValueType::UInt16, 0},
    {"rbzeroPluse", 2848, 48, 4424, 1008, ValueType::Int64, 6},
    {"rbzeroAngle", 2896, 24, 4448, 1008, ValueType::Float, 6},
    {"rbsetZeroBtn", 2920, 2, 4460, 1008, ValueType::UInt16, 0},
    {"rbupdataZeroBtn", 2922, 2, 4461, 1008, ValueType::UInt16, 0},
    {"rbgoZeroBtn", 2924, 2, 4462, 1008, ValueType::UInt16, 0},
    {"exselectAxisChx", 2926, 10, 4463, 1008, ValueType::UInt16, 5},
    {"exsetZeroBtn", 2936, 2, 4468, 1008, ValueType::UInt16, 0},
    {"exgoZeroBtn", 2938, 2, 4469, 1008, ValueType::UInt16, 0},
    {"rbPointAddr", 2940, 2, 4470, 1008, ValueType::UInt16, 0},
    {"rbPointDataType", 2942, 2, 4471, 1008, ValueType::UInt16, 0},
    {"rbAxisSim", 2944, 2, 4472, 1008, ValueType::UInt16, 0},
    {"singularitySwitch", 2946, 2, 4473, 1008, ValueType::UInt16, 0},
    {"singularityPara", 2948, 24, 4474, 1008, ValueType::Float, 6},
    {"motionPlanMode", 2972, 2, 4486, 1008, ValueType::UInt16, 0},
    {"motionplanTime", 2974, 8, 4487, 1008, ValueType::Float, 2},
    {"adjustSpeed", 2982, 2, 4491, 1008, ValueType::UInt16, 0},
    {"adjustSpeedPara", 2984, 6, 4492, 1008, ValueType::UInt16, 3},
    {"weldStart", 3038, 2, 4519, 1009, ValueType::UInt16, 0},
    {"trackStart", 3040, 2, 4520, 1009, ValueType::UInt16, 0},
    {"weaveStart", 3042, 2, 4521, 1009, ValueType::UInt16, 0},
    {"enableWeldSpeed", 3044, 2, 4522, 1009, ValueType::UInt16, 0},
    {"goAheadWireFeed", 3046, 2, 4523, 1009, ValueType::UInt16, 0},
    {"goBackwardWireFeed", 3048, 2, 4524, 1009, ValueType::UInt16, 0},
    {"constWireFeed", 3050, 2, 4525, 1009, ValueType::UInt16, 0},
    {"protectiveGas", 3052, 2, 4526, 1009, ValueType::UInt16, 0},
    {"weldMechMode", 3054, 2, 4527, 1009, ValueType::UInt16, 0},
    {"weldConnectStatus", 3056, 2, 4528, 1009, ValueType::UInt16, 0},
    {"handWheelAxisIO", 3058, 12, 4529, 1010, ValueType::UInt16, 6},
    {"handWheelSpeedIO", 3070, 6, 4535, 1010, ValueType::UInt16, 3},
    {"handWheelCountIO", 3076, 4, 4538, 1010, ValueType::UInt16, 2},
    {"handWheelEnable", 3080, 2, 4540, 1010, ValueType::UInt16, 0},
    {"handWheelFilter", 3082, 2, 4541, 1010, ValueType::UInt16, 0},
    {"handWheelStep", 3084, 12, 4542, 1010, ValueType::Float, 3},
};

// Taken from the array itself, so added or removed rows are counted without further edits.
inline constexpr std::size_t kRegisterRowCount = std::size(kRegisterRows);

// Index of the named row in kRegisterRows, or -1; usable at compile time.
constexpr int findRegisterRow(std::string_view name) {
    // A linear search that compares whole names, which costs little at compile time; at run time
    // RegisterMap offers the faster lookup.
    for (std::size_t i = 0; i < kRegisterRowCount; ++i) {
        // No trimming or case folding takes place: "robSetJump" without its trailing blank matches
        // no row.
        if (kRegisterRows[i].name == name) {
            // The first match wins. "updateIndex" gives 0 and "robCurrentPos" gives 2; such an
            // index shifts when a row is inserted before it, so look it up again instead of
            // storing the number.
            return static_cast<int>(i);
        }
    }
    // The result must be tested before it is used as an index, since -1 converted to an unsigned
    // index lies far outside the table. In a static_assert, a comparison with 0 turns a misspelt
    // name into a build error.
    return -1;
}

}  // namespace MurakRobot
