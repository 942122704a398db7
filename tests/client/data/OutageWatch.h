#pragma once
// What the operator sees of a database that goes away, as the outage tests watch it: boxes
// (none may hold the window), status-bar notices with when they came, the text log's lines,
// and the longest time the event loop stood still, as a 10 ms timer of its own sees it, less the
// time the window's thread waited for a processor within that gap (the machine's, not the
// program's: see RunQueueWait.h).
#include <gtest/gtest.h>

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <string>

#include "data/ErrorBox.h"
#include "data/TAllLog.h"
#include "data/TTXTLog.h"
#include "foundation/OperatorMessage.h"
#include "platform/CodePage936.h"
#include "support/RunQueueWait.h"

namespace vmtest {

class TOutageWatch
{
public:
    // Catches boxes and notices and opens the text log below the test's program folder.
    void Watch()
    {
        OperatorMessage::SetHandler(
            [this](OperatorMessage::Icon icon, OperatorMessage::Buttons, const QString &, const QString &text) {
                boxes << QStringLiteral("%1:%2").arg(int(icon)).arg(text);
                return true;
            });
        SetStatusNotice([this](const QString &text) {
            notices << text;
            noticeAt << clock.elapsed();
        });
        if (!AllLog)
            AllLog = new TAllLog();
        clock.start();
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            meter.tick(clock.elapsed());
            maxGap = meter.ownMs();
        });
    }
    void Unwatch()
    {
        ticker.stop();
        OperatorMessage::SetHandler({});
        SetStatusNotice({});
    }
    void startMeasuring()
    {
        maxGap = 0;
        meter.reset();
        meter.restart(clock.elapsed());
        ticker.start();
    }
    // Runs a step of the test itself (the server program's writes) outside the measure.
    template <class F> auto unmeasured(F step)
    {
        const bool on = ticker.isActive();
        ticker.stop();
        auto result = step();
        if (on) {
            meter.restart(clock.elapsed());
            ticker.start();
        }
        return result;
    }
    // The lines of today's text log that tell the operator text (failed operations may carry
    // the same text as their error).
    QStringList textLogLines(const QString &text) const
    {
        const QString told = QStringLiteral(":TDataSystem.Connect ");
        QFile f(AllLog->TXTLog()->FileName(QDate::currentDate()));
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString &line : CodePage936::decode(f.readAll()).split(QStringLiteral("\r\n")))
                if (line.contains(told) && line.contains(text))
                    out << line;
        return out;
    }
    // Every line of today's text log.
    QStringList textLog() const
    {
        QFile f(AllLog->TXTLog()->FileName(QDate::currentDate()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = CodePage936::decode(f.readAll()).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }
    // Told once of the loss (no box), and, when back, once of the return.
    void expectToldOnce(bool back)
    {
        EXPECT_TRUE(boxes.isEmpty()) << "a box holds the window: " << boxes.join(u'\n').toStdString();
        // The loss names the server and the database.
        ASSERT_EQ(notices.size(), back ? 2 : 1) << notices.join(u'\n').toStdString();
        EXPECT_TRUE(notices[0].startsWith(QStringLiteral("服务器 ")) &&
                    notices[0].contains(QStringLiteral(" 上的数据库 ")) && notices[0].endsWith(lostText))
            << notices[0].toStdString();
        if (back) {
            EXPECT_EQ(notices[1], backText);
        }
        EXPECT_EQ(textLogLines(lostText).size(), 1);
        EXPECT_EQ(textLogLines(backText).size(), back ? 1 : 0);
    }

    QStringList boxes, notices;
    QList<qint64> noticeAt; // ms on clock
    QElapsedTimer clock;
    const QString lostText = QStringLiteral("无法连接，系统将自动重新连接。");
    const QString backText = QStringLiteral("数据库已重新连接。");
    QTimer ticker;
    // The longest gap between two ticks less the machine's share of it; the gap as it was and
    // that share are in meter, for a failure's account.
    qint64 maxGap = 0;
    StandStillMeter meter;
    std::string gapAccount() const
    {
        return "; the gap was " + std::to_string(meter.ownGapMs()) + " ms, " + std::to_string(meter.ownMachineMs()) +
               " ms of it waiting for a processor (longest gap " + std::to_string(meter.longestMs()) + " ms)";
    }
};

} // namespace vmtest
