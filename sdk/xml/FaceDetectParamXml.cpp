#include "xml/FaceDetectParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicySourcePushRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include "xml/AnalysisRegionXml.h"
#include "xml/RecorderXmlSupport.h"
#include "xml/ScheduleTimeXml.h"

#include <cstdio>

// The rows give the writing order (every write checked); the reader is the hand step below.

namespace {
using Face = FaceDetectParam;
using Node = SafePointer<DomainXmlNode>;
constexpr XmlRead Hand = XmlRead::NotRead;

constexpr XmlRow kFaceRows[] = {
    xmlAttr("Offset", &Face::getOffset, &Face::setOffset).readAs(Hand),
    xmlAttr("YawDegree", &Face::getYawDegree, &Face::setYawDegree).readAs(Hand),
    xmlAttr("TiltDegree", &Face::getTiltDegree, &Face::setTiltDegree).readAs(Hand),
    xmlAttr("SnapPictureMode", &Face::getSnapPictureMode, &Face::setSnapPictureMode).readAs(Hand),
    xmlAttr("SnapPictureNum", &Face::getSnapPictureNum, &Face::setSnapPictureNum).readAs(Hand),
    xmlAttr("ConsumePictrueMode", &Face::getConsumePictrueMode, &Face::setConsumePictrueMode).readAs(Hand),
    xmlAttr("Scales", &Face::getScales, &Face::setScales).readAs(Hand),
    xmlAttr("Enable", &Face::getEnable, &Face::setEnable).readAs(Hand),
    xmlAttr("ShowObjectEnable", &Face::getShowObjectEnable, &Face::setShowObjectEnable).readAs(Hand),
    xmlAttr("FaceEnable", &Face::getFaceEnable, &Face::setFaceEnable).readAs(Hand),
    xmlAttr("UpBodyEnable", &Face::getUpBodyEnable, &Face::setUpBodyEnable).readAs(Hand),
    xmlAttr("FullBodyEnable", &Face::getFullBodyEnable, &Face::setFullBodyEnable).readAs(Hand),
    xmlAttr("SoftwareCalculateEnable", &Face::getSoftwareCalculateEnable, &Face::setSoftwareCalculateEnable)
        .readAs(Hand),
    xmlAttr("FtpUploadEnable", &Face::getFtpUploadEnable, &Face::setFtpUploadEnable).readAs(Hand),
    xmlAttr("FtpUploadFullViewEnable", &Face::getFtpUploadFullViewEnable, &Face::setFtpUploadFullViewEnable)
        .readAs(Hand),
    xmlAttr("TrackEnable", &Face::getTrackEnable, &Face::setTrackEnable).readAs(Hand),
    xmlAttr("Sensitivity", &Face::getSensitivity, &Face::setSensitivity).readAs(Hand),
    xmlAttr("MinPixelWidth", &Face::getMinPixelWidth, &Face::setMinPixelWidth).readAs(Hand),
    xmlAttr("PictureQuality", &Face::getPictureQuality, &Face::setPictureQuality).readAs(Hand),
    xmlRecord<ScheduleTimeParamXml, Face, &Face::getScheduleTimeParam, &Face::setScheduleTimeParam>(
        "ScheduleTimeParam")
        .checked()
        .readAs(Hand),
    xmlRecord<PolygonAreaXml, Face, &Face::getRegion, &Face::setRegion>("Region").checked().readAs(Hand),
    xmlAttr("UploadInterval", &Face::getUploadInterval, &Face::setUploadInterval).readAs(Hand),
    xmlAttr("DegreeOffset", &Face::getDegreeOffset, &Face::setDegreeOffset).readAs(Hand),
    xmlAttr("MotionFilterEnable", &Face::getMotionFilterEnable, &Face::setMotionFilterEnable).readAs(Hand),
};

// One value of the reader's order: required (message and failure) or optional (0 when missing).
struct Step
{
    const char *name;
    bool required;
    void (Face::*setInt)(int32_t);
    void (Face::*setBool)(bool);
};
constexpr Step kHead[] = {
    {"Offset", true, &Face::setOffset, nullptr},
    {"YawDegree", false, &Face::setYawDegree, nullptr},
    {"TiltDegree", false, &Face::setTiltDegree, nullptr},
    {"SnapPictureMode", false, &Face::setSnapPictureMode, nullptr},
    {"SnapPictureNum", false, &Face::setSnapPictureNum, nullptr},
    {"ConsumePictrueMode", false, &Face::setConsumePictrueMode, nullptr},
    {"Scales", true, &Face::setScales, nullptr},
    {"Enable", true, nullptr, &Face::setEnable},
    {"FaceEnable", true, nullptr, &Face::setFaceEnable},
    {"UpBodyEnable", true, nullptr, &Face::setUpBodyEnable},
    {"FullBodyEnable", true, nullptr, &Face::setFullBodyEnable},
    {"ShowObjectEnable", true, nullptr, &Face::setShowObjectEnable},
    {"SoftwareCalculateEnable", true, nullptr, &Face::setSoftwareCalculateEnable},
    {"FtpUploadEnable", true, nullptr, &Face::setFtpUploadEnable},
    {"FtpUploadFullViewEnable", true, nullptr, &Face::setFtpUploadFullViewEnable},
    {"TrackEnable", true, nullptr, &Face::setTrackEnable},
    {"Sensitivity", true, &Face::setSensitivity, nullptr},
    {"MinPixelWidth", true, &Face::setMinPixelWidth, nullptr},
    {"PictureQuality", true, &Face::setPictureQuality, nullptr},
};
constexpr Step kTail[] = {
    {"UploadInterval", true, &Face::setUploadInterval, nullptr},
    {"DegreeOffset", true, &Face::setDegreeOffset, nullptr},
    {"MotionFilterEnable", true, nullptr, &Face::setMotionFilterEnable},
};

bool readSteps(const Node &node, Face &r, const Step *steps, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Step &s = steps[i];
        bool present = false;
        int number = 0;
        bool flag = false;
        if (s.setInt)
            present = node->getProperty(s.name, number);
        else
            present = node->getProperty(s.name, flag);
        if (!present && s.required) {
            std::printf("FaceDetectParamXml::parseDomainXmlNode get %s failed \n", s.name);
            return false;
        }
        if (s.setInt)
            (r.*s.setInt)(present ? number : 0);
        else
            (r.*s.setBool)(present && flag);
    }
    return true;
}

bool readFace(Node &node, BaseDomain &record)
{
    Face &r = static_cast<Face &>(record);
    if (!readSteps(node, r, kHead, std::size(kHead)))
        return false;
    Node schedule = xmlChildView(node, "ScheduleTimeParam");
    if (!schedule.get())
        return false;
    ScheduleTimeParam freshSchedule;
    ScheduleTimeParamXml scheduleMapper;
    if (scheduleMapper.parseDomainXmlNode(schedule, freshSchedule))
        r.setScheduleTimeParam(freshSchedule);
    Node region = xmlChildView(node, "Region");
    if (region.get()) {
        PolygonArea freshRegion;
        PolygonAreaXml regionMapper;
        if (regionMapper.parseDomainXmlNode(region, freshRegion))
            r.setRegion(freshRegion);
    }
    return readSteps(node, r, kTail, std::size(kTail));
}
} // namespace

// No base part: the item operations test the node themselves.
constexpr VM_XML_TABLE(kFaceXml, "FaceDetectParamXml", Face, "FaceDetectParam", kFaceRows, nullptr, nullptr,
                       &readFace, true);

VM_TABLE_MAPPER_DEFINE(FaceDetectParamXml, kFaceXml)
