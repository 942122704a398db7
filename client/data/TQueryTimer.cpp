// The delayed query timer.
#include "data/TQueryTimer.h"

#include <QCoreApplication>
#include <QTimer>

TQueryTimer::TQueryTimer(int Delay) : Timer(new QTimer(QCoreApplication::instance()))
{
    Timer->setInterval(Delay);
    Timer->setTimerType(Qt::PreciseTimer); // never before the delay has passed
    QObject::connect(Timer, &QTimer::timeout, Timer, [this] { fire(); });
}

TQueryTimer::~TQueryTimer()
{
    Timer->stop();
    Timer->disconnect();
    delete Timer;
}

void TQueryTimer::DoQuery(const QString &Value)
{
    Timer->stop();
    FQueryStr = Value.trimmed();
    Timer->start();
}

bool TQueryTimer::Active() const
{
    return Timer->isActive();
}

void TQueryTimer::fire()
{
    Timer->stop();
    if (OnTimerQuery)
        OnTimerQuery(FQueryStr);
}
