#pragma once

#include "foundation/UDataType.h"

#include <QList>
#include <QString>
#include <memory>

class IniFile;
class TVirtualStringTree;

// The column layout of the tree grids of one form: widths, visibility and row
// height in "config\Table\<form class>.ini" below the program folder.
class TVTVHeadManager : public QList<RHeadData>
{
public:
    explicit TVTVHeadManager(const QString &AName);
    ~TVTVHeadManager();

    QString FileName() const { return FFileName; }
    // Every file operation below needs the file opened by a previous LoadFrmIni.
    void LoadFrmIni(TVirtualStringTree *VTV);
    void LoadFrmVTV(TVirtualStringTree *VTV);
    void ApplyToVTV(TVirtualStringTree *VTV) const;
    void SaveToFile(TVirtualStringTree *VTV);
    void LoadVTV(TVirtualStringTree *VTV);
    int GetHeigh(const QString &AName) const;
    void SetHeigh(const QString &AName, int AHeigh);
    static void SetVTVHeigh(TVirtualStringTree *VTV, int AHeigh);
    void ShowVTVHeadSet(TVirtualStringTree *AEditor) const;
    void ResetVTVHead(TVirtualStringTree *AEditor, bool AShow);

private:
    QString FFileName;
    std::unique_ptr<IniFile> FIniFile;
};
