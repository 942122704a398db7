// The face list merge dialog.
#include "access/TFrmFaceList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "access/TAllEmployee.h"
#include "access/TFace.h"
#include "controllers/TKVControl.h"
#include "data/TUser.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TVirtualStringTree.h"

namespace {

TFrmFaceList *frmFaceList = nullptr;

template <class W> W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TRzLabel *label(QWidget *parent, const char *name, const char *caption)
{
    auto *l = make<TRzLabel>(parent, name);
    l->setText(QString::fromUtf8(caption));
    return l;
}

QString faceText(const XF_RFace &f, int col)
{
    switch (col) {
    case 1: return f.Code;
    case 2: return f.Name;
    case 3: return f.CardNo;
    case 4: return f.Dept;
    default: return {};
    }
}

void append(TVTVModel *m, REmpFaceSame row)
{
    row.index = int(m->RootNodeCount()) + 1;
    m->RepaintNode(m->AddChild(nullptr, row));
}

// The employees' records in list order (user-interface thread).
QList<REmpData> employees()
{
    QList<REmpData> emps;
    if (AllEmployee)
        for (int i = 0; i < AllEmployee->Count(); ++i)
            emps.append(AllEmployee->Items(i)->Data());
    return emps;
}

} // namespace

TFrmFaceList::TFrmFaceList(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("TFrmFaceList"));
    setWindowTitle(QStringLiteral("合并人脸数据"));
    PanelF3 = make<TRzPanel>(PanelBack, "PanelF3");
    auto *top = new QHBoxLayout(PanelF3);
    LabelFace = make<TRzLabel>(PanelF3, "LabelFace");
    top->addWidget(LabelFace);
    BodyLayout()->addWidget(PanelF3);

    PanelF1 = make<TRzPanel>(PanelBack, "PanelF1");
    auto *l1 = new QVBoxLayout(PanelF1);
    auto *h1 = new QHBoxLayout;
    h1->addWidget(label(PanelF1, "Label1", "相同部分名单："));
    LabelSameNum = make<TRzLabel>(PanelF1, "LabelSameNum");
    h1->addWidget(LabelSameNum);
    h1->addStretch(1);
    l1->addLayout(h1);
    l1->addWidget(label(PanelF1, "Label2", "人脸设备—本地数据"));
    MVTV = make<TVirtualStringTree>(PanelF1, "MVTV");
    l1->addWidget(MVTV, 1);
    BodyLayout()->addWidget(PanelF1, 3);

    PanelF2 = make<TRzPanel>(PanelBack, "PanelF2");
    auto *l2 = new QVBoxLayout(PanelF2);
    auto *h2 = new QHBoxLayout;
    h2->addWidget(label(PanelF2, "Label3", "仅存于设备中:"));
    LabelFaceonlyNum = make<TRzLabel>(PanelF2, "LabelFaceonlyNum");
    h2->addWidget(LabelFaceonlyNum);
    h2->addStretch(1);
    l2->addLayout(h2);
    VTV2 = make<TVirtualStringTree>(PanelF2, "VTV2");
    l2->addWidget(VTV2, 1);
    BodyLayout()->addWidget(PanelF2, 2);

    TVTVModel *m = MVTV->Model();
    const char *heads[] = {"序号", "工号", "姓名", "卡号", "部门", "", "工号", "姓名", "卡号", "部门"};
    const int widths[] = {40, 80, 90, 90, 90, 10, 80, 90, 90, 90};
    for (int i = 0; i < 10; ++i)
        m->AddColumn(QString::fromUtf8(heads[i]), widths[i]);
    m->OnGetText = [](const TVirtualNode *n, int col) -> QString {
        const REmpFaceSame *r = n->GetData<REmpFaceSame>();
        if (!r)
            return {};
        const REmployee &e = r->Emp.Emp;
        switch (col) {
        case 0: return QString::number(r->index);
        case 5: return {};
        case 6: return e.EmployeeCode;
        case 7: return e.EmployeeName;
        case 8: return e.CardNo;
        case 9: return AllEmployee ? AllEmployee->GetDeptName(e.DeptID) : QString();
        default: return faceText(r->faceData, col);
        }
    };
    TVTVModel *m2 = VTV2->Model();
    for (int i = 0; i < 5; ++i)
        m2->AddColumn(QString::fromUtf8(heads[i]), widths[i]);
    m2->OnGetText = [](const TVirtualNode *n, int col) -> QString {
        const REmpFaceSame *r = n->GetData<REmpFaceSame>();
        if (!r)
            return {};
        return col == 0 ? QString::number(r->index) : faceText(r->faceData, col);
    };

    ProgressBar = make<TRzProgressBar>(PanelBottom, "ProgressBar");
    ProgressBar->setMinimumWidth(240);
    ButtonSave = make<TRzButton>(PanelBottom, "ButtonSave");
    ButtonSave->setText(QStringLiteral("保存到数据库"));
    ButtonBreak = make<TRzButton>(PanelBottom, "ButtonBreak");
    ButtonBreak->setText(QStringLiteral("中断"));
    ButtonBreak->setVisible(false);
    // Into the button row beside OK, not above it: one bottom bar.
    QBoxLayout *bar = nullptr;
    if (QLayout *outer = PanelBottom->layout())
        for (int i = 0; i < outer->count() && !bar; ++i)
            if (auto *row = qobject_cast<QBoxLayout *>(outer->itemAt(i)->layout()); row && row->indexOf(BitBtn_OK) >= 0)
                bar = row;
    if (bar) {
        bar->insertWidget(0, ProgressBar, 1);
        bar->insertWidget(1, ButtonSave);
        bar->insertWidget(2, ButtonBreak);
    }
    BitBtn_Cancel->setVisible(false);
    connect(ButtonSave, &QPushButton::clicked, this, &TFrmFaceList::ButtonSaveClick);
    connect(ButtonBreak, &QPushButton::clicked, this, [this] { isBreak = true; });
    resize(900, 600);
    FormCreate();
}

void TFrmFaceList::loadLanguage()
{
    TKVBEditFrm::loadLanguage();
    LoadVTVLayout(MVTV);
    LoadVTVLayout(VTV2);
}

void TFrmFaceList::loadStype()
{
    TKVBEditFrm::loadStype();
    TAllStype *s = GetAllStype();
    s->GetProgressStype(ProgressBar);
    for (TRzPanel *p : {PanelF3, PanelF2, PanelF1})
        s->GetPanelStype(QStringLiteral("FormPanel"), p);
    s->ShowStypteVTV(QStringLiteral("VTV"), MVTV);
    s->ShowStypteVTV(QStringLiteral("VTV"), VTV2);
}

void TFrmFaceList::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    LabelFace->setText(FaceControl ? FaceControl->Data().ControlName : QString());
    FillGrids();
}

void TFrmFaceList::FillGrids()
{
    TVTVModel *m = MVTV->Model(), *m2 = VTV2->Model();
    m->Clear();
    m2->Clear();
    const RFaceMatch match = MatchFaces(Face ? Face->FaceList() : QList<XF_RFace>(), employees());
    m->BeginUpdate();
    for (const REmpFaceSame &r : match.Same)
        append(m, r);
    m->EndUpdate();
    m2->BeginUpdate();
    for (const REmpFaceSame &r : match.FaceOnly)
        append(m2, r);
    m2->EndUpdate();
    LabelSameNum->setText(QString::number(m->RootNodeCount()));
    LabelFaceonlyNum->setText(QString::number(m2->RootNodeCount()));
}

void TFrmFaceList::ButtonSaveClick()
{
    if (CurUser && CurUser->HasLock(true))
        return;
    const QString caption = GetConfig()->Software().SoftwareName;
    const QList<XF_RFace> faces = Face ? Face->FaceList() : QList<XF_RFace>();
    LastResult = RFaceMergeResult();
    if (AllEmployee && !faces.isEmpty()) {
        const RFaceMergePlan plan = PlanFaceMerge(faces, employees());
        const QString ask = GetAppLanguage()->LanguageStr(QStringLiteral("FaceMergeAsk"), QStringLiteral("将写入数据库：")) +
                            QLatin1Char('\n') + (plan.isEmpty() ? QStringLiteral("-") : plan.Text());
        if (plan.isEmpty() ||
            OperatorMessage::Show(OperatorMessage::Icon::Question, OperatorMessage::Buttons::YesNo, caption, ask)) {
            if (CurUser && CurUser->HasLock(true))
                return;
            const int parts = int(MVTV->Model()->RootNodeCount() + VTV2->Model()->RootNodeCount());
            int done = 0;
            ProgressBar->SetPercent(0);
            ButtonBreak->setVisible(true);
            ButtonSave->setVisible(false);
            BitBtn_OK->setVisible(false);
            isBreak = false;
            LastResult = RunFaceMerge(
                faces, *AllEmployee, [this] { return isBreak || (CurUser && CurUser->Lock()); },
                [&] {
                    ++done;
                    ProgressBar->SetPercent(parts > 0 ? std::min(100, done * 100 / parts) : 100);
                    QApplication::processEvents();
                });
        }
    }
    ButtonBreak->setVisible(false);
    ButtonSave->setVisible(true);
    BitBtn_OK->setVisible(true);
    QString done = GetAppLanguage()->GetLanguageStr(490);
    if (!LastResult.Skipped.isEmpty())
        done += QLatin1Char('\n') +
                GetAppLanguage()->LanguageStr(QStringLiteral("FaceMergeSkipped"), QStringLiteral("已跳过：")) +
                QLatin1Char('\n') + LastResult.Skipped.join(QLatin1Char('\n'));
    OperatorMessage::Show(OperatorMessage::Icon::Information, OperatorMessage::Buttons::Ok, caption, done);
}

void TFrmFaceList::BitBtn_OKClick()
{
    accept();
}

TFrmFaceList *GetFrmFaceList()
{
    if (!frmFaceList)
        frmFaceList = new TFrmFaceList();
    return frmFaceList;
}

void ForgetFaceControl(TKVControl *AControl)
{
    if (frmFaceList && frmFaceList->FaceControl == AControl) {
        frmFaceList->hide();
        frmFaceList->FaceControl = nullptr;
        frmFaceList->Face = nullptr;
    }
}

void HideFrmFaceList()
{
    if (frmFaceList) {
        frmFaceList->isBreak = true;
        frmFaceList->hide();
    }
}

void FreeFrmFaceList()
{
    delete std::exchange(frmFaceList, nullptr);
}
