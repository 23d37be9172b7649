/* Connects to a controller, reads the robot's position, writes one register and disconnects.
 * Usage: sdk_example [ADDRESS [PORT]]   (default 127.0.0.1 502) */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "MurakRobotSDK.h"

int main(int argc, char** argv) {
    MurakRobotHandle* robot = CreateRobotSDK();
    MurakLinkHandle* link = GetNetWork(robot);
    MurakStatusHandle* status = GetAttrHandle(robot);
    const struct timespec pause = {0, 50 * 1000000L};
    const unsigned char value[2] = {42, 0}; /* one register, low byte first: 42 */
    float pos[6] = {0};
    int result, tries;

    SetNetworkAddress(link, argc > 1 ? argv[1] : "127.0.0.1");
    SetNetworkPort(link, argc > 2 ? atoi(argv[2]) : 502);
    result = ConnectToPLC(link);
    if (result != MURAK_SDK_SUCCESS) {
        fprintf(stderr, "connect failed: %d\n", result);
        DestroyRobotSDK(robot);
        return 1;
    }
    /* The getters read the status image the link thread reloads about every 50 ms: wait for the first. */
    for (tries = 0; tries < 100 && pos[0] == 0 && pos[1] == 0 && pos[2] == 0; ++tries) {
        nanosleep(&pause, NULL);
        GetCurrentPos(status, 6, pos);
    }
    printf("position %.1f %.1f %.1f %.1f %.1f %.1f\n", pos[0], pos[1], pos[2], pos[3], pos[4], pos[5]);

    result = WriteRegister(link, 136, 21000, value, sizeof value); /* area 136, register 21000 */
    printf("write register 21000 of area 136: %d\n", result);

    DisconnectToPLC(link);
    DestroyRobotSDK(robot);
    return result == MURAK_SDK_SUCCESS ? 0 : 1;
}
