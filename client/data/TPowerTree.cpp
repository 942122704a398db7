#include "data/TPowerTree.h"

#include <QStandardItemModel>

#include "data/TUser.h"
#include "foundation/TFormLang.h"

namespace {

struct Node
{
    int group;
    int index;
    const char *key;
    const char *text;
};

// clang-format off
const Node kNodes[] = {
    {1, 1, "System", "系统"}, {1, 2, "EditEventType", "编辑事件类型"}, {1, 3, "EditOption", "修改软件选项"},
    {1, 4, "ChangeColumn", "修改列配置"}, {1, 5, "Print", "打印导出"}, {1, 6, "EditStyple", "编辑风格"},
    {1, 7, "ChangeStyple", "风格切换"}, {1, 8, "QueryLog", "查询日志"}, {1, 9, "DelLog", "删除日志"},
    {1, 10, "DBMng", "数据库维护"},
    {2, 1, "User", "用户"}, {2, 2, "ManageUser", "用户管理"}, {2, 3, "EditUser", "编辑用户"},
    {2, 4, "DelUser", "删除用户"}, {2, 5, "EditUserAuth", "设置用户权限"}, {2, 6, "Login", "登录系统"},
    {3, 1, "AcsDevice", "门禁设备"}, {3, 2, "AddCom", "增加串口"}, {3, 3, "EditCom", "编辑串口"},
    {3, 4, "DelCom", "删除串口"}, {3, 5, "AddAcsDevice", "增加控制器"}, {3, 6, "EditAcsDevice", "编辑控制器"},
    {3, 7, "DelAcsDevice", "删除控制器"}, {3, 8, "EditDoor", "编辑门参数"}, {3, 9, "EditTZ", "编辑开放时间"},
    {3, 10, "EditVideo", "编辑摄像头"}, {3, 11, "DelVideo", "删除摄像头"},
    {4, 1, "AnsyAcsDevice", "数据同步"}, {4, 2, "DonwloadData", "下载卡数据"}, {4, 3, "UpdateDevice", "更新参数"},
    {4, 4, "IntDevice", "设备初始化"},
    {5, 1, "Employee", "人员管理"}, {5, 2, "EditEmployee", "编辑人员"}, {5, 3, "DelEmployee", "删除人员"},
    {5, 4, "IsureCard", "人员发卡"}, {5, 5, "AuthEmployee", "人员授权"}, {5, 6, "DisableEmployee", "人员注销"},
    {5, 7, "AddAuth", "增加权限定义"}, {5, 8, "EditAuth", "编辑权限"}, {5, 9, "DelAuth", "删除权限"},
    {5, 10, "EditDept", "部门管理"}, {5, 11, "EditJob", "职位管理"},
    {6, 1, "Map", "地图"}, {6, 2, "EditMap", "编辑地图"}, {6, 3, "DelMap", "删除地图"},
    {6, 4, "AddMapObject", "地图上增加对象"}, {6, 5, "DelMapObject", "删除地图上对象"},
    {6, 6, "MoveMapObject", "地图上移动对象"},
    {7, 1, "Record", "记录"}, {7, 2, "QueryCardEvent", "查询刷卡记录"}, {7, 3, "QueryAlarmEvent", "查询报警记录"},
    {7, 4, "DelCardEvent", "删除刷卡记录"}, {7, 5, "DelAlarmEvent", "删除报警记录"},
    {8, 1, "Control", "控制"}, {8, 2, "OpenDoor", "远程开关门"}, {8, 3, "SetAlarm", "远程启动关闭报警"},
    {8, 4, "SetFire", "远程启动关闭火警"}, {8, 5, "AfirmOpen", "刷卡确认开门"}, {8, 6, "AfirmOpen2", "刷卡确认开门2"},
    {9, 1, "AT", "考勤"}, {9, 2, "ATEvect", "出差管理"}, {9, 3, "ATRecess", "请假管理"},
    {9, 4, "ATAfirmEvect", "批准出差"}, {9, 5, "ATAfirmRecess", "批准请假"}, {9, 6, "ATStand", "作息标准"},
    {9, 7, "ATSchedule", "设置作息排班"}, {9, 8, "ATStrategy", "设置作息策略"}, {9, 9, "ATQuery", "查询考勤记录"},
    {9, 10, "ATEditKQInfo", "修改考勤记录"}, {9, 11, "ATSum", "考勤计算"}, {9, 12, "ATEditRec", "修改考勤刷卡记录"},
    {9, 13, "ATSEditNote", "修改考勤注释"},
    {10, 1, "Other", "其它"}, {10, 2, "Area", "修改区域"}, {10, 3, "Holiday", "假日管理"},
    {11, 1, "WM", "巡更"}, {11, 2, "WMLineNode", "巡更路线"}, {11, 3, "WMMan", "巡更员"},
    {11, 4, "ManPlan", "巡更计划"}, {11, 5, "WMStartTemp", "临时巡更"}, {11, 6, "WMStop", "停止巡更"},
};
// clang-format on

} // namespace

TPowerTree::TPowerTree()
{
    IntPowerTree();
}

void TPowerTree::IntPowerTree()
{
    clear();
    for (const Node &n : kNodes) {
        RPowerTree r;
        r.Group = n.group;
        r.index = n.index;
        r.isRoot = n.index == 1;
        r.Caption = QString::fromLatin1(n.key);
        r.CaptionShow =
            GetFormLanguage()->GetStr(QStringLiteral("PowerTree"), r.Caption, QString::fromUtf8(n.text));
        append(r);
        ++MaxIndex;
    }
}

QString TPowerTree::GetName(int, int index) const
{
    for (const RPowerTree &r : *this) {
        if (r.index == index)
            return r.Caption;
    }
    return QStringLiteral("NoThisNode");
}

void TPowerTree::ShowInVTV(QStandardItemModel *VTV, const TUserPower *UserPower) const
{
    if (!VTV)
        return;
    VTV->clear();
    QStandardItem *root = nullptr;
    int checked = 0, children = 0;
    const auto closeRoot = [&] {
        if (!root || children == 0)
            return;
        root->setCheckState(checked == 0          ? Qt::Unchecked
                            : checked == children ? Qt::Checked
                                                  : Qt::PartiallyChecked);
    };
    for (const RPowerTree &r : *this) {
        auto *item = new QStandardItem(r.CaptionShow);
        item->setData(r.Group, Qt::UserRole);
        item->setData(r.index, Qt::UserRole + 1);
        item->setData(r.Caption, Qt::UserRole + 2);
        item->setCheckable(true);
        item->setEditable(false);
        if (r.isRoot || !root) {
            closeRoot();
            item->setUserTristate(true);
            item->setAutoTristate(true);
            item->setCheckState(Qt::Unchecked);
            VTV->appendRow(item);
            root = item;
            checked = children = 0;
        } else {
            const bool granted = UserPower && UserPower->HasPowr(r.Caption);
            item->setCheckState(granted ? Qt::Checked : Qt::Unchecked);
            root->appendRow(item);
            ++children;
            checked += granted ? 1 : 0;
        }
    }
    closeRoot();
}

TPowerTree *PowerTree = nullptr;
