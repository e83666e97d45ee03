#pragma once
// The program keeps text in UTF-8 in memory and in Windows-1252 on disk, as the old program's
// files are. Characters that Windows-1252 cannot hold are written as "?".

#include <string>
#include <string_view>

namespace numelio {

std::string DaWindows1252(std::string_view byte);
std::string AWindows1252(std::string_view utf8);

} // namespace numelio
