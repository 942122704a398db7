#pragma once

// The window half of the general helpers: pictures and image lists loaded from
// files below the program folder, the folder browser and tree grid helpers.

#include "foundation/TVirtualStringTree.h"

#include <QString>
#include <functional>

class QWidget;
class TImage;
class TImageList;

class TPublicFunUI
{
public:
    // Pictures. A relative name is looked up as given, then below the program folder.
    static bool ShowGifImage(TImage *Image, const QString &filsName);
    static bool ShowImage(TImage *Image, const QString &filsName);
    // A background picture (a stretched image control) from a file below the program folder.
    static bool ShowGround(TImage *Background, const QString &filsName);
    static void SetImageSize(const QString &fileName, TImage *Image);
    static int GetImageFilseSize(const QString &fileName, int Default);
    static int SetImageListSize(const QString &fileName, TImageList *Imagelist);
    static int SetPngImageListSize(const QString &fileName, TImageList *Imagelist);
    static void AddPngList(const QString &fileName, TImageList *Imagelist);
    static void AddIcoList(const QString &fileName, TImageList *Imagelist);
    static void AddImageList(const QString &fileName, TImageList *Imagelist);

    // Asks for a folder; false when the operator cancels (selFolder then empty).
    static bool BrowseForFolder(QWidget *hadl, const QString &browseTitle, const QString &oldFolder,
                                QString &selFolder);
    // Replaces the folder dialog (tests, windowless runs); empty restores it.
    static void SetFolderAsker(std::function<QString(QWidget *, const QString &)> AAsker);

    // Tree grids.
    static void ClearVTVSelected(TVirtualStringTree *VTV);
    static void SelectAllVTV(TVirtualStringTree *VTV, bool Sel);
    static void ExpVTVTree(TVirtualStringTree *VTV, bool Exp);
    static void ShowSelectNode(TVirtualStringTree *VTV, bool OnlySelected);
    static void OnlyShowVTVTreeChecked(TVirtualStringTree *VTV, bool Exp);
    static void DoHeaderClick(TVirtualStringTree *Sender, const THitInfo &HitInfo);
    static void DoHeaderClickMain(TVirtualStringTree *Sender, const THitInfo &HitInfo);
};
