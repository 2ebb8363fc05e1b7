// The resources Windows shows of the program in Explorer, the Start menu and Settings: its version
// in Simplified Chinese and English and its icon, read from korvanta.exe as Windows reads them.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::wstring widened(const char* ascii) {
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

const std::wstring programPath = widened(KORVANTA_PROGRAM);

std::vector<char> versionInfo() {
    const DWORD size = GetFileVersionInfoSizeW(programPath.c_str(), nullptr);
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoW(programPath.c_str(), 0, size, info.data())) {
        info.clear();
    }
    return info;
}

std::wstring versionString(std::vector<char>& info, const std::wstring& block,
                           const std::wstring& key) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + key;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) {
        return L"(none)";
    }
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

struct VersionText {
    const wchar_t* block;
    const wchar_t* key;
    std::wstring expected;
};

TEST(ProgramResources, VersionNamesTheProgramInChineseAndInEnglish) {
    std::vector<char> info = versionInfo();
    ASSERT_FALSE(info.empty());
    const std::wstring version = widened(KORVANTA_VERSION);
    const VersionText texts[] = {
        {L"080404b0", L"ProductName", L"Korvanta"},
        {L"080404b0", L"FileDescription", L"漆包线计算与电路大全"},
        {L"080404b0", L"CompanyName", L"the Korvanta authors"},
        {L"080404b0", L"FileVersion", version},
        {L"080404b0", L"ProductVersion", version},
        {L"080404b0", L"OriginalFilename", L"korvanta.exe"},
        {L"040904b0", L"ProductName", L"Korvanta"},
        {L"040904b0", L"FileDescription", L"Enamelled wire calculator and circuit collection"},
        {L"040904b0", L"CompanyName", L"the Korvanta authors"},
        {L"040904b0", L"FileVersion", version},
        {L"040904b0", L"ProductVersion", version},
        {L"040904b0", L"OriginalFilename", L"korvanta.exe"},
    };
    for (const VersionText& text : texts) {
        EXPECT_EQ(versionString(info, text.block, text.key), text.expected)
            << "block " << std::wstring(text.block) << ", " << std::wstring(text.key);
    }
}

TEST(ProgramResources, VersionListsBothLanguagesAndTheNumbersOfTheRelease) {
    std::vector<char> info = versionInfo();
    ASSERT_FALSE(info.empty());
    struct Translation {
        std::uint16_t language;
        std::uint16_t codePage;
    };
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length));
    const auto* translations = static_cast<const Translation*>(value);
    ASSERT_EQ(length, 2 * sizeof(Translation));
    EXPECT_EQ(translations[0].language, 0x0804); // Simplified Chinese, the first Explorer finds
    EXPECT_EQ(translations[1].language, 0x0409);
    EXPECT_EQ(translations[0].codePage, 1200);
    EXPECT_EQ(translations[1].codePage, 1200);

    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    const DWORD majorMinor = (KORVANTA_VERSION_MAJOR << 16) | KORVANTA_VERSION_MINOR;
    EXPECT_EQ(fixed->dwFileVersionMS, majorMinor);
    EXPECT_EQ(fixed->dwProductVersionMS, majorMinor);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// An .ico file's directory entry, and the entry of an icon group in a program's resources, which
// names the image by its resource number instead of its place in the file.
#pragma pack(push, 2)
struct IcoEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitsPerPixel;
    DWORD bytes, offset;
};
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitsPerPixel;
    DWORD bytes;
    WORD resourceNumber;
};
#pragma pack(pop)

std::vector<unsigned char> iconFile() {
    std::ifstream file(KORVANTA_ICON_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> resource(HMODULE module, const wchar_t* name, const wchar_t* type) {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) {
        return {};
    }
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    return {bytes, bytes + SizeofResource(module, found)};
}

TEST(ProgramResources, IconIsTheProgramIconWithEverySize) {
    const std::vector<unsigned char> ico = iconFile();
    ASSERT_GE(ico.size(), 6u);
    const WORD count = WORD(ico[4] | ico[5] << 8);
    ASSERT_GE(ico.size(), 6 + count * sizeof(IcoEntry));
    HMODULE program = LoadLibraryExW(programPath.c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);

    // Explorer shows the group with the lowest number.
    const std::vector<unsigned char> group = resource(program, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_EQ(group.size(), 6 + count * sizeof(GroupEntry));
    EXPECT_EQ(group[4] | group[5] << 8, count);
    for (WORD i = 0; i < count; ++i) {
        IcoEntry inFile;
        GroupEntry inProgram;
        std::memcpy(&inFile, ico.data() + 6 + i * sizeof(IcoEntry), sizeof inFile);
        std::memcpy(&inProgram, group.data() + 6 + i * sizeof(GroupEntry), sizeof inProgram);
        EXPECT_EQ(inProgram.width, inFile.width) << "image " << i;
        EXPECT_EQ(inProgram.height, inFile.height) << "image " << i;
        EXPECT_EQ(inProgram.bitsPerPixel, inFile.bitsPerPixel) << "image " << i;
        ASSERT_EQ(inProgram.bytes, inFile.bytes) << "image " << i;
        ASSERT_LE(std::size_t(inFile.offset) + inFile.bytes, ico.size());
        const std::vector<unsigned char> image =
            resource(program, MAKEINTRESOURCEW(inProgram.resourceNumber), RT_ICON);
        const std::vector<unsigned char> expected(ico.begin() + inFile.offset,
                                                  ico.begin() + inFile.offset + inFile.bytes);
        EXPECT_TRUE(image == expected) << "image " << i;
    }
    FreeLibrary(program);
}

} // namespace
