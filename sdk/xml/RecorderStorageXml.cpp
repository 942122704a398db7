#include "xml/RecorderStorageXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
constexpr XmlRead L = XmlRead::Logged;

using Update = UpdateSoftware;
constexpr XmlRow kUpdateRows[] = {
    xmlAttr("FilePath", &Update::getFilePath, &Update::setFilePath).readAs(L),
    xmlAttr("Percent", &Update::getPercent, &Update::setPercent).readAs(L),
    xmlAttr("Status", &Update::getStatus, &Update::setStatus).readAs(L),
    xmlAttr("Flag", &Update::getFlag, &Update::setFlag).readAs(L),
};
constexpr VM_XML_TABLE(kUpdateXml, "UpdateSoftwareXml", Update, "UpdateSoftware", kUpdateRows, nullptr, nullptr,
                       nullptr, false, 3, ".\\UpdateSoftwareXml");

using File = FileAttribute;
constexpr XmlRow kFileRows[] = {
    xmlAttr("FileName", &File::getFileName, &File::setFileName).readAs(L),
    xmlAttr("FileType", &File::getFileType, &File::setFileType).readAs(L),
    xmlAttr("FileSize", &File::getFileSize, &File::setFileSize).readAs(L),
};
constexpr VM_XML_TABLE(kFileXml, "FileAttributeXml", File, "FileAttribute", kFileRows);

constexpr XmlRow kBackupNameRows[] = {
    xmlAttr("Name", &BackupDeviceName::getName, &BackupDeviceName::setName),
};
constexpr VM_XML_TABLE(kBackupNameXml, "BackupDeviceNameXml", BackupDeviceName, "BackupDeviceName",
                       kBackupNameRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(UpdateSoftwareXml, kUpdateXml)
VM_TABLE_MAPPER_DEFINE(FileAttributeXml, kFileXml)
VM_TABLE_MAPPER_DEFINE(BackupDeviceNameXml, kBackupNameXml)
