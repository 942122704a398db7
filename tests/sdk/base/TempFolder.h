// A temporary folder for one test, removed with everything in it afterwards.
#ifndef TESTS_SDK_BASE_TEMPFOLDER_H
#define TESTS_SDK_BASE_TEMPFOLDER_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer and not
        // a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "vmbaseXXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::string path(const std::string &name) const { return m_path + "/" + name; }
    const std::string &path() const { return m_path; }

    static std::string read(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        // A file that does not exist reads as an empty string, the same as an empty file.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const std::string &file, const std::string &content)
    {
        // The temporary stream closes at the end of the statement, so the content is in the file
        // when write returns. Earlier content is replaced.
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    std::string m_path;
};

#endif
