// The analysis data block of private-stream frames (media type 4, codec 204):
// its parser and result records. The block: 0xFE, version (1 or 2), a big-endian
// 16-bit length L, L bytes of a measurement section then a region section, an
// 8-bit checksum of bytes 1 to 3 + L, and 0xFF. The player reads measurement
// items as targets (id, type, centre, box in percent) and region items as rules
// (id, attribute byte, kind byte, points, target ids).
#ifndef MORVANE_MEDIA_ANALYSISDATA_H
#define MORVANE_MEDIA_ANALYSISDATA_H

#include "domain/DomainField.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One measurement item: a target.
class AnalysisAreaItem
{
    VM_FIELD(uint32_t, Id)
    VM_FIELD(uint8_t, Kind)
    VM_FIELD(float, FirstValue)
    VM_FIELD(float, SecondValue)
    VM_VALUE(ZQPoint, Point)
    VM_VALUE(DetectionArea, Rect)
    VM_VALUE(std::vector<ZQPoint>, Outline)
};

// One region item: a rule.
class AnalysisRegionItem
{
    VM_FIELD(uint32_t, Id)
    VM_FIELD(uint8_t, ControlA) // attribute: 0xFF clears everything
    VM_FIELD(uint8_t, ControlB) // kind: 1 rule with targets, 2 rule ended
    VM_VALUE(PolygonArea, Polygon)
    VM_VALUE(std::vector<int32_t>, Values) // the rule's target ids
};

class AnalysisDataResult
{
    VM_VALUE(std::vector<AnalysisAreaItem>, Areas)
    VM_VALUE(std::vector<AnalysisRegionItem>, Regions)

    void clear()
    {
        m_Areas.clear();
        m_Regions.clear();
    }
};

// True when the block checks; its items are then appended to the result's two
// lists. False leaves the result unchanged.
bool parseAnalysisData(const uint8_t *block, size_t length, AnalysisDataResult *result);

#endif
