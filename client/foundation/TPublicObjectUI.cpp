#include "foundation/TPublicObjectUI.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/UDataTypeMap.h"
#include "foundation/UPublicConst.h"
#include "platform/IniFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

namespace {

QString Pair(int n)
{
    return GetAppLanguage()->GetLanguageStr(n);
}

void Show(OperatorMessage::Icon AIcon, const QString &AText)
{
    OperatorMessage::Show(AIcon, OperatorMessage::Buttons::Ok, GetConfig()->Software().SoftwareName, AText);
}

bool ToInt(const QString &AText, qint64 &AValue)
{
    return IniFile::ParseInteger(AText.trimmed(), AValue);
}

} // namespace

bool TPublicObjectUI::CheckTime(TDateTime FrmTime, TDateTime ToTime)
{
    if (FrmTime <= ToTime)
        return true;
    Show(OperatorMessage::Icon::Error, Pair(12));
    return false;
}

bool TPublicObjectUI::CheckVarIsNumeric(const QString &V, const QString &vName)
{
    qint64 v = 0;
    if (ToInt(V, v) && v >= 1 && v <= 254)
        return true;
    Show(OperatorMessage::Icon::Error, vName + Pair(14));
    return false;
}

bool TPublicObjectUI::VarIsNumeric(const QString &Value, const QString &vName)
{
    qint64 v = 0;
    if (ToInt(Value, v))
        return true;
    Show(OperatorMessage::Icon::Error, vName + QLatin1Char(' ') + Pair(16));
    return false;
}

bool TPublicObjectUI::VarIsNumeric(const QString &Value, const QString &AName, qint64 MaxNum)
{
    qint64 v = 0;
    if (ToInt(Value, v) && v >= 0 && v <= MaxNum)
        return true;
    Show(OperatorMessage::Icon::Error, AName + QLatin1Char(' ') + Pair(22) + QString::number(MaxNum));
    return false;
}

bool TPublicObjectUI::VarIsFloat(const QString &Value, const QString &vName)
{
    bool ok = false;
    const double d = QLocale().toDouble(Value.trimmed(), &ok);
    if (ok && d >= 0)
        return true;
    Show(OperatorMessage::Icon::Error, vName + QLatin1Char(' ') + Pair(16));
    return false;
}

bool TPublicObjectUI::VarIsZero(const QString &Value, const QString &vName)
{
    qint64 v = 0;
    if (ToInt(Value, v) && v != 0)
        return true;
    Show(OperatorMessage::Icon::Error, vName + QLatin1Char(' ') + Pair(20));
    return false;
}

bool TPublicObjectUI::VarSLong(int Long, const QString &Value, const QString &vName)
{
    if (Value.size() >= Long)
        return true;
    Show(OperatorMessage::Icon::Error, vName + QLatin1Char(' ') + Pair(19) + QString::number(Long));
    return false;
}

bool TPublicObjectUI::DoCheckDelete(int ID)
{
    if (ID > 1)
        return true;
    Show(OperatorMessage::Icon::Error, Pair(8));
    return false;
}

bool TPublicObjectUI::CheckStrIsNill(const QString &vStr, const QString &vName)
{
    if (!vStr.isEmpty())
        return false;
    Show(OperatorMessage::Icon::Error, vName);
    return true;
}

bool TPublicObjectUI::VarIsNumeric(const QString &Value)
{
    qint64 v = 0;
    return ToInt(Value, v) && v >= 0;
}

qint64 TPublicObjectUI::VarGetNumeric(const QString &Value, qint64 defalult)
{
    qint64 v = 0;
    return ToInt(Value, v) ? v : defalult;
}

void TPublicObjectUI::CheckSameName(const QString &Obj, const QString &AName)
{
    Show(OperatorMessage::Icon::Error, Pair(13) + Obj + AName + QLatin1Char('!'));
}

bool TPublicObjectUI::IsReadDelete(const QString &str)
{
    return OperatorMessage::Show(OperatorMessage::Icon::Question, OperatorMessage::Buttons::YesNo,
                                 GetConfig()->Software().SoftwareName, str);
}

void TPublicObjectUI::FinishedSomething(const QString &msg, const QString &defalut)
{
    Show(OperatorMessage::Icon::Information, GetAppLanguage()->LanguageStr(msg, defalut));
}

void TPublicObjectUI::FinishedSomething(int index)
{
    Show(OperatorMessage::Icon::Information, Pair(index));
}

void TPublicObjectUI::ShowRecord(QLabel *LBL, int AllRec)
{
    if (LBL)
        LBL->setText(Pair(9) + QString::number(AllRec));
}

QString TPublicObjectUI::GetTatolStr()
{
    return Pair(10);
}

QString TPublicObjectUI::AllNameStr()
{
    return Pair(17);
}

QString TPublicObjectUI::NoNameStr()
{
    return Pair(21);
}

QString TPublicObjectUI::BySelfStr()
{
    return Pair(23);
}

void TPublicObjectUI::FrmWaitShow(QObject *, int, int)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void TPublicObjectUI::FrmWaitShow(QObject *)
{
    QCoreApplication::processEvents();
}

void TPublicObjectUI::WaitStep(int)
{
    QCoreApplication::processEvents();
}

void TPublicObjectUI::WaitStep(int, const QString &)
{
    QCoreApplication::processEvents();
}

void TPublicObjectUI::WaitStep(const QString &)
{
    QCoreApplication::processEvents();
}

void TPublicObjectUI::ShowSex(bool ShowAll, QComboBox *CBox)
{
    if (!CBox)
        return;
    CBox->clear();
    if (ShowAll)
        CBox->addItem(AllNameStr(), -1);
    CBox->addItem(GetAppLanguage()->EmpSex(0), 0);
    CBox->addItem(GetAppLanguage()->EmpSex(1), 1);
    CBox->setCurrentIndex(0);
}

void TPublicObjectUI::ShowUnitInBox(QComboBox *CBox)
{
    if (!CBox)
        return;
    CBox->clear();
    for (int i = 0; i < 4; ++i)
        CBox->addItem(GetAppLanguage()->LanguageStr(QStringLiteral("KQUnitSTR%1").arg(i),
                                                    QString::fromUtf8(KQUnitText[i])),
                      i);
    CBox->setCurrentIndex(0);
}

void TPublicObjectUI::ShowAlarmActionInBox(QComboBox *CBox)
{
    if (!CBox)
        return;
    CBox->clear();
    for (int i = 0; i < 9; ++i)
        CBox->addItem(GetAppLanguage()->LanguageStr(QStringLiteral("AlarmAct%1").arg(i),
                                                    QString::fromUtf8(DoorActionText[i])),
                      i);
    CBox->setCurrentIndex(0);
}

void TPublicObjectUI::ShowEventLinkInBox(QComboBox *CBox)
{
    if (!CBox)
        return;
    for (int i = -1; i <= 19; ++i)
        CBox->addItem(GetAppLanguage()->LanguageStr(QStringLiteral("LabelofEvent%1").arg(i),
                                                    QString::fromUtf8(EventLinkText[i + 1])),
                      i);
    CBox->setCurrentIndex(0);
}

void TPublicObjectUI::DoHeaderClick(TVirtualStringTree *Sender, const THitInfo &HitInfo)
{
    if (!Sender || HitInfo.Button != mbLeft)
        return;
    TVTVModel *m = Sender->Model();
    if (HitInfo.Column < 0 || HitInfo.Column >= m->ColumnCount()) {
        m->SortColumn = -1;
        m->MainColumn = 0;
        return;
    }
    m->SortColumn = HitInfo.Column;
    m->MainColumn = HitInfo.Column;
    m->SortDirection = m->SortDirection == sdAscending ? sdDescending : sdAscending;
    m->SortTree(HitInfo.Column, m->SortDirection);
}

void TPublicObjectUI::ExpVTV(TVirtualStringTree *VTV, bool Exp)
{
    if (!VTV)
        return;
    TVTVModel *m = VTV->Model();
    m->BeginUpdate();
    for (TVirtualNode *n : m->AllNodes()) {
        const int level = n->Level();
        if (level < 2)
            m->SetExpanded(n, true);
        else if (level == 2)
            m->SetExpanded(n, Exp);
    }
    m->EndUpdate();
}

void TPublicObjectUI::CheckAllChild(TVirtualNode *MNode, TVirtualStringTree *VTV, bool check)
{
    if (!MNode || !VTV)
        return;
    for (const auto &c : MNode->Children) {
        VTV->Model()->SetCheckState(c.get(), check ? csCheckedNormal : csUncheckedNormal);
        CheckAllChild(c.get(), VTV, check);
    }
}
