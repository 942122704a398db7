/*
 * Supplies fixed operator texts and shows messages, either in a message box or through a
 * replacement function. DoTRSI turns a result code into a text and hands it to ShowBox, which
 * looks for the function stored by SetSink before it falls back to the screen.
 */
#include "data/TDataMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A static inside a function is built on first use, so a sink can be set or read whatever the
// order of static initialisation.
std::function<void(const QString &, TDataMessages::Icon)> &sink()
{
    static std::function<void(const QString &, TDataMessages::Icon)> s;
    return s;
}

}  // namespace

QString TDataMessages::LanguageText(int n)
{
    switch (n) {
    case 17:
        return QStringLiteral("全部");
    case 24:
        return QStringLiteral("不能删除自己!");
    case 25:
        return QStringLiteral("登陆");
    case 26:
        return QStringLiteral("系统被锁定!");
    case 27:
        return QStringLiteral("您没有该操作的权限!");
    case 28:
        return QStringLiteral("巡更");
    }
    // A number without a text gives a null string.
    return {};
}

QString TDataMessages::FormText(const QString &, const QString &, const QString &Default)
{
    return Default;
}

bool TDataMessages::DoTRSI(int Code)
{
    static const char *const texts[] = {"操作完成！",
                                        "没有找到该操作对象！",
                                        "没有操作的权限！",
                                        "数据不存在！已经被删除或修改了！",
                                        "数据库错误！",
                                        "有相同的数据存在！请检查重新输入！",
                                        "登录用户错误",
                                        "密码错误！",
                                        "操作发生其它错误！请检查软件日志！"};
    if (Code == 0)
        return true;
    // Codes outside the table share the last text: 5 shows texts[5], while -1 and 12 both show
    // texts[8].
    ShowBox(QString::fromUtf8(texts[(Code >= 0 && Code <= 8) ? Code : 8]), Error);
    return false;
}

void TDataMessages::ShowBox(const QString &Text, Icon AIcon)
{
    if (sink()) {
        sink()(Text, AIcon);
        return;
    }
    // A message box needs a QApplication; with a console application, or none at all, the text is
    // dropped silently.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QString caption = QCoreApplication::applicationName();
    if (AIcon == Error)
        QMessageBox::critical(nullptr, caption, Text);
    else
        QMessageBox::information(nullptr, caption, Text);
}

void TDataMessages::SetSink(std::function<void(const QString &, Icon)> s)
{
    sink() = std::move(s);
}
