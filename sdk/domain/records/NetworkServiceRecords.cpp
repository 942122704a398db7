// Copy and list code of the records of NetworkServiceRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/NetworkServiceRecords.h"

// The kind defaults, after the id; a copy keeps the source's kind.
FTPParam::FTPParam()
{
    setActionType(7);
    setActionID(1);
}
VM_RECORD_DEFINE_COPY(FTPParam)
SMTPActionParam::SMTPActionParam()
{
    setActionType(2);
}
VM_RECORD_DEFINE_COPY(SMTPActionParam)
