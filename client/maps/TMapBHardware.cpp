// Painting of door and controller objects and their last event.
#include "maps/TMapBHardware.h"

#include "foundation/DateTimeValue.h"
#include "foundation/TAllStype.h"
#include "foundation/TFont.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

// Pictures by file, loaded once; a file that does not load is remembered as a null picture.
const QImage &HardwarePicture(const QString &AKey)
{
    static QHash<QString, QImage> cache;
    // The cache is keyed by path and not by AKey, so a key that ReadImage() later maps to another
    // file gets that file's picture.
    const QString file = GetAllStype()->ReadImage(QStringLiteral("Hardware"), AKey);
    auto it = cache.find(file);
    if (it == cache.end()) {
        QImage img;
        if (!file.isEmpty() && QFileInfo(file).isFile())
            img.load(file);
        it = cache.insert(file, img);
    }
    // The reference points into the hash, and a later insert may move its entries, so a caller
    // must finish with one picture before asking for the next.
    return *it;
}

// The colour of the named shape drawn in place of a missing picture.
QColor ShapeColor(const QString &AKey)
{
    // The tests are case-sensitive: ControlOnline and DoorOnlineM match here, ControlDis and
    // DoorDislineM match the next one, and ControlUnline and DoorUnlineM fall through to the last
    // colour.
    if (AKey.contains(QLatin1String("Online")))
        return QColor(0x2e, 0xa0, 0x43); // open door, online controller
    if (AKey.contains(QLatin1String("Dis")))
        return QColor(0x9a, 0x9a, 0x9a); // unknown door, disabled controller
    return QColor(0xc0, 0x39, 0x2b);     // closed door, offline controller
}

} // namespace

TMapBHardware::TMapBHardware(const RMapItemData &AData) : TMapBObject(AData) {}

QString TMapBHardware::Title() const
{
    return FData.Caption;
}

std::function<QString(const REventDsp &)> &TMapBHardware::EventStringRule()
{
    // One rule serves all hardware objects, and the returned reference lets other code replace it.
    // It must stay callable, as ShowEvent() calls it without testing it.
    static std::function<QString(const REventDsp &)> rule = [](const REventDsp &e) {
        return e.EventType.EventCH;
    };
    return rule;
}

void TMapBHardware::ShowEvent(const REventDsp &AData)
{
    FHasEvent = true;
    FEventText = AData.EventType.EventCH;
    const TDateTime t = AData.IsAlarm ? AData.Alarm.EventTime : AData.Event.EventTime;
    FEventTime = DateTimeValue::ToQt(t).toString(QStringLiteral("MM-dd HH:mm:ss"));
    FFore = AData.EventType.BeforeColor;
    FBack = AData.EventType.BackColor;
    // Panel() builds the panel if there is none yet, so the tooltip is kept even for an event that
    // comes before the object is shown.
    Panel()->setToolTip(EventStringRule()(AData));
    ShowData();
}

void TMapBHardware::PaintFace(QPainter &APainter, const QRect &ARect)
{
    if (FHasEvent)
        APainter.fillRect(ARect, ColorToQColor(FBack));
    const int lineH = APainter.fontMetrics().height();
    const int textLines = FHasEvent ? 3 : 1;
    // The text lines take their room from the picture: with a face 80 high and lines of 15, the
    // picture gets 80 - 15 - 4 = 61 before the first event and 80 - 45 - 4 = 31 after it.
    QRect pic(ARect.left(), ARect.top() + 2, ARect.width(), ARect.height() - textLines * lineH - 4);
    const QString key = PictureKey();
    const QImage &img = HardwarePicture(key);
    if (!img.isNull()) {
        // Pictures are only ever shrunk. A 48x48 picture in a 60x31 area is bounded to 48x31,
        // which differs from its own size, so it is scaled to 31x31.
        const QImage shown = img.size().boundedTo(pic.size()) == img.size()
                                 ? img
                                 : img.scaled(pic.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        APainter.drawImage(QPoint(pic.center().x() - shown.width() / 2, pic.center().y() - shown.height() / 2), shown);
    } else {
        const int side = std::max(8, std::min(pic.width(), pic.height()) - 4);
        const QRect shape(pic.center().x() - side / 2, pic.center().y() - side / 2, side, side);
        APainter.setPen(Qt::NoPen);
        APainter.setBrush(ShapeColor(key));
        APainter.drawRoundedRect(shape, 4, 4);
        APainter.setPen(Qt::white);
        QFont f = APainter.font();
        // A font sized in pixels reports -1 points, and the lower bound turns that into 5 as well;
        // 9 points become 6.3.
        f.setPointSizeF(std::max(5.0, f.pointSizeF() * 0.7));
        // The smaller font must not reach the caption and event lines drawn below.
        APainter.save();
        APainter.setFont(f);
        APainter.drawText(shape, Qt::AlignCenter | Qt::TextWrapAnywhere, key);
        APainter.restore();
    }
    APainter.setPen(FHasEvent ? ColorToQColor(FFore) : QColor(Qt::black));
    QRect line(ARect.left(), pic.bottom() + 2, ARect.width(), lineH);
    APainter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, Title());
    if (FHasEvent) {
        line.translate(0, lineH);
        APainter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, FEventText);
        line.translate(0, lineH);
        APainter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, FEventTime);
    }
}
