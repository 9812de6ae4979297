#include "engine/utility/get_platform_description.h"

#include "sdk/win32/environment.h"

#include <optional>

namespace velk
{
    std::string get_platform_description()
    {
        std::string description;
        if (const std::optional<std::string> architecture = sdk::get_environment_variable("PROCESSOR_ARCHITECTURE"))
        {
            description = *architecture;
        }
        const sdk::module_handle ntdll = sdk::get_module_handle("ntdll.dll");
        if (ntdll != nullptr && sdk::get_proc_address(ntdll, "wine_get_version") != nullptr)
        {
            description += "-WINE";
        }
        return description;
    }
} // namespace velk
