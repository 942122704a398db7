// Copy and list code of the records of DisplayLayoutRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DisplayLayoutRecords.h"

VM_RECORD_DEFINE(LiveVideoChannel)
VM_RECORD_DEFINE(LayoutWindow)
VM_RECORD_DEFINE(LayoutModel)
VM_RECORD_DEFINE(LayoutAbility)
VM_RECORD_DEFINE(LayoutVDRectInfo)
VM_RECORD_DEFINE(CanvasProper)
VM_RECORD_DEFINE(WebAbility)
VM_RECORD_DEFINE(MessageMediaPlayerEvent)
