#pragma once

#include "text/gbk_code_page_table.h"

#include <vector>

namespace korvanta::tools {

// The program's GBK tables as Qt's ICU converter gives them, in gbk_code_page_table.h's layout.
struct GbkTables {
    std::vector<char16_t> singleByteCharacters;
    std::vector<char16_t> doubleByteCharacters;
    std::vector<GbkCode> codes;
    std::vector<CodePointRange> leftOutCharacters;
};

// Throws std::runtime_error where Qt has no ICU, or ICU's GBK does not fit the layout.
GbkTables readIcuGbkTables();

} // namespace korvanta::tools
