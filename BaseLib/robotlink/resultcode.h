#pragma once

// Result codes returned up the call chain by every layer of the system. Plain ints travel
// through the interfaces; these names are for reading the code. Add a family here when a
// layer introduces one.
namespace ResultCode {
enum : int {
    Success = 50001,
    Failed = 50002,  // failure or not found

    // Logging set-up
    LogPathEmpty = 50010,
    LogFileOpenFailed = 50012,
    LogRotatingBadLimits = 50202,

    // Project store
    ProjectDefaultMissing = 50013,     // the embedded default thread table is missing
    ThreadDeleteFailed = 50652,        // a module file or the folder of a thread could not be deleted
    CountLimitReached = 50662,         // 10 projects, 5 threads in a project, 10 modules in a thread
    FileOpenForWriteFailed = 50664,    // a module file or the thread table could not be written
    TargetExists = 50665,              // a folder to create or a copy target exists already
    FileDeleteFailed = 50666,          // a module file could not be deleted
    FileMissing = 50667,               // missing, or could not be created, read or copied
    ThreadDescriptionInvalid = 50668,  // too few items, a second motion thread, a motion thread at boot

    // Controller link
    LinkNoContext = 50100,
    LinkContextCreateFailed = 50101,
    LinkReadFailed = 50102,
    LinkWriteFailed = 50103,
    LinkZeroLengthOrFraming = 50104,
    LinkNotConnected = 50106,
    LinkConnectFailed = 50107,

    // Database
    DbOperationFailed = 50300,

    // Users and login
    LoginNoSuchUser = 50402,
    LoginBadPassword = 50403,

    // Communication model
    CommuAlreadyConnected = 50502,

    // Tables
    TableEmptyGroupName = 50700,
    TableKeyNotFound = 50701,

    // Compiler results: 52000 to 52071, the checker's, the compile's and the variable store's.
    // Each is named after the message the line gets from the alarm catalogue.
    CompileFirst = 52000,
    NoTerminator = 52000,  // the line does not end with its ";" or closing word
    PointInvalid = 52001,
    SpeedInvalid = 52002,
    ZoneInvalid = 52003,  // the transition (zone) argument
    ToolInvalid = 52004,
    OrderInvalid = 52005,  // the order word is not the one expected here
    VarsInvalid = 52006,   // a variable of another type than asked
    SymbolInvalid = 52007,
    FunctionInvalid = 52008,  // a routine's module is missing from the code tree; a line too short
    ProgramInvalid = 52009,
    ConditionMissing = 52010,
    SyntaxError = 52011,
    VarDimError = 52012,
    IndexNotInt = 52013,
    ArrayTooLarge = 52014,  // the dimensions' product exceeds the limit
    ArrayNested = 52015,    // an array variable inside an index
    ArraySymbolIllegal = 52016,
    NestingTooDeep = 52017,      // If, While and For blocks
    CallNestingTooDeep = 52018,  // routine calls
    TypeUnsupported = 52019,
    RelationMissing = 52020,
    SymbolUnsupported = 52021,
    RelationRepeated = 52022,  // more than one relational operator
    LabelRedefined = 52023,
    OutsideFunction = 52024,
    ConstantInvalid = 52025,
    NameStartsWithMain = 52026,
    NameNotIdentifier = 52027,
    NameTaken = 52028,
    NameMissing = 52029,  // a name to drop is not registered
    MotionOutsideMotionThread = 52030,
    PosReadFailed = 52031,   // the robot's position could not be read
    VarReadFailed = 52032,   // the variable is not in its file
    VarDimMissing = 52033,   // the variable has no "Dim"; an index bracket left open
    VarDimNotEqual = 52034,  // indices and declared dimensions differ in number
    VarDimAbove = 52035,     // an index above its dimension
    VarDim3Invalid = 52036,
    VarDim2Invalid = 52037,
    VarDim1Invalid = 52038,   // the first index below 1
    VarIndexInvalid = 52039,  // another index below 1, or past the stored elements
    VarWriteFailed = 52040,
    StationInvalid = 52041,
    StartAddressInvalid = 52042,
    DataTypeInvalid = 52043,
    NumberInvalid = 52044,
    TrayNumberInvalid = 52045,
    PartitionCountInvalid = 52046,
    TrayNumberOutOfRange = 52047,  // outside 1 to 20
    TrayPointsTooMany = 52048,     // above 100000 points
    IpFormatInvalid = 52049,
    IpPartInvalid = 52050,
    IoTakenBySystem = 52051,  // the output is configured for a system function
    FieldMissing = 52052,     // a program-data variable has no such sub-argument
    FieldCheckFailed = 52053,
    ExpressionTypeUnsupported = 52054,  // only Int and Float take expressions
    FieldTypeMismatch = 52055,
    SystemVarWritten = 52056,
    RegisterAddressOutOfRange = 52057,
    ArrayWithoutIndex = 52058,
    ErrorHandlingMisplaced = 52059,  // Retry or TryNext outside an error handler
    BeltNumberInvalid = 52060,
    WorkpieceNumberInvalid = 52061,
    LabelMisused = 52062,
    SocketLinkIdInvalid = 52063,  // connect and disconnect: 11 to 20
    LocalPortInvalid = 52064,     // 2500 to 3000
    ServerIpInvalid = 52065,
    ServerPortInvalid = 52066,
    SocketTimeoutInvalid = 52067,    // 0 to 120000
    SocketStateVarInvalid = 52068,   // only user variables
    SocketIdInvalid = 52069,         // 1 to 20
    ReceiveSocketIdInvalid = 52070,  // 11 to 20
    ReadBitCountInvalid = 52071,     // 1 to 64
    CompileLast = 52071,

    // Loading a project back from the controller
    LoadNoThread = 52100,                // the controller holds no thread
    LoadThreadHeaderUnreadable = 52101,  // a thread's header cannot be read
    LoadModuleUnreadable = 52103,        // a module's text cannot be read

    // Command building
    CmdDocCreateFailed = 60001,
    CmdRootCreateFailed = 60002,
    CmdObjectCreateFailed = 60003,
    CmdObjectAppendFailed = 60004,
    CmdMemberAddFailed = 60005,
    CmdArgsNameFailed = 60006,
    CmdArgsAddFailed = 60007,
    CmdWriteFailed = 60008,
    CmdNoLinkObject = 60009,
    CmdArrayMemberFailed = 60010,
    CmdRealMemberFailed = 60011,
    CmdValueTooLong = 60012,
    CmdExpired = 60013,   // the command waited in the queue past the age limit and was not sent
    CmdReplaced = 60014,  // a newer command of its group took its place in the queue; not sent

    // SDK signal names
    SignalNameInvalid = 61000,
    SignalNotInTable = 61001,
    SignalTableEmpty = 61002,
};
}  // namespace ResultCode
