// Copy and list code of the records of TimeSystemRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/TimeSystemRecords.h"

VM_RECORD_DEFINE(NTPParam)
VM_RECORD_DEFINE(VideoSystemParam)
VM_RECORD_DEFINE(LanguageId)
VM_RECORD_DEFINE(SystemServiceInfo)
VM_RECORD_DEFINE(SystemRebootType)
VM_RECORD_DEFINE(NVRTimeRebootParam)
// Copy and assignment pass Percent and Flag through their setters' rules.
UpdateSoftware::UpdateSoftware() = default;
UpdateSoftware::UpdateSoftware(const UpdateSoftware &other) : DomainRecord<5152>(other)
{
    *this = other;
}
UpdateSoftware &UpdateSoftware::operator=(const UpdateSoftware &other)
{
    if (this == &other)
        return *this;
    DomainRecord<5152>::operator=(other);
    setFilePath(other.getFilePath());
    setPercent(other.m_Percent);
    m_Status = other.m_Status;
    setFlag(other.m_Flag);
    return *this;
}
UpdateSoftware::~UpdateSoftware() = default;
const DomainRecordOps &UpdateSoftware::ops()
{
    return domainRecordOpsOf<UpdateSoftware>();
}
VM_RECORD_DEFINE(TimeOut)
