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

    // Compiler results: 52000 to 52071
    CompileFirst = 52000,
    VarsInvalid = 52006,  // a variable of another type than asked
    FunctionInvalid = 52008,  // a routine's module is missing from the code tree
    NameStartsWithMain = 52026,
    NameNotIdentifier = 52027,
    NameTaken = 52028,
    NameMissing = 52029,      // a name to drop is not registered
    PosReadFailed = 52031,    // the robot's position could not be read
    VarReadFailed = 52032,    // the variable is not in its file
    VarDimMissing = 52033,    // the variable has no "Dim"
    VarDimNotEqual = 52034,   // indices and declared dimensions differ in number
    VarDimAbove = 52035,      // an index above its dimension
    VarDim1Invalid = 52038,   // the first index below 1
    VarIndexInvalid = 52039,  // another index below 1, or past the stored elements
    CompileLast = 52071,

    // Loading a project back from the controller
    LoadNoThread = 52100,               // the controller holds no thread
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
