// The consumer table of a live frame producer.
#include "media/IAVProducer.h"

IAVProducer::~IAVProducer()
{
    ScopedMutexLock lock(&m_producerLock, __FILE__, __LINE__);
    clearConsumers();
}

void IAVProducer::clearConsumers()
{
    for (auto &entry : m_consumers)
        delete entry.second;
    m_consumers.clear();
}

int IAVProducer::addConsumer(IAVConsumer *consumer)
{
    if (!consumer)
        return -4;
    ScopedMutexLock lock(&m_producerLock, __FILE__, __LINE__);
    m_consumers.emplace(consumer->consumerId(), consumer);
    return 0;
}

IAVConsumer *IAVProducer::findConsumer(int id)
{
    ScopedMutexLock lock(&m_producerLock, __FILE__, __LINE__);
    auto it = m_consumers.find(id);
    return it == m_consumers.end() ? nullptr : it->second;
}

IAVConsumer *IAVProducer::removeConsumer(int id)
{
    ScopedMutexLock lock(&m_producerLock, __FILE__, __LINE__);
    auto it = m_consumers.find(id);
    if (it == m_consumers.end())
        return nullptr;
    IAVConsumer *consumer = it->second;
    m_consumers.erase(it);
    return consumer;
}

void IAVProducer::deliverToConsumers(AVData *data)
{
    ScopedMutexLock lock(&m_producerLock, __FILE__, __LINE__);
    for (auto it = m_consumers.begin(); it != m_consumers.end();) {
        auto current = it++;
        if (!current->second || current->second->onAVData(data) != 0)
            m_consumers.erase(current);
    }
}
