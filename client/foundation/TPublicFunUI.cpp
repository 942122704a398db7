#include "foundation/TPublicFunUI.h"

#include "foundation/TImage.h"
#include "foundation/TImageList.h"
#include "platform/ProgramPath.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>

namespace {

std::function<QString(QWidget *, const QString &)> g_folderAsker;

// The file as given when it exists, else below the program folder; empty when neither exists.
QString Existing(const QString &AName, bool AAsGivenFirst = true)
{
    if (AName.isEmpty())
        return {};
    QString p = AName;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (AAsGivenFirst) {
        const QString given = ProgramPath::Resolve(p);
        if (QFileInfo(given).isFile())
            return given;
    }
    if (QDir::isAbsolutePath(p))
        return {};
    const QString below = ProgramPath::File(p);
    return QFileInfo(below).isFile() ? below : QString();
}

void SortBy(TVirtualStringTree *Sender, const THitInfo &HitInfo, bool AMainFirst)
{
    if (!Sender || HitInfo.Button != mbLeft)
        return;
    TVTVModel *m = Sender->Model();
    const int main = m->MainColumn;
    if (HitInfo.Column >= 0 && HitInfo.Column < m->ColumnCount()) {
        m->SortColumn = HitInfo.Column;
        m->MainColumn = HitInfo.Column;
        m->SortDirection = m->SortDirection == sdAscending ? sdDescending : sdAscending;
        m->SortTree(HitInfo.Column, m->SortDirection);
    } else {
        m->SortColumn = -1;
    }
    m->MainColumn = AMainFirst ? 0 : main;
}

} // namespace

bool TPublicFunUI::ShowGifImage(TImage *Image, const QString &filsName)
{
    if (!Image)
        return false;
    Image->Picture().Clear();
    const QString file = Existing(filsName);
    const bool loaded = !file.isEmpty() && Image->Picture().LoadFromFile(file);
    if (loaded && Image->Picture().Format == QLatin1String("GIF")) {
        Image->Animate = true;
        Image->AnimationSpeed = 500;
    }
    Image->PictureChanged();
    return loaded;
}

bool TPublicFunUI::ShowImage(TImage *Image, const QString &filsName)
{
    return ShowGifImage(Image, filsName);
}

bool TPublicFunUI::ShowGround(TImage *Background, const QString &filsName)
{
    if (!Background)
        return false;
    const QString file = Existing(filsName, false);
    if (file.isEmpty() || !Background->Picture().LoadFromFile(file)) {
        Background->Picture().Clear();
        Background->PictureChanged();
        Background->hide();
        return false;
    }
    Background->Stretch = true;
    Background->PictureChanged();
    Background->show();
    return true;
}

void TPublicFunUI::SetImageSize(const QString &fileName, TImage *Image)
{
    const QString file = Existing(fileName, false);
    QImage img;
    if (Image && !file.isEmpty() && img.load(file))
        Image->resize(img.size());
}

int TPublicFunUI::GetImageFilseSize(const QString &fileName, int)
{
    const QString file = Existing(fileName, false);
    QImage img;
    return !file.isEmpty() && img.load(file) ? img.width() : 24;
}

int TPublicFunUI::SetImageListSize(const QString &fileName, TImageList *Imagelist)
{
    QImage img;
    if (!Imagelist || !QFileInfo(ProgramPath::Resolve(fileName)).isFile() ||
        !img.load(ProgramPath::Resolve(fileName)))
        return 24;
    Imagelist->Clear();
    Imagelist->Width = img.width();
    Imagelist->Height = img.height();
    return Imagelist->Height;
}

int TPublicFunUI::SetPngImageListSize(const QString &fileName, TImageList *Imagelist)
{
    const QString file = Existing(fileName, false);
    QImage img;
    if (!Imagelist || file.isEmpty() || !img.load(file, "PNG"))
        return 24;
    Imagelist->Clear();
    Imagelist->Width = std::min(32, img.width());
    Imagelist->Height = std::min(32, img.height());
    AddPngList(fileName, Imagelist);
    return Imagelist->Height;
}

void TPublicFunUI::AddPngList(const QString &fileName, TImageList *Imagelist)
{
    const QString file = Existing(fileName, false);
    QImage img;
    if (Imagelist && !file.isEmpty() && img.load(file, "PNG"))
        Imagelist->Add(img.convertToFormat(QImage::Format_ARGB32));
}

void TPublicFunUI::AddIcoList(const QString &fileName, TImageList *Imagelist)
{
    const QString file = Existing(fileName, false);
    if (!Imagelist || file.isEmpty())
        return;
    const QIcon icon(file);
    const QImage img = icon.pixmap(QSize(Imagelist->Width, Imagelist->Height)).toImage();
    if (!img.isNull())
        Imagelist->Add(
            img.scaled(Imagelist->Width, Imagelist->Height).convertToFormat(QImage::Format_ARGB32));
}

void TPublicFunUI::AddImageList(const QString &fileName, TImageList *Imagelist)
{
    const QString file = Existing(fileName, false);
    TPicture pic;
    if (!Imagelist || file.isEmpty() || !pic.LoadFromFile(file) || pic.Format == QLatin1String("BMP"))
        return;
    Imagelist->Add(pic.Image.convertToFormat(QImage::Format_ARGB32));
}

bool TPublicFunUI::BrowseForFolder(QWidget *hadl, const QString &, const QString &oldFolder,
                                   QString &selFolder)
{
    selFolder = g_folderAsker ? g_folderAsker(hadl, oldFolder)
                              : QFileDialog::getExistingDirectory(hadl, QString(), oldFolder,
                                                                  QFileDialog::ShowDirsOnly);
    if (!selFolder.isEmpty() && !QFileInfo(selFolder).isDir())
        selFolder.clear();
    return !selFolder.isEmpty();
}

void TPublicFunUI::SetFolderAsker(std::function<QString(QWidget *, const QString &)> AAsker)
{
    g_folderAsker = std::move(AAsker);
}

void TPublicFunUI::ClearVTVSelected(TVirtualStringTree *VTV)
{
    if (VTV)
        VTV->Model()->ClearSelection();
}

void TPublicFunUI::SelectAllVTV(TVirtualStringTree *VTV, bool Sel)
{
    if (!VTV)
        return;
    TVTVModel *m = VTV->Model();
    m->BeginUpdate();
    for (TVirtualNode *n : m->AllNodes()) {
        m->SetCheckState(n, Sel ? csCheckedNormal : csUncheckedNormal);
        m->RepaintNode(n);
    }
    m->EndUpdate();
}

void TPublicFunUI::ExpVTVTree(TVirtualStringTree *VTV, bool Exp)
{
    if (!VTV)
        return;
    TVTVModel *m = VTV->Model();
    m->BeginUpdate();
    for (TVirtualNode *n : m->AllNodes())
        m->SetExpanded(n, Exp);
    m->EndUpdate();
}

void TPublicFunUI::ShowSelectNode(TVirtualStringTree *VTV, bool OnlySelected)
{
    if (!VTV)
        return;
    TVTVModel *m = VTV->Model();
    m->BeginUpdate();
    for (TVirtualNode *n = m->GetLast(); n; n = m->GetPrevious(n))
        m->SetVisible(n, !OnlySelected || n->CheckState != csUncheckedNormal);
    m->EndUpdate();
}

void TPublicFunUI::OnlyShowVTVTreeChecked(TVirtualStringTree *VTV, bool Exp)
{
    if (!VTV)
        return;
    TVTVModel *m = VTV->Model();
    m->BeginUpdate();
    for (TVirtualNode *n = m->GetLast(); n; n = m->GetPrevious(n))
        m->SetVisible(n, !Exp || n->CheckState != csUncheckedNormal || n->CheckType == ctNone);
    m->EndUpdate();
}

void TPublicFunUI::DoHeaderClick(TVirtualStringTree *Sender, const THitInfo &HitInfo)
{
    SortBy(Sender, HitInfo, false);
}

void TPublicFunUI::DoHeaderClickMain(TVirtualStringTree *Sender, const THitInfo &HitInfo)
{
    SortBy(Sender, HitInfo, true);
}
