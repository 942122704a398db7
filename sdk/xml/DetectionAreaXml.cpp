#include "xml/DetectionAreaXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include "base/Base64.h"
#include "xml/LayoutDecodingAbilityXml.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One table per mapper: attributes and children in the documented order.

namespace {
namespace DetectionAreaV2Rows {
using R = DetectionAreaV2;
constexpr XmlRow kRows[] = {
    xmlAttr("WidthCellNumber", &R::getWidthCellNumber, &R::setWidthCellNumber).readAs(XmlRead::Optional),
    xmlAttr("HighCellNumber", &R::getHighCellNumber, &R::setHighCellNumber).readAs(XmlRead::Optional),
};
} // namespace DetectionAreaV2Rows
bool writeCellData(const BaseDomain &record, XmlNodeRef node);
bool readCellData(XmlNodeRef node, BaseDomain &record);
constexpr VM_XML_TABLE(kDetectionAreaV2Xml, "DetectionAreaV2Xml", DetectionAreaV2, "DetectionAreaV2",
                       DetectionAreaV2Rows::kRows, nullptr, writeCellData, readCellData);

namespace DetectionAreaRows {
using R = DetectionArea;
constexpr XmlRow kRows[] = {
    xmlAttr("TopX", &R::getTopX, &R::setTopX),
    xmlAttr("TopY", &R::getTopY, &R::setTopY),
    xmlAttr("Width", &R::getWidth, &R::setWidth),
    xmlAttr("High", &R::getHigh, &R::setHigh),
};
} // namespace DetectionAreaRows
constexpr VM_XML_TABLE(kDetectionAreaXml, "DetectionAreaXml", DetectionArea, "DetectionArea",
                       DetectionAreaRows::kRows);

namespace DecodingAbilityRows {
using R = DecodingAbility;
constexpr XmlRow kRows[] = {
    xmlList<LayoutDecodingAbilityXml, R, &R::getLayoutDecodingAbilityList, &R::setLayoutDecodingAbilityList>(
        "LayoutDecodingAbilityList"),
};
} // namespace DecodingAbilityRows
constexpr VM_XML_TABLE(kDecodingAbilityXml, "DecodingAbilityXml", DecodingAbility, "DecodingAbility",
                       DecodingAbilityRows::kRows);

namespace DecoderRequestInfoRows {
using R = DecoderRequestInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("WindowId", &R::getWindowId, &R::setWindowId),
    xmlAttr("DataChannelId", &R::getDataChannelId, &R::setDataChannelId),
};
} // namespace DecoderRequestInfoRows
constexpr VM_XML_TABLE(kDecoderRequestInfoXml, "DecoderRequestInfoXml", DecoderRequestInfo,
                       "DecoderRequestInfo", DecoderRequestInfoRows::kRows);

namespace DataChannelRequesInfoRows {
using R = DataChannelRequesInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("TransferProtocol", &R::getTransferProtocol, &R::setTransferProtocol),
    xmlAttr("ChannelType", &R::getChannelType, &R::setChannelType),
};
} // namespace DataChannelRequesInfoRows
constexpr VM_XML_TABLE(kDataChannelRequesInfoXml, "DataChannelRequesInfoXml", DataChannelRequesInfo,
                       "DataChannelRequesInfo", DataChannelRequesInfoRows::kRows);

namespace CyclePictureParamRows {
using R = CyclePictureParam;
constexpr XmlRow kRows[] = {
    xmlAttr("PictureId", &R::getPictureId, &R::setPictureId),
    xmlAttr("PictureName", &R::getPictureName, &R::setPictureName),
    xmlAttr("SupGroupId", &R::getSupGroupId, &R::setSupGroupId),
};
} // namespace CyclePictureParamRows
constexpr VM_XML_TABLE(kCyclePictureParamXml, "CyclePictureParamXml", CyclePictureParam, "CyclePictureParam",
                       CyclePictureParamRows::kRows);

namespace CycleGroupRows {
using R = CycleGroup;
constexpr XmlRow kRows[] = {
    xmlAttr("GroupId", &R::getGroupId, &R::setGroupId),
    xmlAttr("GroupName", &R::getGroupName, &R::setGroupName),
    xmlAttr("DisplayPictureNum", &R::getDisplayPictureNum, &R::setDisplayPictureNum),
    xmlAttr("CycleInterval", &R::getCycleInterval, &R::setCycleInterval),
};
} // namespace CycleGroupRows
constexpr VM_XML_TABLE(kCycleGroupXml, "CycleGroupXml", CycleGroup, "CycleGroup", CycleGroupRows::kRows);

namespace CycleCameraGroupRelationRows {
using R = CycleCameraGroupRelation;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceId", &R::getDeviceId, &R::setDeviceId),
    xmlAttr("CameraId", &R::getCameraId, &R::setCameraId),
    xmlAttr("SupGroupId", &R::getSupGroupId, &R::setSupGroupId),
    xmlAttr("PictureId", &R::getPictureId, &R::setPictureId),
    xmlAttr("SequenceId", &R::getSequenceId, &R::setSequenceId),
};
} // namespace CycleCameraGroupRelationRows
constexpr VM_XML_TABLE(kCycleCameraGroupRelationXml, "CycleCameraGroupRelationXml", CycleCameraGroupRelation,
                       "CycleCameraGroupRelation", CycleCameraGroupRelationRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(DetectionAreaV2Xml, kDetectionAreaV2Xml)
VM_TABLE_MAPPER_DEFINE(DetectionAreaXml, kDetectionAreaXml)
VM_TABLE_MAPPER_DEFINE(DecodingAbilityXml, kDecodingAbilityXml)
VM_TABLE_MAPPER_DEFINE(DecoderRequestInfoXml, kDecoderRequestInfoXml)
VM_TABLE_MAPPER_DEFINE(DataChannelRequesInfoXml, kDataChannelRequesInfoXml)
VM_TABLE_MAPPER_DEFINE(CyclePictureParamXml, kCyclePictureParamXml)
VM_TABLE_MAPPER_DEFINE(CycleGroupXml, kCycleGroupXml)
VM_TABLE_MAPPER_DEFINE(CycleCameraGroupRelationXml, kCycleCameraGroupRelationXml)

namespace {
// "DataLength", then the cell data as Base64 text "Data" when the record holds any.
bool writeCellData(const BaseDomain &record, XmlNodeRef node)
{
    const auto &area = static_cast<const DetectionAreaV2 &>(record);
    const int length = area.getDataLength();
    node->setProperty("DataLength", length);
    if (!area.getData())
        return true;
    std::string text(static_cast<std::size_t>(length) / 3 * 4 + 5, '\0');
    int size = static_cast<int>(text.size());
    if (length <= 0 || base64EncodeChecked(area.getData(), length, text.data(), size) != 0)
        size = 0;
    text.resize(static_cast<std::size_t>(size));
    node->setProperty("Data", text);
    return true;
}

// The Base64 characters of a "Data" text (pads included, line breaks skipped), or -1 when it
// holds any other character. A table, not the locale's character classes: the text is a
// detection area's whole cell bitmap.
int64_t base64Characters(const std::string &text)
{
    static const auto kinds = [] {
        std::array<signed char, 256> k{}; // 0 other, 1 counted, -1 skipped
        for (const char *c = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="; *c; ++c)
            k[static_cast<unsigned char>(*c)] = 1;
        k['\r'] = k['\n'] = -1;
        return k;
    }();
    int64_t count = 0;
    for (const char c : text) {
        const signed char kind = kinds[static_cast<unsigned char>(c)];
        if (kind == 0)
            return -1;
        count += kind > 0;
    }
    return count;
}

// "Data" decoded under the "DataLength" bound. A text estimated at more than "DataLength" +
// 1024 bytes, a negative "DataLength" or undecodable text fails the item; the buffer is sized
// from the text itself, never from the device's "DataLength".
bool readCellData(XmlNodeRef node, BaseDomain &record)
{
    auto &area = static_cast<DetectionAreaV2 &>(record);
    int dataLength = 0;
    node->getProperty("DataLength", dataLength);
    std::string text;
    node->getProperty("Data", text);
    if (text.empty())
        return true;
    if (dataLength == 0) {
        area.setData(reinterpret_cast<const uint8_t *>(text.data()), 0);
        return true;
    }
    const int64_t characters = base64Characters(text);
    if (dataLength < 0 || characters < 0)
        return false;
    const int64_t estimate = (6 * characters + 7) / 8;
    if (estimate > int64_t{dataLength} + 1024)
        return false;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(estimate) + 1, 0);
    int size = static_cast<int>(bytes.size());
    if (base64DecodeChecked(text.data(), static_cast<int>(text.size()), bytes.data(), size) != 0)
        return false;
    area.setData(bytes.data(), characters == 0 ? 0 : size);
    return true;
}
} // namespace
