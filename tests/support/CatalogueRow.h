#pragma once
// One row of the record and mapper catalogue: the mapper, the record, a sample with every field
// set and what its mapper prints, and how a read without each attribute behaves. The rows live
// in CatalogueRows.cpp (the first group) and <Group>CatalogueRows.cpp; the catalogue suite
// (tests/sdk/xml/CatalogueSuite.h) and the simulator round trip read them.

#include "domain/BaseDomain.h"

#include <memory>

namespace catalogue_suite {
using Record = std::unique_ptr<BaseDomain>;

struct CatalogueRow
{
    const char *mapper;  // mapper class
    int typeId;          // record type id
    const char *element; // element name of one record
    const char *item;    // element name of a list item
    // A record with every field set; `variant` makes list items tell apart.
    Record (*sample)(int variant);
    const char *printed; // sample(0) written under `element`
    const char *logged;  // attributes whose absence prints the logged line (blank separated)
    const char *strict;  // attributes whose absence fails the read
    const char *kept = ""; // attributes whose absence leaves the field as it was
    // Logged attributes that print another name, "Attr=text|Attr=text", and the values absent
    // attributes read as when not 0, "Attr=value|...".
    const char *messages = "";
    const char *presets = "";
    // What a read without the attribute prints when it is not its style's line (a required
    // attribute that fails silently, lines a mapper prints itself), "Attr=text|...": "Attr="
    // for nothing.
    const char *lines = "";
    // Words of the lines a mapper prints on every read and write (traces), dropped from the
    // output before it is compared; the mapper's own case table checks them.
    const char *traced = "";
};
} // namespace catalogue_suite

// A sample's function; the record is held as a BaseDomain from the start, so that a row costs no
// smart pointer or helper instantiated for its class.
#define VM_SAMPLE(R, body)                                                                                   \
    [](int v) -> Record {                                                                                    \
        Record record(new R());                                                                              \
        R &r = static_cast<R &>(*record);                                                                    \
        (void)v;                                                                                             \
        (void)r;                                                                                             \
        body;                                                                                                \
        return record;                                                                                       \
    }

// A TimeStruct child with only its year, month and day set, and a new PTZOperationInfo child,
// each under `tabs` of indent.
#define VM_DATE_TEXT(tabs, name, day)                                                                        \
    tabs "<" name " TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"2024\" Month=\"1\" Day=\"" day "\" "      \
         "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
#define VM_NEW_OPERATION_TEXT(tabs)                                                                          \
    tabs "<PTZOperationInfo CommonID=\"0\" PanSpeed=\"0\" TiltSpeed=\"0\" ZoomSpeedValue=\"0\" "             \
         "FocusSpeedValue=\"0\" DirectionValue=\"0\" StopTime=\"0\" Type=\"0\" PTZVersion=\"\" "             \
         "MCUTemperature=\"0.000000\" VerticalMaxPosition=\"0\">\n" tabs                                     \
         "\t<PTZPointParamV2 PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" "             \
         "DayFocusValue=\"0\" NightFocusValue=\"0\" PTZID=\"0\" />\n" tabs "\t<AlarmIOStateList>\n" tabs     \
         "\t\t<AlarmIOState AlarmIOState=\"0\" />\n" tabs "\t\t<AlarmIOState AlarmIOState=\"0\" />\n" tabs   \
         "\t\t<AlarmIOState AlarmIOState=\"0\" />\n" tabs "\t</AlarmIOStateList>\n" tabs                     \
         "</PTZOperationInfo>\n"
