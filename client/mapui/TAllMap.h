#pragma once

// The map windows: one TFrmMapItem per map of the map store, and from Map\mapform.ini
// (section "Config") the default map index ("DefaultMap") and the page cycling period
// ("ChangeTime", seconds; 0 off).

#include <QList>
#include <QPointer>

#include <memory>

class IniFile;
class TFrmMapItem;

// The windows belong to the application (their pages); a window closed and freed elsewhere
// reads as none.
class TAllMap : public QList<QPointer<TFrmMapItem>>
{
public:
    // Opens Map\mapform.ini beside the program and builds one window per map (GetXMLMap).
    TAllMap();
    // Closes the ini file; the windows belong to the application and are not freed here.
    ~TAllMap();
    TAllMap(const TAllMap &) = delete;
    TAllMap &operator=(const TAllMap &) = delete;

    int DefaultMap() const { return FDefaultMap; }
    int ChangeTime() const { return FChangeTime; }
    // Each window's current place into its map record, written to the map store.
    void SaveMapLocation();

private:
    std::unique_ptr<IniFile> FIni;
    int FDefaultMap = 0;
    int FChangeTime = 0;
};

// The program-wide map window list (start-up step "loadingMap" to shut-down step "DesMap").
extern TAllMap *AllMap;
