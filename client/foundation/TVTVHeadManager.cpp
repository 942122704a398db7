#include "foundation/TVTVHeadManager.h"

#include "foundation/TVirtualStringTree.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

TVTVHeadManager::TVTVHeadManager(const QString &AName) : FFileName(AName)
{
}

TVTVHeadManager::~TVTVHeadManager() = default;

void TVTVHeadManager::LoadFrmIni(TVirtualStringTree *VTV)
{
    FIniFile.reset();
    ProgramPath::MakeFolder(ProgramPath::File(QStringLiteral("config\\Table")));
    FIniFile = std::make_unique<IniFile>(
        ProgramPath::File(QStringLiteral("config\\Table\\") + FFileName + QStringLiteral(".ini")));
    clear();
    if (!VTV)
        return;
    const QString name = VTV->objectName();
    const int count = static_cast<int>(FIniFile->ReadSection(name + QStringLiteral("Wide")).size());
    for (int i = 0; i < count; ++i) {
        RHeadData h;
        h.index = i;
        h.Wide = FIniFile->ReadInteger(name + QStringLiteral("Wide"), QStringLiteral("W%1").arg(i), 50);
        h.Visible = FIniFile->ReadBool(name + QStringLiteral("Visible"), QStringLiteral("V%1").arg(i), true);
        append(h);
    }
}

void TVTVHeadManager::LoadFrmVTV(TVirtualStringTree *VTV)
{
    clear();
    if (!VTV)
        return;
    const TVTVModel *m = VTV->Model();
    for (int i = 0; i < m->ColumnCount(); ++i) {
        RHeadData h;
        h.index = i;
        h.Caption = m->Column(i).Text;
        h.Visible = m->Column(i).Visible;
        h.Wide = m->Column(i).Width;
        h.KeyCaption = h.Keyvisible = h.Keywide = QString::number(i);
        append(h);
    }
}

void TVTVHeadManager::ApplyToVTV(TVirtualStringTree *VTV) const
{
    if (!VTV)
        return;
    TVTVModel *m = VTV->Model();
    for (int i = 0; i < size() && i < m->ColumnCount(); ++i) {
        m->SetColumnWidth(i, at(i).Wide);
        m->SetColumnVisible(i, at(i).Visible);
    }
}

void TVTVHeadManager::SaveToFile(TVirtualStringTree *VTV)
{
    if (!VTV || !FIniFile)
        return;
    const QString name = VTV->objectName();
    IniFile::Batch batch(*FIniFile);
    for (int i = 0; i < size(); ++i) {
        FIniFile->WriteBool(name + QStringLiteral("Visible"), QStringLiteral("V%1").arg(i), at(i).Visible);
        FIniFile->WriteInteger(name + QStringLiteral("Wide"), QStringLiteral("W%1").arg(i), at(i).Wide);
    }
}

void TVTVHeadManager::LoadVTV(TVirtualStringTree *VTV)
{
    LoadFrmIni(VTV);
    if (!isEmpty()) {
        ApplyToVTV(VTV);
    } else {
        // The grid's designed layout becomes the stored one.
        LoadFrmVTV(VTV);
        SaveToFile(VTV);
    }
}

int TVTVHeadManager::GetHeigh(const QString &AName) const
{
    if (!FIniFile)
        return 20;
    const int h = FIniFile->ReadInteger(AName, QStringLiteral("Heigh"), 20);
    return h > 200 ? 30 : h;
}

void TVTVHeadManager::SetHeigh(const QString &AName, int AHeigh)
{
    if (FIniFile)
        FIniFile->WriteInteger(AName, QStringLiteral("Heigh"), AHeigh);
}

void TVTVHeadManager::SetVTVHeigh(TVirtualStringTree *VTV, int AHeigh)
{
    if (!VTV)
        return;
    TVTVModel *m = VTV->Model();
    m->SetDefaultNodeHeight(AHeigh);
    m->BeginUpdate();
    for (TVirtualNode *n : m->AllNodes())
        m->SetNodeHeight(n, AHeigh);
    m->EndUpdate();
}

void TVTVHeadManager::ShowVTVHeadSet(TVirtualStringTree *AEditor) const
{
    if (!AEditor)
        return;
    TVTVModel *m = AEditor->Model();
    m->Clear();
    for (const RHeadData &h : *this) {
        TVirtualNode *n = m->AddChild(nullptr, h);
        n->CheckType = ctCheckBox;
        n->CheckState = h.Visible ? csCheckedNormal : csUncheckedNormal;
    }
}

void TVTVHeadManager::ResetVTVHead(TVirtualStringTree *AEditor, bool AShow)
{
    for (RHeadData &h : *this)
        h.Visible = AShow;
    ShowVTVHeadSet(AEditor);
}
