// Copy and list code of the records of IdentityLayoutRecords.h, generated once here.
#include "domain/records/IdentityLayoutRecords.h"

VM_RECORD_DEFINE(LiveVideoLayout)
