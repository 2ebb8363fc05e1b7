#pragma once

#include "tools/icu_gbk_tables.h"

#include <string>

namespace korvanta::tools {

// text/gbk_code_page_table.cpp, holding the tables.
std::string gbkTableSource(const GbkTables& tables);

} // namespace korvanta::tools
