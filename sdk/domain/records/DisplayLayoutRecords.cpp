// Copy and list code of the records of DisplayLayoutRecords.h, generated once here.
#include "domain/records/DisplayLayoutRecords.h"

VM_RECORD_DEFINE(LiveVideoChannel)
VM_RECORD_DEFINE(LayoutWindow)
