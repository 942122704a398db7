// Copy and list code of the records of UserPrivilegeRecords.h, generated once here.
#include "domain/records/UserPrivilegeRecords.h"

VM_RECORD_DEFINE(PrivilegeUser)
VM_RECORD_DEFINE(PrivilegeGroup)
