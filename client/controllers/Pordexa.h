/* The interface of the outside RS485 controller library (libPordexa.so in the program folder).
 * Its one export MachineDll answers the interface object: one C function per operation, each
 * answering 1 when done and anything else when not. Nets are named by their NetID; a
 * controller by its RS-485 address (1, 2, ...) on its net; doors and outputs count from 0. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

struct PordexaMachine
{
    int (*OpenPort)(int net, const char *port, int baudRate);
    int (*ClosePort)(int net);
    int (*OpenDoor)(int net, int address, int door);
    int (*OpenDoorLong)(int net, int address, int door);
    int (*CloseDoor)(int net, int address, int door);
    int (*LockDoor)(int net, int address, int door, int lock);
    int (*SetAlarm)(int net, int address, int output, int close, int hold);
    int (*SetFire)(int net, int address, int close, int hold);
    /* clock: second, minute, hour, week day, day, month, year within the century */
    int (*SetTime)(int net, int address, const unsigned char clock[7]);
    int (*DelCard)(int net, int address, const unsigned char card[4]);
    int (*SendEmpStatus)(int net, int address, int employeeIndex, int status, int group,
                         const unsigned char data1[10], const unsigned char data2[10]);
    /* one controller frame out, the reply frame back (replyLength: room in, length out) */
    int (*Transfer)(int net, int address, const unsigned char *frame, int length, unsigned char *reply,
                    int *replyLength, int timeoutMs);
};

typedef const struct PordexaMachine *(*PordexaMachineDllFn)(void);
const struct PordexaMachine *MachineDll(void);

#ifdef __cplusplus
}
#endif
