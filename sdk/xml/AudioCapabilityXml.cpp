#include "xml/AudioCapabilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/HardwareCapabilityRecords.h"

#include "xml/AudioInfoXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kAudioInterphoneConfigureRows[] = {
    xmlAttr("SupportFlag", &AudioInterphoneConfigure::getSupportFlag,
            &AudioInterphoneConfigure::setSupportFlag),
    xmlAttr("ChannelId", &AudioInterphoneConfigure::getChannelId, &AudioInterphoneConfigure::setChannelId),
    xmlAttr("DoubleAudioFlag", &AudioInterphoneConfigure::getDoubleAudioFlag,
            &AudioInterphoneConfigure::setDoubleAudioFlag)
        .readAs(XmlRead::Logged)
        .withMessage("bDoubleAudioFlag"),
};
constexpr VM_XML_TABLE(kAudioInterphoneConfigureXml, "AudioInterphoneConfigureXml", AudioInterphoneConfigure,
                       "AudioInterphoneConfigure", kAudioInterphoneConfigureRows);

constexpr XmlRow kAudioInTypeAbilityRows[] = {
    xmlAttr("SupportFlag", &AudioInTypeAbility::getSupportFlag, &AudioInTypeAbility::setSupportFlag),
    xmlList<AudioInTypeXml, AudioInTypeAbility, &AudioInTypeAbility::getAudioInTypeList,
            &AudioInTypeAbility::setAudioInTypeList>("AudioInTypeList"),
};
constexpr VM_XML_TABLE(kAudioInTypeAbilityXml, "AudioInTypeAbilityXml", AudioInTypeAbility,
                       "AudioInTypeAbility", kAudioInTypeAbilityRows);

constexpr XmlRow kAudioOutTypeAbilityRows[] = {
    xmlAttr("SupportFlag", &AudioOutTypeAbility::getSupportFlag, &AudioOutTypeAbility::setSupportFlag),
    xmlList<AudioOutTypeXml, AudioOutTypeAbility, &AudioOutTypeAbility::getAudioOutTypeList,
            &AudioOutTypeAbility::setAudioOutTypeList>("AudioOutTypeList"),
};
constexpr VM_XML_TABLE(kAudioOutTypeAbilityXml, "AudioOutTypeAbilityXml", AudioOutTypeAbility,
                       "AudioOutTypeAbility", kAudioOutTypeAbilityRows);

constexpr XmlRow kSignalQualityRows[] = {
    xmlAttr("Id", &SignalQuality::getId, &SignalQuality::setId),
    xmlAttr("Minlevel", &SignalQuality::getMinlevel, &SignalQuality::setMinlevel),
    xmlAttr("Maxlevel", &SignalQuality::getMaxlevel, &SignalQuality::setMaxlevel),
};
constexpr VM_XML_TABLE(kSignalQualityXml, "SignalQualityXml", SignalQuality, "SignalQuality",
                       kSignalQualityRows);

constexpr XmlRow kAudioProcessParamRows[] = {
    xmlAttr("ProcessType", &AudioProcessParam::getProcessType, &AudioProcessParam::setProcessType),
    xmlAttr("Enable", &AudioProcessParam::getEnable, &AudioProcessParam::setEnable),
};
constexpr VM_XML_TABLE(kAudioProcessParamXml, "AudioProcessParamXml", AudioProcessParam, "AudioProcessParam",
                       kAudioProcessParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(AudioInterphoneConfigureXml, kAudioInterphoneConfigureXml)
VM_TABLE_MAPPER_DEFINE(AudioInTypeAbilityXml, kAudioInTypeAbilityXml)
VM_TABLE_MAPPER_DEFINE(AudioOutTypeAbilityXml, kAudioOutTypeAbilityXml)
VM_TABLE_MAPPER_DEFINE(SignalQualityXml, kSignalQualityXml)
VM_TABLE_MAPPER_DEFINE(AudioProcessParamXml, kAudioProcessParamXml)
