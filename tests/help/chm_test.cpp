// Reads the directory of a compiled HTML Help file (ITSF container) and checks that every
// page of the help's source folder was compiled into it, in a Japanese help file.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e.h"

namespace {

using Bytes = std::vector<unsigned char>;

uint64_t ReadLE(const Bytes& data, size_t at, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | data.at(at + i);
    return value;
}

// The directory's variable-length numbers: 7 bits a byte, high bit set on all but the last.
uint64_t ReadEncInt(const Bytes& data, size_t& at)
{
    uint64_t value = 0;
    unsigned char byte;
    do {
        byte = data.at(at++);
        value = (value << 7) | (byte & 0x7F);
    } while (byte & 0x80);
    return value;
}

struct Chm {
    std::string error;      // empty when the file is a readable compiled help file
    uint32_t language = 0;  // LCID of the file header
    std::set<std::string> names;  // every path in the directory ("/index.htm", ...)
};

Chm ReadChm(const std::wstring& path)
{
    Chm chm;
    std::ifstream file(path.c_str(), std::ios::binary);
    Bytes data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (data.size() < 0x58 || std::string(data.begin(), data.begin() + 4) != "ITSF") {
        chm.error = "no ITSF header";
        return chm;
    }
    try {
        chm.language = static_cast<uint32_t>(ReadLE(data, 0x14, 4));
        const size_t dir = static_cast<size_t>(ReadLE(data, 0x48, 8));
        if (std::string(data.begin() + dir, data.begin() + dir + 4) != "ITSP") {
            chm.error = "no ITSP directory header";
            return chm;
        }
        const size_t headerLength = static_cast<size_t>(ReadLE(data, dir + 0x08, 4));
        const size_t chunkSize = static_cast<size_t>(ReadLE(data, dir + 0x10, 4));
        const size_t chunks = static_cast<size_t>(ReadLE(data, dir + 0x2C, 4));
        for (size_t c = 0; c < chunks; ++c) {
            const size_t chunk = dir + headerLength + c * chunkSize;
            // Listing chunks hold the entries; index chunks only speed up look-ups.
            if (std::string(data.begin() + chunk, data.begin() + chunk + 4) != "PMGL")
                continue;
            const size_t end = chunk + chunkSize - static_cast<size_t>(ReadLE(data, chunk + 4, 4));
            size_t at = chunk + 0x14;
            while (at < end) {
                const size_t length = static_cast<size_t>(ReadEncInt(data, at));
                chm.names.insert(std::string(data.begin() + at, data.begin() + at + length));
                at += length;
                ReadEncInt(data, at);  // section
                ReadEncInt(data, at);  // offset
                ReadEncInt(data, at);  // length
            }
        }
    } catch (const std::out_of_range&) {
        chm.error = "directory runs past the end of the file";
    }
    return chm;
}

// The file names of the pages in a help's source folder.
std::vector<std::string> SourcePages(const std::string& hostFolder)
{
    std::vector<std::string> pages;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((e2e::FromHostPath(hostFolder) + L"\\*.htm").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return pages;
    do
        pages.push_back(e2e::Narrow(found.cFileName));
    while (FindNextFileW(find, &found));
    FindClose(find);
    return pages;
}

void ExpectHelpFile(const std::string& chmPath, const std::string& sourceFolder,
                    const std::string& contents)
{
    const Chm chm = ReadChm(e2e::FromHostPath(chmPath));
    ASSERT_EQ(chm.error, "") << chmPath;
    EXPECT_EQ(chm.language, 0x411u) << "not a Japanese help file: " << chmPath;
    EXPECT_TRUE(chm.names.count("/" + contents)) << contents << " missing from " << chmPath;
    const std::vector<std::string> pages = SourcePages(sourceFolder);
    ASSERT_FALSE(pages.empty()) << "no pages in " << sourceFolder;
    for (const std::string& page : pages)
        EXPECT_TRUE(chm.names.count("/" + page)) << page << " missing from " << chmPath;
}

TEST(HelpFiles, JoyConfigHelpHoldsEveryPage)
{
    ExpectHelpFile(JOYCONFIG_CHM, JOYCONFIG_HELP_SOURCES, "VdkJoyConfig.hhc");
}

TEST(HelpFiles, ConfigHelpHoldsEveryPage)
{
    ExpectHelpFile(CONFIG_CHM, CONFIG_HELP_SOURCES, "VeldrakeConfig.hhc");
}

}  // namespace
