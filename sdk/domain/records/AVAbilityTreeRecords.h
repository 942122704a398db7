/*
 * Declares two records, one used inside the other: AVAbility has a UserVideoParam field beside its
 * own ability lists, which is why UserVideoParam is declared first. Both are built from the macros
 * of DomainField.h, and each has a matching VM_RECORD_DEFINE line in the .cpp.
 */
#pragma once

// Audio and video ability tree items: UserVideoParam and AVAbility here, the encoder, audio codec, resolution
// and capture items they nest in AVAbilityTreeItemRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AVAbilityTreeItemRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/IdentityLayoutSharedRecords.h"
#include "domain/records/MotionDetectionSharedRecords.h"
#include "domain/records/SnapshotImageSharedRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualitySharedRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/VideoDisplayRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Video parameters under one CameraId. Groups that occur once, such as the display and OSD
// settings, are plain record fields; captures and streams, which may occur several times, are
// RecordLists.
class UserVideoParam : public DomainRecord<58>
{
    // Where a field has the same name as its type, the type is written with a leading :: so that
    // it means the global class and not the member.
    VM_RECORD(UserVideoParam)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, AudioChannelId)
    VM_FIELD(int32_t, Version)
    VM_VALUE(::VideoSystemParam, VideoSystemParam)
    VM_VALUE(::SnapShotConfig, SnapShotConfig)
    VM_VALUE(::VideoDisplayConfigure, VideoDisplayConfigure)
    VM_VALUE(::BlindAbilityConfigure, BlindAbilityConfigure)
    VM_VALUE(::MotionDetectionAbilityConfigure, MotionDetectionAbilityConfigure)
    VM_VALUE(RecordList<VideoCaptureParam>, VideoCaptureParamList)
    VM_VALUE(RecordList<StreamConfigure>, StreamConfigureList)
    VM_VALUE(RecordList<ROIConfigure>, ROIConfigureList)
    VM_VALUE(RecordList<SVCStreamParam>, SVCStreamParamList)
    VM_VALUE(::OSDUserParam, OSDUserParam)
};

// Joins the ability lists for audio codecs, source resolutions and streams with the parameters
// held in UserVideoParam.
class AVAbility : public DomainRecord<1851>
{
    VM_RECORD(AVAbility)
    VM_FIELD(int32_t, Version)
    VM_FIELD(bool, ResetFlag)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(RecordList<AudioEncodeTypeParam>, AudioEncodeTypeParamList)
    VM_VALUE(RecordList<AudioDecodeTypeParam>, AudioDecodeTypeParamList)
    VM_VALUE(::VideoOutAbility, VideoOutAbility)
    VM_VALUE(RecordList<SourceResolutionAbility>, SourceResolutionAbilityList)
    VM_VALUE(RecordList<StreamEncodeAbility>, StreamEncodeAbilityList)
    VM_VALUE(::ROIAbility, ROIAbility)
    VM_VALUE(RecordList<SVCStreamAbility>, SVCStreamAbilityList)
    VM_VALUE(::UserVideoParam, UserVideoParam)
};
