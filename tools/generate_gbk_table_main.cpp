// Writes text/gbk_code_page_table.cpp, the program's GBK tables, from Qt's ICU converter, so
// that a Qt without ICU converts GBK as the Linux build does.
// Usage: korvanta_gbk_table_generator <output file>

#include "tools/gbk_table_source.h"
#include "tools/icu_gbk_tables.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    try {
        const korvanta::tools::GbkTables tables = korvanta::tools::readIcuGbkTables();
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << korvanta::tools::gbkTableSource(tables);
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        std::printf("%zu two-byte characters, %zu codes, %zu ranges left out\n",
                    tables.doubleByteCharacters.size(), tables.codes.size(),
                    tables.leftOutCharacters.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "GBK table generation failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
