#include "foundation/UDataType.h"

namespace {

// Bit of each stored function flag; bits 2 and 3 are never set.
constexpr qint32 BitUseFun = 0x01;
constexpr qint32 BitXP = 0x02;
constexpr qint32 BitEndDate = 0x10;
constexpr qint32 BitShowName = 0x20;
constexpr qint32 BitOrPIN = 0x40;
constexpr qint32 BitTimes = 0x80;

} // namespace

RControlFun ByteToControlFun(qint32 stored)
{
    RControlFun f;
    f.isUseFun = (stored & BitUseFun) != 0;
    f.isXP = (stored & BitXP) != 0;
    f.isEndDate = (stored & BitEndDate) != 0;
    f.isShowName = (stored & BitShowName) != 0;
    f.isOrPIN = (stored & BitOrPIN) != 0;
    f.isTimes = (stored & BitTimes) != 0;
    return f;
}

qint32 ControlFunToByte(const RControlFun &fun)
{
    qint32 v = 0;
    if (fun.isUseFun)
        v |= BitUseFun;
    if (fun.isXP)
        v |= BitXP;
    if (fun.isEndDate)
        v |= BitEndDate;
    if (fun.isShowName)
        v |= BitShowName;
    if (fun.isOrPIN)
        v |= BitOrPIN;
    if (fun.isTimes)
        v |= BitTimes;
    return v;
}

const std::array<const char *, 2> SexText = {"男", "女"};
const std::array<const char *, 2> SexLetter = {"M", "F"};
const std::array<const char *, 2> YesNoText = {"是", "否"};
const std::array<const char *, 4> StartFormText = {"设备管理", "权限定义", "人员管理", "地图"};
const std::array<const char *, 3> InOutText = {"进", "出", "进出"};
const std::array<const char *, 7> WeekText = {"星期一", "星期二", "星期三", "星期四",
                                              "星期五", "星期六", "星期日"};
const std::array<const char *, 10> IdentifyText = {"单卡识别", "密码",     "卡加密码",   "双卡",
                                                   "自由通行", "卡或密码", "门定时开关", "报警定时输出",
                                                   "按钮时间", "自定义"};
const std::array<const char *, 2> MarkText = {"", "*"};

const RControl &RSharedControl::Empty()
{
    static const RControl empty;
    return empty;
}

RControl &RSharedControl::Edit()
{
    // Only this door holds a copy that nobody else can reach: change it in place.
    if (!FData || FData.use_count() > 1)
        FData = std::make_shared<RControl>(**this);
    return *FData;
}
