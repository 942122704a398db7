#pragma once

// The face detection settings: a strict writer and a reader that takes most attributes as
// required (five as optional, 0 when missing), in its own order, with the schedule child
// required and the detection region kept when missing or without points. No base part.

#include "domain/TableMapperClass.h"

class FaceDetectParam;

class FaceDetectParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(FaceDetectParam)
};
