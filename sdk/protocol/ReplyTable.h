#pragma once
// The request-to-reply table: for each request command id the command id its reply carries.

#include <cstddef>
#include <cstdint>

struct ReplyTableRow
{
    int32_t requestCommandId;
    int32_t replyCommandId;
};

// The rows in stored order (a request id may have several rows, all naming one reply).
const ReplyTableRow *replyTableRows(size_t &count);

// The reply command id of the first row of requestCommandId; false when the request id has
// no row (such a request cannot be exchanged).
bool findReplyCommandId(int32_t requestCommandId, int32_t &replyCommandId);
