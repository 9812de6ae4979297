#pragma once

#include <string>

namespace velk
{
    // The processor architecture the system reports for the process
    // (typically "AMD64"), with "-WINE" appended when the program runs under
    // Wine; empty (or "-WINE") when the system reports none.
    std::string get_platform_description();
} // namespace velk
