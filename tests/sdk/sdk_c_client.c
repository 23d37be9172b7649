/* A plain C program that drives the whole MurakRobotSDK interface.
 *
 *   sdk_c_client tour <port>     against a controller on 127.0.0.1:<port> that serves the signal tables
 *                                X0..X15 / Y0..Y17 in octal and a status image with a non-zero first position
 *   sdk_c_client offline <port>  against a port where nothing listens: the error paths
 *
 * It prints what it read as "key value..." lines for the caller to compare with the controller, checks
 * what it can on its own, and exits with the number of failed checks. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "MurakRobotSDK.h"

/* Both check macros add to this count; tour and offline return it, and main hands it on as the
   exit status. */
static int failures = 0;

/* A failed check only prints and counts, so the run goes on, and code that can't continue, such as
   after a null robot, must return by itself. The condition is evaluated once, so it may hold calls
   with side effects. The do/while makes the macro one statement, usable in an unbraced if. */
#define CHECK(cond)                                                            \
    do {                                                                       \
        if (!(cond)) {                                                         \
            fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #cond); \
            ++failures;                                                        \
        }                                                                      \
    } while (0)

/* The result goes into code_ first, so the SDK call runs once although its value is both compared
   and printed. The expected argument is expanded more than once and should stay a plain constant. */
#define CHECK_CODE(expr, expected)                                                                   \
    do {                                                                                             \
        int code_ = (expr);                                                                          \
        if (code_ != (expected)) {                                                                   \
            fprintf(stderr, "check failed at line %d: %s gave %d, not %d\n", __LINE__, #expr, code_, \
                    (expected));                                                                     \
            ++failures;                                                                              \
        }                                                                                            \
    } while (0)

/* nanosleep needs tv_nsec below one billion, hence the split: 20 ms becomes 0 s and 20,000,000 ns,
   1500 ms becomes 1 s and 500,000,000 ns. */
static void sleepMs(long ms) {
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = (ms % 1000) * 1000000L;
    nanosleep(&ts, NULL);
}

/* Returns a static buffer that the next call overwrites, so callers compare the text at once and
   must not free it. NULL means the file could not be opened; an empty file gives "". */
static char* readFile(const char* path) {
    static char text[512];
    FILE* f = fopen(path, "rb");
    size_t n;
    if (f == NULL) {
        return NULL;
    }
    /* One byte is held back for the terminator, so at most 511 bytes are read and a longer file is
       cut. */
    n = fread(text, 1, sizeof text - 1, f);
    text[n] = '\0';
    fclose(f);
    return text;
}

/* %g drops trailing zeros and keeps six significant digits: 533.0 comes out as "533". Whoever
   compares the output has to allow for that. */
static void printFloats(const char* key, const float* values, int count) {
    int i;
    printf("%s", key);
    for (i = 0; i < count; ++i) {
        printf(" %g", values[i]);
    }
    printf("\n");
}

/* The stages depend on their order: a failed connect, calls on a link that was never connected,
   arguments refused before the link matters, and last the old handles after the robot is
   destroyed. */
static int offline(int port) {
    MurakRobotHandle* robot = CreateRobotSDK();
    MurakLinkHandle* link;
    MurakStatusHandle* status;
    /* 7 is no coil value, so a refused call that still wrote to the buffer would show. */
    unsigned char coils[4] = {7, 7, 7, 7};
    float pos[6];
    unsigned short word = 0;
    const char* names[1] = {"Y1"};
    const char* log;

    CHECK(robot != NULL);
    if (robot == NULL) {
        return failures;
    }
    link = GetNetWork(robot);
    CHECK(link != NULL);
    CHECK(SetNetworkAddress(link, "127.0.0.1"));
    CHECK(SetNetworkPort(link, port));

    /* Nothing listens: Init succeeds, Connect fails, the log keeps the first line only. */
    CHECK_CODE(ConnectToPLC(link), MURAK_SDK_CONNECT_FAILED);
    /* The path is relative, so the log is looked for in the current folder. The whole content is
       compared, so any extra line fails the check. */
    log = readFile("MurakRobotCAPI.txt");
    CHECK(log != NULL && strcmp(log, "Init success.\n") == 0);

    /* Not connected: the link refuses and leaves the output alone. */
    CHECK_CODE(ReadCoil(link, 13, 0, 4, coils), MURAK_SDK_NOT_CONNECTED);
    CHECK(coils[0] == 7 && coils[3] == 7);
    CHECK_CODE(GetXSignal(robot, "X1", (unsigned short*)coils), MURAK_SDK_NOT_CONNECTED);

    /* Counts and outputs are checked before the link is asked or anything is allocated: these
     * give 50002, not the link's "not connected". */
    CHECK_CODE(ReadCoil(link, 13, 0, 0x40000000u, coils), MURAK_SDK_FAILED);
    CHECK_CODE(ReadCoil(link, 13, 0, 4, NULL), MURAK_SDK_FAILED);
    CHECK_CODE(ReadCoil(link, -1, 0, 4, coils), MURAK_SDK_FAILED);
    CHECK_CODE(ReadRegister(link, 136, 0, 0xFFFFFFFFu, coils), MURAK_SDK_FAILED);
    /* The size is in bytes, two to a register: 4 bytes from 0xFFFFFF would need a second register
       at 0x1000000, past the last address. */
    CHECK_CODE(ReadRegister(link, 136, 0xFFFFFFu, 4, coils), MURAK_SDK_FAILED);
    CHECK_CODE(ReadRegister(link, 256, 0, 2, coils), MURAK_SDK_FAILED);
    CHECK_CODE(ReadRegister(link, 136, 20997, 2, NULL), MURAK_SDK_FAILED);
    CHECK_CODE(WriteCoil(link, 13, 0xFFFFFFu, coils, 2), MURAK_SDK_FAILED);
    /* The counterpart of the refused range: 2 bytes are the single register at 0xFFFFFF, which is
       still in range, so the call gets as far as the link and reports the missing connection. */
    CHECK_CODE(ReadRegister(link, 136, 0xFFFFFFu, 2, coils), MURAK_SDK_NOT_CONNECTED);
    CHECK(coils[0] == 7 && coils[3] == 7);

    /* Fetched while the robot still lives, so that a stale status handle is at hand once it is
       destroyed. */
    status = GetAttrHandle(robot);
    CHECK(status != NULL);
    DestroyRobotSDK(robot);

    /* Handles of a destroyed robot are refused, never followed. */
    CHECK(GetAttrHandle(robot) == NULL);
    CHECK(GetNetWork(robot) == NULL);
    CHECK_CODE(GetCurrentPos(status, 6, pos), MURAK_SDK_FAILED);
    CHECK_CODE(GetErrorCode(status, &word), MURAK_SDK_FAILED);
    CHECK_CODE(ConnectToPLC(link), MURAK_SDK_FAILED);
    CHECK_CODE(ReadCoil(link, 13, 0, 4, coils), MURAK_SDK_FAILED);
    CHECK_CODE(WriteRegister(link, 136, 20997, coils, 2), MURAK_SDK_FAILED);
    CHECK(!SetNetworkPort(link, 1502));
    CHECK_CODE(GetXSignal(robot, "X1", &word), MURAK_SDK_FAILED);
    CHECK_CODE(SetYSignal(robot, "Y1", 1), MURAK_SDK_FAILED);
    CHECK_CODE(GetYMultiSignals(robot, names, 1, &word, NULL), MURAK_SDK_FAILED);
    /* A second destroy of the same handle must do no harm. There is no code to check; reaching the
       return is the proof. */
    DestroyRobotSDK(robot);
    return failures;
}

/* Address and port are set before the connect, and the status image must have arrived before its
   values are printed. The disconnect comes ahead of the destroy so that a live but unconnected
   link can be tried too. */
static int tour(int port) {
    MurakRobotHandle* robot;
    MurakRobotHandle* second;
    MurakStatusHandle* status;
    MurakLinkHandle* link;
    /* Must start at zero: the wait for the status image takes a non-zero first position as its
       sign of arrival. */
    float pos[6] = {0};
    float values[6];
    unsigned short codes16[6];
    unsigned short word = 0;
    short param = 0;
    int waited;
    const char* log;

    robot = CreateRobotSDK();
    CHECK(robot != NULL);
    if (robot == NULL) {
        return failures;
    }
    /* Only one robot may exist at a time, so a second create fails while the first one lives. */
    second = CreateRobotSDK();
    CHECK(second == NULL);

    link = GetNetWork(robot);
    status = GetAttrHandle(robot);
    CHECK(link != NULL && status != NULL);
    CHECK(GetNetWork(NULL) == NULL && GetAttrHandle(NULL) == NULL);
    CHECK(!SetNetworkAddress(link, NULL) && !SetNetworkAddress(NULL, "127.0.0.1"));
    CHECK(SetNetworkAddress(link, "127.0.0.1"));
    /* With port 1502 this passes 67038, whose low 16 bits are 1502 again; a setter that cut the
       value would accept it. */
    CHECK(!SetNetworkPort(link, 0x10000 + port)); /* no folding into 16 bits */
    CHECK(SetNetworkPort(link, port));

    CHECK_CODE(ConnectToPLC(NULL), MURAK_SDK_FAILED);
    CHECK_CODE(ConnectToPLC(link), MURAK_SDK_SUCCESS);
    log = readFile("MurakRobotCAPI.txt");
    CHECK(log != NULL && strcmp(log, "Init success.\nConnect success.\nStartDaemon success.\n") == 0);

    /* The link thread loads the status image shortly after the connect. */
    for (waited = 0; waited < 10000 && pos[0] == 0.0f; waited += 20) {
        CHECK_CODE(GetCurrentPos(status, 6, pos), MURAK_SDK_SUCCESS);
        sleepMs(20);
    }
    CHECK(pos[0] != 0.0f);
    printFloats("pos", pos, 6);
    /* The same array serves each group of six, so a print has to follow its own getter before the
       next call overwrites the values. */
    GetCurrentAngel(status, 6, values);
    printFloats("angel", values, 6);
    GetTargetPos(status, 6, values);
    printFloats("targetpos", values, 6);
    GetTargetAngel(status, 6, values);
    printFloats("targetangel", values, 6);
    GetTargetSpeed(status, 6, values);
    printFloats("targetspeed", values, 6);
    GetAxisSpeedDiff(status, 6, values);
    printFloats("axisspeed", values, 6);
    /* The count is taken as 16 bits: 65536 + 6 reads six codes. */
    CHECK_CODE(GetAxisCode(status, (unsigned short)(65536 + 6), codes16), MURAK_SDK_SUCCESS);
    printf("axiscode %u %u %u %u %u %u\n", codes16[0], codes16[1], codes16[2], codes16[3], codes16[4],
           codes16[5]);
    GetRobotParam1(status, &param);
    printf("cf1 %d\n", param);
    GetRobotParam4(status, &param);
    printf("cf4 %d\n", param);
    GetRobotParam6(status, &param);
    printf("cf6 %d\n", param);
    GetCurrentToolNum(status, &word);
    printf("tool %u\n", word);
    GetCurrentHandleType(status, &word);
    printf("postype %u\n", word);
    GetCurrentCoordNum(status, &word);
    printf("coord %u\n", word);
    GetCurrentWorkNum(status, &word);
    printf("work %u\n", word);
    GetErrorCode(status, &word);
    printf("error %u\n", word);
    GetErrorType(status, &word);
    printf("errortype %u\n", word);
    GetWarningType(status, &word);
    printf("warntype %u\n", word);
    GetRobotMoveFlag(status, &word);
    printf("moving %u\n", word);

    /* Counts and null handles. */
    values[0] = 42.0f;
    /* Seven is one more than the six values there are. The call must fail as a whole, and the 42
       shows that nothing was written. */
    CHECK_CODE(GetCurrentPos(status, 7, values), MURAK_SDK_FAILED);
    CHECK(values[0] == 42.0f);
    CHECK_CODE(GetCurrentPos(status, 0, values), MURAK_SDK_SUCCESS);
    CHECK_CODE(GetCurrentPos(NULL, 6, values), MURAK_SDK_FAILED);
    CHECK_CODE(GetErrorCode(NULL, &word), MURAK_SDK_FAILED);

    /* Signals. */
    {
        unsigned short x3 = 0;
        /* Three different start values tell which entries the batch call wrote. */
        unsigned short multi[3] = {11, 22, 33};
        int multiCodes[3] = {0, 0, 0};
        const char* names[3] = {"Y0", NULL, "Y1"};
        CHECK_CODE(GetXSignal(robot, "X3", &x3), MURAK_SDK_SUCCESS);
        printf("x3 %u\n", x3);
        CHECK_CODE(GetXSignal(robot, "Y3", &x3), MURAK_SDK_SIGNAL_NAME_INVALID);
        CHECK_CODE(GetXSignal(robot, "x3", &x3), MURAK_SDK_SIGNAL_NAME_INVALID);
        CHECK_CODE(GetXSignal(robot, NULL, &x3), MURAK_SDK_SIGNAL_NAME_INVALID);
        CHECK_CODE(GetXSignal(NULL, "X3", &x3), MURAK_SDK_FAILED);
        /* 9 is no octal digit, yet the name counts as well formed: the answer is "not found", not
           "invalid". */
        CHECK_CODE(GetXSignal(robot, "X99", &x3), MURAK_SDK_SIGNAL_NOT_FOUND);
        CHECK_CODE(SetYSignal(robot, "Y2", 70000), MURAK_SDK_FAILED); /* an output is 0 or 1 */
        CHECK_CODE(SetYSignal(robot, "Y2", 1), MURAK_SDK_SUCCESS);
        CHECK_CODE(GetYSignal(robot, "Y2", &word), MURAK_SDK_SUCCESS);
        CHECK(word == 1);
        CHECK_CODE(SetXSignal(robot, "X4", 5), MURAK_SDK_SUCCESS);
        CHECK_CODE(SetXSignalSimu(robot, "X5", 65537), MURAK_SDK_SUCCESS); /* low 16 bits are 1 */
        CHECK_CODE(SetXSignalSimu(robot, "X6", 2), MURAK_SDK_SUCCESS);     /* not 1: writes 0 */
        /* One bad name doesn't stop the batch: Y0 and Y1 are still read, each entry gets its own
           code, and the call returns the code of the NULL entry, whose value stays 22. */
        CHECK_CODE(GetYMultiSignals(robot, names, 3, multi, multiCodes), MURAK_SDK_SIGNAL_NAME_INVALID);
        CHECK(multiCodes[0] == MURAK_SDK_SUCCESS && multiCodes[1] == MURAK_SDK_SIGNAL_NAME_INVALID &&
              multiCodes[2] == MURAK_SDK_SUCCESS);
        CHECK(multi[1] == 22);
        CHECK_CODE(GetYMultiSignals(robot, names, 0, multi, NULL), MURAK_SDK_SUCCESS);
        printf("y0 %u\ny1 %u\n", multi[0], multi[2]);
    }

    /* Raw coils and registers. */
    {
        const unsigned char odd[3] = {0x34, 0x12, 0x56};
        unsigned char back[4] = {0, 0, 0, 0};
        const unsigned char on[1] = {1};
        unsigned char coil[1] = {9};
        /* Three bytes take up two registers, 21000 and 21001. The read fetches all four bytes, but
           only the three that were sent are compared. */
        CHECK_CODE(WriteRegister(link, 136, 21000, odd, 3), MURAK_SDK_SUCCESS);
        CHECK_CODE(ReadRegister(link, 136, 21000, 4, back), MURAK_SDK_SUCCESS);
        CHECK(back[0] == 0x34 && back[1] == 0x12 && back[2] == 0x56);
        /* Zero bytes are an error here, whereas the status and batch getters accept a count of
           zero. */
        CHECK_CODE(WriteRegister(link, 136, 20997, odd, 0), MURAK_SDK_FAILED);
        CHECK_CODE(WriteRegister(link, 136, 20997, NULL, 2), MURAK_SDK_FAILED);
        CHECK_CODE(WriteCoil(link, 13, 0, on, 1), MURAK_SDK_SUCCESS);
        CHECK_CODE(ReadCoil(link, 13, 0, 1, coil), MURAK_SDK_SUCCESS);
        CHECK(coil[0] == 1);
        CHECK_CODE(ReadCoil(NULL, 13, 0, 1, coil), MURAK_SDK_FAILED);
    }

    CHECK_CODE(DisconnectToPLC(link), MURAK_SDK_SUCCESS);
    {
        unsigned char coil[1] = {9};
        /* After a disconnect the handle is still valid, so the code is "not connected"; after a
           destroy it would be the general failure. */
        CHECK_CODE(ReadCoil(link, 13, 0, 1, coil), MURAK_SDK_NOT_CONNECTED);
        CHECK(coil[0] == 9);
    }

    /* Only the remembered robot is destroyed, and only once. */
    DestroyRobotSDK((MurakRobotHandle*)&word);
    DestroyRobotSDK(NULL);
    DestroyRobotSDK(robot);
    DestroyRobotSDK(robot);
    /* Since a second robot is refused while one lives, success here proves that the destroy
       released the first. */
    robot = CreateRobotSDK();
    CHECK(robot != NULL);
    DestroyRobotSDK(robot);

    /* Printed even when checks failed: it tells the caller that the tour ran to its end, not that
       it passed. */
    printf("done\n");
    return failures;
}

/* Returns 100 for a wrong argument count or an unknown mode, otherwise the number of failed
   checks. */
int main(int argc, char** argv) {
    int port;
    if (argc != 3) {
        fprintf(stderr, "usage: %s tour|offline <port>\n", argv[0]);
        return 100;
    }
    port = atoi(argv[2]);
    if (strcmp(argv[1], "tour") == 0) {
        return tour(port);
    }
    if (strcmp(argv[1], "offline") == 0) {
        return offline(port);
    }
    return 100;
}
