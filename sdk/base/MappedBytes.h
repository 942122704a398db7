// Zeroed bytes mapped for one owner straight from the kernel and unmapped when it
// goes. For the big buffers of objects that threads of their own make and free
// (a data connection's receive buffer, a decoder's byte ring): kept in the
// allocator's per-thread arenas, such buffers stayed resident after their owners
// were gone and grew with every round of players opened and closed.
#ifndef MORVANE_BASE_MAPPEDBYTES_H
#define MORVANE_BASE_MAPPEDBYTES_H

#include <cstddef>
#include <cstdint>

class MappedBytes
{
public:
    // Without memory (the mapping failed) data() is null and size() 0.
    explicit MappedBytes(size_t size = 0);
    ~MappedBytes();
    MappedBytes(MappedBytes &&other) noexcept;
    MappedBytes &operator=(MappedBytes &&other) noexcept;
    MappedBytes(const MappedBytes &) = delete;
    MappedBytes &operator=(const MappedBytes &) = delete;

    uint8_t *data() const { return m_data; }
    size_t size() const { return m_data ? m_size : 0; }
    // Zero again; the pages go back to the kernel until they are written.
    void zero();

    // A mapping of size bytes, or null; and its release.
    static uint8_t *map(size_t size);
    static void unmap(uint8_t *data, size_t size);

private:
    uint8_t *m_data;
    size_t m_size;
};

#endif
