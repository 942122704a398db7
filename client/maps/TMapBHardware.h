#pragma once

// The face shared by door and controller objects: the style's "Hardware" picture of the
// current state (or a named shape when the style has none), the caption, and the last event
// of the object in its event type's colours with its time; the event's text as tooltip.

#include "maps/TMapBObject.h"

#include <QString>

class TMapBHardware : public TMapBObject
{
    Q_OBJECT
public:
    explicit TMapBHardware(const RMapItemData &AData);

    // The style key of the picture for the current state (section "Hardware").
    virtual QString PictureKey() const = 0;
    // The name shown under the picture.
    virtual QString Title() const;

    void PaintFace(QPainter &APainter, const QRect &ARect) override;

    // What the object shows of its last event.
    bool HasEvent() const { return FHasEvent; }
    QString EventText() const { return FEventText; }
    QString EventTime() const { return FEventTime; }

    // The text of an event as the tooltip shows it; the dispatcher's text by default.
    static std::function<QString(const REventDsp &)> &EventStringRule();

protected:
    // Takes the event's type text, colours and time, and its text as tooltip.
    void ShowEvent(const REventDsp &AData);

private:
    bool FHasEvent = false;
    QString FEventText;
    QString FEventTime;
    TColor FFore = 0;
    TColor FBack = 0;
};
