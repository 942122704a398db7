#pragma once

// The operator-facing half of the shared utility object: input checks with their
// messages, message boxes, combo box fillers with fixed choices and tree grid helpers.
// Texts come from the "Application" store; boxes are captioned with the software name.

#include "foundation/TVirtualStringTree.h"
#include "foundation/UDataType.h"

#include <QString>

class QComboBox;
class QLabel;

class TPublicObjectUI
{
public:
    static bool CheckTime(TDateTime FrmTime, TDateTime ToTime);
    static bool CheckDate(TDateTime FrmTime, TDateTime ToTime) { return CheckTime(FrmTime, ToTime); }
    static bool CheckVarIsNumeric(const QString &V, const QString &vName);
    static bool VarIsNumeric(const QString &Value, const QString &vName);
    static bool VarIsNumeric(const QString &Value, const QString &AName, qint64 MaxNum);
    static bool VarIsFloat(const QString &Value, const QString &vName);
    static bool VarIsZero(const QString &Value, const QString &vName);
    static bool VarSLong(int Long, const QString &Value, const QString &vName);
    static bool DoCheckDelete(int ID);
    static bool CheckStrIsNill(const QString &vStr, const QString &vName);
    static bool VarIsNumeric(const QString &Value);
    static qint64 VarGetNumeric(const QString &Value, qint64 defalult);

    static void CheckSameName(const QString &Obj, const QString &AName);
    static bool IsReadDelete(const QString &str);
    static void FinishedSomething(const QString &msg, const QString &defalut);
    static void FinishedSomething(int index);
    static void ShowRecord(QLabel *LBL, int AllRec);
    static QString GetTatolStr();
    static QString AllNameStr();
    static QString NoNameStr();
    static QString BySelfStr();
    static void FrmWaitShow(QObject *AOwner, int Min, int Max);
    static void FrmWaitShow(QObject *AOwner);
    static void WaitStep(int step);
    static void WaitStep(int step, const QString &vStr);
    static void WaitStep(const QString &vStr);
    static void FrmWaitClose() {}

    static void ShowSex(bool ShowAll, QComboBox *CBox);
    static void ShowUnitInBox(QComboBox *CBox);
    static void ShowAlarmActionInBox(QComboBox *CBox);
    static void ShowEventLinkInBox(QComboBox *CBox);

    static void DoHeaderClick(TVirtualStringTree *Sender, const THitInfo &HitInfo);
    static void ExpVTV(TVirtualStringTree *VTV, bool Exp);
    static void CheckAllChild(TVirtualNode *MNode, TVirtualStringTree *VTV, bool check);
};
