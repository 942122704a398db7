#include "foundation/UPublicConst.h"

#include "foundation/TFormLang.h"

const std::array<const char *, 9> RSIDefaultText = {
    "操作完成！",       "没有找到该操作对象！",           "没有操作的权限！",
    "数据不存在！已经被删除或修改了！", "数据库错误！", "有相同的数据存在！请检查重新输入！",
    "登录用户错误",     "密码错误！",                     "操作发生其它错误！请检查软件日志！",
};

const std::array<const char *, 4> KQUnitText = {"分钟", "半小时", "小时", "天"};

const std::array<RExportKind, 4> ExportKinds = {{
    {"Word file(*.Rtf)|*.rtf", "rtf"},
    {"(*.TXT)|*.txt", "txt"},
    {"(*.Html)|*.Html", "Html"},
    {"Excel file(*.xls)|*.xls", "xls"},
}};

QString RSIKey(int code)
{
    return QStringLiteral("RSI_STR") + QString::number(code);
}

QString RSIText(int code)
{
    if (code < 0 || code > 8)
        code = RSI_M_Other;
    return GetAppLanguage()->LanguageStr(RSIKey(code), QString::fromUtf8(RSIDefaultText[size_t(code)]));
}
