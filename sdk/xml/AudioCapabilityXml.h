#pragma once

// Mappers of the audio items of the hardware capability tree, the Wi-Fi signal quality levels and
// the audio processing switches. Nested only; all read silently but the logged double audio flag.

#include "domain/TableMapperClass.h"

class AudioInTypeAbility;
class AudioInterphoneConfigure;
class AudioOutTypeAbility;
class AudioProcessParam;
class SignalQuality;

class AudioInterphoneConfigureXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioInterphoneConfigure)
};

class AudioInTypeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioInTypeAbility)
};

class AudioOutTypeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioOutTypeAbility)
};

class SignalQualityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SignalQuality)
};

class AudioProcessParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioProcessParam)
};
