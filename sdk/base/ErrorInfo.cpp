#include "base/ErrorInfo.h"

#include "base/ZQMutex.h"

#include <iterator>

namespace {

// general (memory, handles, parameters, threads, queues, encryption, SOAP)
const ErrorEntry kGeneralErrors[] = {
    {-2, "There is no enough memory available for allocating."},
    {-3, "Invalid handle was used."},
    {-4, "Null Pointer was used."},
    {-5, "Invalid function was invoked."},
    {-6, "Invalid or incorrect environment."},
    {-7, "An attempt was made to load a program by an incorrect format."},
    {-8, "Invalid parameter."},
    {-9, "Device or data was not ready."},
    {-10, "Data length was incorrect."},
    {-11, "The thread is running."},
    {-12, "Failed to start the thread."},
    {-13, "Queue was already full."},
    {-14, "Queue was already empty."},
    {-15, "System was already timeout."},
    {-16, "Not find."},
    {-17, "It needn't the SSL encryption"},
    {-18, "It need the SSL encryption"},
    {-19, "the SSL encryption accept timeout"},
    {-20, "the SSL encryption connect timeout"},
    {-652, "General SOAP invoking error."},
};

// command
const ErrorEntry kCommandErrors[] = {
    {-401, "It's an unknown command."},
    {-402, "Error occurred when parsing the head of the command."},
    {-403, "Failed to create command head."},
    {-404, "Error occurred when parsing the payload of the command."},
    {-405, "Failed to create the payload of the command."},
    {-406, "Command version is incorrect."},
};

// network
const ErrorEntry kNetworkErrors[] = {
    {-201, "Network socket was not created."},
    {-202, "Network socket cannot be created"},
    {-203, "Failed to bind appointed IP and port."},
    {-204, "Cannot connect to appointed IP address and port."},
    {-205, "Connecting to server overtime."},
    {-206, "Cannot listen appointed ip address and port."},
    {-207, "Cannot accept client's connecting request;Accepting connection failed."},
    {-208, "Accepting client's connecting request overtime."},
    {-209, "Network was disconnected"},
    {-210, "Sending data failed."},
    {-211, "Sending data overtime."},
    {-212, "Receiving data error."},
    {-213, "Receiving data timeout."},
    {-214, "Obtaining socket address error."},
    {-215, "Failed to obtain network socket option parameter."},
    {-216, "Failed to set network socket option parameter."},
    {-217, "Network protocol was not supported."},
    {-218, "Port was already used."},
    {-230, "Creating data packet failed."},
    {-231, "Error occurred while analyzing data header;Data header error."},
    {-232, "Cannot create data header; Creating data header failed"},
    {-233, "Error occurred while analyzing data packet payload;Data payload error."},
    {-234, "Failed to create data packet "},
    {-235, "Error occurred while analyzing RTP extend field\xA3\xBB"
           "RTP extend header error."},
    {-236, "Compressing data failed for communication."},
    {-237, "Domain name parse failed."},
    {-238, "Socket send again  without clog"},
};

// files, disks, serial and USB ports
const ErrorEntry kFileErrors[] = {
    {-101, "File did not existed."},
    {-102, "File path did not existed."},
    {-103, "Failed to open file(disk)."},
    {-104, "Error occurred while reading disk."},
    {-105, "Error occurred while writing to disk."},
    {-106, "File location is not available."},
    {-107, "Arriving the end of file(disk)."},
    {-108, "Disk space deficiency or disk space is full."},
    {-109, "Disk not existed."},
    {-110, "Disk is not writable."},
    {-112, "Disk is not formatted."},
    {-113, "Disk error,need to reboot device."},
    {-114, "The disk formating."},
    {-150, "Opening COM error."},
    {-151, "Error occurred when reading data from COM."},
    {-152, "Error occurred when writing data to COM."},
    {-153, "Opening USB error."},
    {-154, "Error occurred when reading data from USB."},
    {-155, "Error occurred when writing data to USB."},
};

// database
const ErrorEntry kDatabaseErrors[] = {
    {-301, "Failed to open database."},
    {-302, "Failed to close database."},
    {-303, "Error occurred while executing database transaction."},
    {-304, "Error occurred while executing database transaction rolling back."},
    {-305, "Error occurred while executing database transaction submitting."},
    {-306, "Error occurred while executing database insertion;Database insertion error;"},
    {-307, "Error occurred while executing database deletion;database deletion failed"},
    {-308, "Error occurred while executing database updating;Database update failed"},
    {-309, "Error occurred while executing database selection;Database select failed"},
    {-310, "Selecting condition is incorrect."},
    {-311, "Recordset is empty"},
};

// device, video and audio
const ErrorEntry kDeviceErrors[] = {
    {-501, "It's an unexpected response."},
    {-502, "Error occurred while processing data by remote equipment."},
    {-503, "Device not open."},
    {-504, "Failed to open the device."},
    {-505, "Device is busy now."},
    {-506, "Device was not supported."},
    {-507, "Login name is incorrect."},
    {-508, "Login password is incorrect."},
    {-509, "Failed to dial ADSL."},
    {-510, "Error occurred while opening COM, COM is busy."},
    {-511, "Error occurred while connecting, Connection has been maxed."},
    {-512, "No privilege."},
    {-513, "Device param was not configured."},
    {-514, "Format disk fail with using"},
    {-515, "Login user locked."},
    {-516, "Use the using user when it don't support the Second login position."},
    {-517, "the landing user."},
    {-518, "Device ability shortage."},
    {-519, "validate code."},
    {-550, "Video session was closed."},
    {-551, "Video session thread was closed."},
    {-552, "Failed to initialize Directshow component."},
    {-553, "Failed to operation Directshow component."},
    {-555, "Failed to Device decoder shortage."},
    {-601, "Audio session was closed."},
    {-602, "Audio session thread was closed."},
    {-603, "Failed to initialize DirectShow Audio component."},
    {-604, "Failed to operation DirectShow Audio component."},
    {-605, "Failed to initialize DirectDraw component."},
    {-606, "Failed to initialize Decoder."},
    {-607, "Failed to video decode"},
    {-650, "The video OSD row overload"},
    {-651, "The video OSD character overload"},
    {-652, "The ONVIF ERROR"},
};

// recording and storage
const ErrorEntry kRecordErrors[] = {
    {-701, "The disk has no free space."},
    {-702, "Failed to open record file ."},
    {-703, "Failed to write record ."},
    {-704, "Failed to write index file ."},
    {-705, "Open index file failed."},
    {-706, "Read index file failed."},
    {-707, "Haven record max size."},
    {-708, "Don't set root directory."},
    {-709, "Failed to get earliest record file."},
    {-710, "Failed to replace file ."},
    {-711, "Failed to get record file length."},
    {-712, "Failed to read record file ."},
    {-713, "No directory to write."},
    {-714, "Record full to stop."},
    {-715, "Retriever query empty list."},
    {-716, "Record retriever timeout range."},
    {-717, "Record parse error."},
    {-718, "Record parse empty."},
    {-719, "Record parse no I frame."},
    {-720, "Query record failed."},
    {-721, "Don't open record."},
    {-722, "Unknown disk type."},
    {-723, "Locate begin pos failed."},
    {-724, "Locate end pos failed."},
    {-725, "File seek failed."},
    {-726, "Read end."},
    {-727, "Frame ID error."},
    {-728, "Has no record data."},
    {-729, "Failed to get file length ."},
    {-730, "Has no enough space."},
    {-731, "Failed to query I frame ."},
    {-732, "Frame is nonentity."},
    {-733, "Failed to Get file list ."},
    {-734, "Invalid device information."},
    {-735, "Failed to get device list ."},
    {-736, "Failed to get date list ."},
    {-737, "Record time adjust."},
    {-738, "Record data time switch."},
    {-739, "IO ERROR."},
    {-740, "Record directory update."},
    {-741, "Unknown disk format."},
    {-742, "Open file failed."},
    {-743, "Read Record file failed."},
    {-744, "The record is nonentity."},
    {-745, "Failed to query snapshot file ."},
    {-746, "Failed to create snapshot file ."},
    {-747, "It is invalid record file."},
    {-748, "Record video type has changed."},
    {-749, "Record audio type has changed."},
    {-750, "Image audio type has changed."},
    {-751, "Creating snapshot file is failed."},
    {-752, "File seek failed."},
    {-753, "It is record invalid date."},
};

// Search order.
// clang-format off
const ErrorTable kTables[] = {
    {kGeneralErrors, (int)std::size(kGeneralErrors)},
    {kCommandErrors, (int)std::size(kCommandErrors)},
    {kNetworkErrors, (int)std::size(kNetworkErrors)},
    {kFileErrors, (int)std::size(kFileErrors)},
    {kDatabaseErrors, (int)std::size(kDatabaseErrors)},
    {kDeviceErrors, (int)std::size(kDeviceErrors)},
    {kRecordErrors, (int)std::size(kRecordErrors)},
};
// clang-format on

const char kUnknownError[] = "Unknown Error.";

} // namespace

const ErrorTable *errorTables(int &tableCount)
{
    tableCount = (int)std::size(kTables);
    return kTables;
}

ErrorInfo::ErrorInfo() : lock(new ZQMutex())
{
}

ErrorInfo::~ErrorInfo()
{
    delete lock;
    lock = nullptr;
}

std::string ErrorInfo::getMessage(int code)
{
    ScopedMutexLock guard(lock, __FILE__, __LINE__);
    message.clear();
    for (const ErrorTable &table : kTables) {
        for (int i = 0; i < table.count; ++i) {
            if (table.entries[i].code == code) {
                message = table.entries[i].text;
                return message;
            }
        }
    }
    message = kUnknownError;
    return message;
}

std::string getErrorText(int code)
{
    // Created once, thread-safely, on the first request.
    static ErrorInfo info;
    return info.getMessage(code);
}
