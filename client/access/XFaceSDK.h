#pragma once

// The interface of the face recognition terminal library (libxfsdk.so in the program folder):
// the records it exchanges and its twelve entry points. This header is the contract a terminal
// library for this client follows. Records keep the field order and text sizes of the terminal
// protocol; reference fields are native pointers, so on 64-bit the record sizes differ from the
// 32-bit ones. Texts are zero-terminated code page 936 text in fixed fields.
//
// Every request gets the caller's context and answers 1 when accepted; the reply comes later
// through the callback, on a thread of the library's own, as (handle, reply type, reply record,
// context). The reply record is valid only during the callback.

#include <cstdint>

extern "C" {

// Reply types of the callback.
enum XF_ReplyType : uint32_t {
    XF_CB_CONNECT = 0,      // first field: status, 0 connected
    XF_CB_DISCONNECT = 1,   // no record
    XF_CB_DEVINFO = 2,      // XF_DEV_ATT_RET (also 3)
    XF_CB_DEVINFO2 = 3,
    XF_CB_USERCOUNT = 8,    // XF_GET_COUNT_RET
    XF_CB_USERS = 9,        // XF_GET_USERS_RET
    XF_CB_RESOURCE = 10,    // XF_USER_RESOURCE_RET
    XF_CB_EDITUSERS = 13,   // XF_ADD_MOD_DEL_USERS_RET: reply to XF_SynUser
    XF_CB_SETRESOURCE = 14, // no record: reply to XF_SetUserResource
    XF_CB_EDITUSERS2 = 15,  // XF_ADD_MOD_DEL_USERS_RET
    XF_CB_DELETE = 20,      // XF_COMMON_RET: reply to XF_DeleteUsers and XF_DeleteUsersEx
};

struct XF_USER_RESOURCE
{
    uint32_t vtype; // 1 photo, 2 feature data
    char szResID[36];
    uint32_t index;
    uint32_t width;
    uint32_t height;
};

struct XF_USER_INFO
{
    uint32_t dwID;
    char szNo[36];
    uint32_t dwAccess;
    char szName[65];
    char szCardNo[33];
    char szDept[65];
    char szModifyTime[21];
    XF_USER_RESOURCE *resAry;
    uint32_t dwResCount;
};

struct XF_USER_RESOURCE_RET
{
    int32_t ret;
    XF_USER_RESOURCE userRes;
    char szNo[36];
    const uint8_t *data;
    uint32_t size;
};

struct XF_DEV_ATT_RET
{
    int32_t ret;
    uint32_t vtype; // attribute number 1..13
    const uint8_t *data;
    uint32_t size;
};

struct XF_GET_COUNT_RET
{
    int32_t ret;
    char sql[260];
    uint32_t totalNum;
    uint32_t onceNum; // users per package
};

struct XF_GET_USERS_RET
{
    int32_t ret;
    const XF_USER_INFO *userAry;
    uint32_t count;
};

struct UserNoRec
{
    const char *userNo;
};

struct XF_ADD_MOD_DEL_USERS_RET
{
    int32_t ret;
    const UserNoRec *userNoAry;
    uint32_t count;
};

struct XF_CONNECT_RET_DATA
{
    uint32_t handle;
    int32_t bSuccess; // 0 connected
};

struct XF_COMMON_RET
{
    int32_t ret; // 1 done
};

typedef void (*XF_CALLBACK)(uint32_t handle, uint32_t type, const void *reply, void *context);

typedef int (*PXF_InitSDK)(void);
typedef int (*PXF_UnInitSDK)(void);
typedef int (*PXF_Connect)(const char *ip, const char *password, int port, int port2, XF_CALLBACK callback,
                           void *context);
typedef int (*PXF_DisConnect)(uint32_t handle, void *context);
typedef int (*PXF_GetDevInfo)(uint32_t handle, uint32_t attribute, void *context);
typedef int (*PXF_GetUserCount)(uint32_t handle, const char *condition, void *context);
typedef int (*PXF_GetUsers)(uint32_t handle, const char *condition, uint32_t onceNum, void *context);
typedef int (*PXF_GetUserResource)(uint32_t handle, const char *userNo, const XF_USER_RESOURCE *res, void *context);
// userNo: a 33-byte zero-filled field; reserved: 0.
typedef int (*PXF_SetUserResource)(uint32_t handle, const char *userNo, uint32_t vtype, uint32_t reserved,
                                   const uint8_t *data, uint32_t size, void *context);
typedef int (*PXF_SynUser)(uint32_t handle, const XF_USER_INFO *user, void *context);
// Each userNo of the records lies in a 32-byte zero-filled field.
typedef int (*PXF_DeleteUsers)(uint32_t handle, const UserNoRec *users, uint32_t count, void *context);
typedef int (*PXF_DeleteUsersEx)(uint32_t handle, const char *condition, void *context);

} // extern "C"
