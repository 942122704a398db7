#pragma once

// Mappers of user-defined parameters, a source's user account, the UPnP switch, the upload and
// update servers, the PTZ trace and tour abilities and a channel's tone-arm setting. All read
// silently.

#include "domain/TableMapperClass.h"

class ToneArmParam;
class TourAbilityParam;
class TraceAbilityParam;
class UpdateParam;
class UploadPolicy;
class UpnpServiceParam;
class User;
class UserDefineParam;
class UserDefineParamItem;

class UserDefineParamItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserDefineParamItem)
};

class UserDefineParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UserDefineParam)
};

class UserXml : public IDomainXml
{
    VM_TABLE_MAPPER(User)
};

class UpnpServiceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UpnpServiceParam)
};

class UploadPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(UploadPolicy)
};

class UpdateParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(UpdateParam)
};

class TraceAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TraceAbilityParam)
};

class TourAbilityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TourAbilityParam)
};

class ToneArmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ToneArmParam)
};
