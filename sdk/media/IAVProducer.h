// Live frame producers and their consumers: a producer keeps its consumers by id in an ordered
// table under one lock and hands each frame to them in ascending id order; a consumer that
// answers non-zero is dropped from the table (never deleted by the drop).
#ifndef MORVANE_MEDIA_IAVPRODUCER_H
#define MORVANE_MEDIA_IAVPRODUCER_H

#include "base/ZQMutex.h"
#include "domain/records/AVData.h"

#include <map>

class IAVConsumer
{
public:
    IAVConsumer() = default;
    virtual ~IAVConsumer() = default;
    IAVConsumer(const IAVConsumer &) = delete;
    IAVConsumer &operator=(const IAVConsumer &) = delete;

    // A query the producer never calls; the library's consumers answer -1.
    virtual int query() { return -1; }
    // 0 keeps the consumer registered; any other value makes the producer drop it.
    virtual int onAVData(AVData *data) = 0;
    virtual void idle() {}

    int consumerId() const { return m_consumerId; }
    void setConsumerId(int id) { m_consumerId = id; }

private:
    int m_consumerId = 0;
};

class IAVProducer
{
public:
    IAVProducer() = default;
    IAVProducer(const IAVProducer &) = delete;
    IAVProducer &operator=(const IAVProducer &) = delete;

    // Hands one frame to the consumers (see the implementation's rules).
    virtual void deliver(AVData *data) = 0;
    // Deletes every consumer still registered: a consumer owned elsewhere is removed first.
    virtual ~IAVProducer();

    // -4 for null; otherwise registers under the consumer's id unless that id is taken; 0.
    int addConsumer(IAVConsumer *consumer);
    IAVConsumer *findConsumer(int id);
    // The consumer that was registered under the id (not deleted), or null.
    IAVConsumer *removeConsumer(int id);

protected:
    // The walk of deliver: ascending id, null entries erased, a non-zero answer drops the entry.
    void deliverToConsumers(AVData *data);
    void clearConsumers();

    ZQMutex m_producerLock;
    std::map<int, IAVConsumer *> m_consumers;
};

#endif
