// Writes the seeds of MessageDispatchFuzz (messages the library's own parser builds) and its dictionary.
// Usage: seeds_MessageDispatch <corpus folder> <dictionary file>

#include "../../SeedFiles.h"
#include "PushSamples.h"

int main(int argc, char **argv)
{
    return fuzzseeds::writeSeeds(argc, argv, fuzzseeds::pushMessages(), "MessageDispatch");
}
