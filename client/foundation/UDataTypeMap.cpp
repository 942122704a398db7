#include "foundation/UDataTypeMap.h"

const std::array<const char *, 9> DoorActionText = {"开门",     "关门",         "长开门", "锁门",    "解锁门",
                                                    "报警输出", "关闭报警输出", "火警",   "关闭火警"};
const std::array<const char *, 21> EventLinkText = {
    "实时时钟", "不关联", "事件", "门",   "控制器", "时间",  "工号",  "姓名",  "英文名", "卡号", "性别",
    "部门",     "职位",   "身份证", "电话", "车牌",   "地址", "备注1", "备注2", "备注3",  "备注4"};
const std::array<const char *, 1> LEDTypeText = {"LED1"};
const std::array<const char *, 8> FilterObjName = {"FlEmp", "flDoor", "FlControl",   "FlVideo",
                                                   "FlDept", "FlJob", "FlEventType", "FlArea"};
