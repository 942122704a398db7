#pragma once
// The delayed query of a search box: the query runs a fixed delay after the last keystroke,
// with the last text typed, trimmed.

#include <QString>

#include <functional>

class QTimer;

class TQueryTimer
{
public:
    using TOnTimerQuery = std::function<void(const QString &)>;

    // A disabled timer of Delay ms (400 without an argument).
    explicit TQueryTimer(int Delay = 400);
    // Disables the timer and detaches its handler.
    ~TQueryTimer();
    TQueryTimer(const TQueryTimer &) = delete;
    TQueryTimer &operator=(const TQueryTimer &) = delete;

    // Restarts the delay with Value (trimmed) as the text to query.
    void DoQuery(const QString &Value);

    QString QueryStr() const { return FQueryStr; }
    bool Active() const;
    TOnTimerQuery OnTimerQuery;

private:
    void fire();

    QTimer *Timer = nullptr;
    QString FQueryStr;
};
