// Sensor reply texts come from the device: the number reader and the "(id,value)" group reader
// must take any bytes. A group's value is written only when the reader says it read one, and
// the number of a text that starts with digits is those digits.
#include "services/SensorReplyText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const int number = sensorTextValue(text);
    if (!text.empty() && text[0] >= '1' && text[0] <= '9' && number <= 0)
        std::abort();
    int value = 0x5a5a5a5a;
    if (!lastSensorGroupValue(text, value) && value != 0x5a5a5a5a)
        std::abort();
    if (text.find('(') == std::string::npos && value != 0x5a5a5a5a)
        std::abort();
    return 0;
}
