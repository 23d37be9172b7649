/*
 * MurakRobotSDK: a plain C interface to the robot controller.
 *
 * A typical session:
 *   robot = CreateRobotSDK();
 *   link  = GetNetWork(robot);
 *   SetNetworkAddress(link, "192.168.1.10"); SetNetworkPort(link, 502);
 *   ConnectToPLC(link);                       (writes "MurakRobotCAPI.txt" in the current folder)
 *   status = GetAttrHandle(robot);
 *   GetCurrentPos(status, 6, pos); GetXSignal(robot, "X3", &value); ...
 *   DisconnectToPLC(link);
 *   DestroyRobotSDK(robot);
 *
 * The library owns every handle it hands out; a handle stays valid until DestroyRobotSDK of its robot.
 * The caller owns its output arrays, which must hold at least count elements (bytes for the raw reads).
 * Results are 50001 for success, 50002 for a null handle, a count out of range or an internal failure,
 * 50100 to 50107 for link failures and 61000 to 61002 for signal-name failures.
 * The getters read the status image as the library's link thread last reloaded it.
 */
#ifndef MURAK_ROBOT_SDK_H
#define MURAK_ROBOT_SDK_H

#include <stdbool.h>

#if defined(__GNUC__)
#define MURAK_SDK_API __attribute__((visibility("default")))
#else
#define MURAK_SDK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque handles: the robot, its status part and its link part. */
typedef struct MurakRobotHandle MurakRobotHandle;
typedef struct MurakStatusHandle MurakStatusHandle;
typedef struct MurakLinkHandle MurakLinkHandle;

/* Result codes. */
#define MURAK_SDK_SUCCESS 50001
#define MURAK_SDK_FAILED 50002
#define MURAK_SDK_NO_CONTEXT 50100
#define MURAK_SDK_CONTEXT_CREATE_FAILED 50101
#define MURAK_SDK_READ_FAILED 50102
#define MURAK_SDK_WRITE_FAILED 50103
#define MURAK_SDK_EMPTY_TRANSFER 50104
#define MURAK_SDK_NOT_CONNECTED 50106
#define MURAK_SDK_CONNECT_FAILED 50107
#define MURAK_SDK_SIGNAL_NAME_INVALID 61000
#define MURAK_SDK_SIGNAL_NOT_FOUND 61001
#define MURAK_SDK_SIGNAL_TABLE_EMPTY 61002

/* Life of the robot. Only one robot exists at a time: a second CreateRobotSDK returns null. */
MURAK_SDK_API MurakRobotHandle* CreateRobotSDK(void);
MURAK_SDK_API void DestroyRobotSDK(MurakRobotHandle* robot);
MURAK_SDK_API MurakStatusHandle* GetAttrHandle(MurakRobotHandle* robot);
MURAK_SDK_API MurakLinkHandle* GetNetWork(MurakRobotHandle* robot);

/* Connection. */
MURAK_SDK_API int ConnectToPLC(MurakLinkHandle* link);
MURAK_SDK_API int DisconnectToPLC(MurakLinkHandle* link);
MURAK_SDK_API bool SetNetworkAddress(MurakLinkHandle* link, const char* address);
/* port is 1 to 65535; any other is refused with false and the port set before stays. */
MURAK_SDK_API bool SetNetworkPort(MurakLinkHandle* link, int port);

/* Status getters: count is at most 6. */
MURAK_SDK_API int GetCurrentPos(MurakStatusHandle* status, unsigned int count, float* out);
MURAK_SDK_API int GetCurrentAngel(MurakStatusHandle* status, unsigned int count, float* out);
MURAK_SDK_API int GetTargetPos(MurakStatusHandle* status, unsigned int count, float* out);
MURAK_SDK_API int GetTargetAngel(MurakStatusHandle* status, unsigned int count, float* out);
MURAK_SDK_API int GetTargetSpeed(MurakStatusHandle* status, unsigned int count, float* out);
MURAK_SDK_API int GetAxisSpeedDiff(MurakStatusHandle* status, unsigned int count, float* out);
/* Each out element is the low 16 bits of the axis's 32-bit code. */
MURAK_SDK_API int GetAxisCode(MurakStatusHandle* status, unsigned short count, unsigned short* out);

MURAK_SDK_API int GetRobotParam1(MurakStatusHandle* status, short* out);
MURAK_SDK_API int GetRobotParam4(MurakStatusHandle* status, short* out);
MURAK_SDK_API int GetRobotParam6(MurakStatusHandle* status, short* out);
MURAK_SDK_API int GetCurrentToolNum(MurakStatusHandle* status, unsigned short* out);
MURAK_SDK_API int GetCurrentHandleType(MurakStatusHandle* status, unsigned short* out);
MURAK_SDK_API int GetCurrentCoordNum(MurakStatusHandle* status, unsigned short* out);
MURAK_SDK_API int GetCurrentWorkNum(MurakStatusHandle* status, unsigned short* out);
MURAK_SDK_API int GetErrorCode(MurakStatusHandle* status, unsigned short* out);
MURAK_SDK_API int GetErrorType(MurakStatusHandle* status, unsigned short* out);
MURAK_SDK_API int GetWarningType(MurakStatusHandle* status, unsigned short* out);
MURAK_SDK_API int GetRobotMoveFlag(MurakStatusHandle* status, unsigned short* out);

/* Raw Modbus access. Coils: one byte per coil (0 or 1; non-zero is on when writing).
 * Registers: the registers' little-endian byte image; a write may have an odd length. */
MURAK_SDK_API int ReadCoil(MurakLinkHandle* link, int area, unsigned int address, unsigned int count,
                           unsigned char* out);
MURAK_SDK_API int ReadRegister(MurakLinkHandle* link, int area, unsigned int address, unsigned int byteCount,
                               unsigned char* out);
MURAK_SDK_API int WriteCoil(MurakLinkHandle* link, unsigned int area, unsigned int address,
                            const unsigned char* data, unsigned int length);
MURAK_SDK_API int WriteRegister(MurakLinkHandle* link, unsigned int area, unsigned int address,
                                const unsigned char* data, unsigned int length);

/* X (input) and Y (output) signals by name, as the controller's signal table lists them. */
MURAK_SDK_API int GetXSignal(MurakRobotHandle* robot, const char* name, unsigned short* value);
MURAK_SDK_API int GetYSignal(MurakRobotHandle* robot, const char* name, unsigned short* value);
/* codes may be null; the result is the first code other than 50001, in index order. A count above
 * the number of entries in the controller's Y table gives 50002 before any name is read. */
MURAK_SDK_API int GetYMultiSignals(MurakRobotHandle* robot, const char* const* names, unsigned int count,
                                   unsigned short* values, int* codes);
MURAK_SDK_API int SetXSignal(MurakRobotHandle* robot, const char* name, int value);
MURAK_SDK_API int SetXSignalSimu(MurakRobotHandle* robot, const char* name, int value);
/* value is 0 (off) or 1 (on); any other gives 50002 and writes nothing. */
MURAK_SDK_API int SetYSignal(MurakRobotHandle* robot, const char* name, int value);

#ifdef __cplusplus
}
#endif

#endif /* MURAK_ROBOT_SDK_H */
