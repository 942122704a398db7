// The map page cycling timer.
#include "mapui/TMapItemChangeTimer.h"

#include <QTabWidget>

QPointer<TMapItemChangeTimer> MapItemChangeTimer;

TMapItemChangeTimer::TMapItemChangeTimer(QTabWidget *APages, int Seconds, QObject *AParent)
    : QTimer(AParent), FPages(APages)
{
    setObjectName(QStringLiteral("MapItemChangeTimer"));
    connect(this, &QTimer::timeout, this, &TMapItemChangeTimer::NextPage);
    if (Seconds > 0) {
        setInterval(Seconds * 1000);
        start();
    }
}

void TMapItemChangeTimer::NextPage()
{
    // The pages can be deleted before the timer; FPages is then null and the tick does nothing.
    if (!FPages || FPages->count() < 2)
        return;
    // With three pages, page 2 leads to (2 + 1) % 3 = 0.
    FPages->setCurrentIndex((FPages->currentIndex() + 1) % FPages->count());
}
