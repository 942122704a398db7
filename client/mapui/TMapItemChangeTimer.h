#pragma once

// The map page cycling: while running it makes the next page of the map main window active
// every period, the last page wrapping to the first. Its period is Map\mapform.ini, section
// "Config", key "ChangeTime" in seconds (0 or missing: off).

#include <QPointer>
#include <QTimer>

class QTabWidget;

class TMapItemChangeTimer : public QTimer
{
    Q_OBJECT
public:
    // Runs every Seconds on the pages (not when Seconds is 0 or less); a child of the pages'
    // window, so it stops when that window is freed.
    TMapItemChangeTimer(QTabWidget *APages, int Seconds, QObject *AParent);
    // Makes the next page active (the first after the last); nothing with fewer than two pages.
    void NextPage();

private:
    QPointer<QTabWidget> FPages;
};

// The program-wide page-change timer made by the map main window's InitMap.
extern QPointer<TMapItemChangeTimer> MapItemChangeTimer;
