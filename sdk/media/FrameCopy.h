#pragma once
// Copies of frame records that own their payload: the demultiplexer's records point into its
// reused buffer, so every frame kept past the next parse gets its own payload bytes.

#include "domain/records/AVData.h"

#include <memory>

// Every field of from except the payload (Data, DataLength, BufferSize) and the private data.
void copyFrameFields(const AVData &from, AVData &to);
// A heap copy with its own payload copy (none for an empty payload).
std::unique_ptr<AVData> ownedFrameCopy(const AVData &from);
