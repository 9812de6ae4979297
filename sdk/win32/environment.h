#pragma once

#include <optional>
#include <string>

// Stand-in for what the program reads of its process's surroundings in
// Win32: environment variables and the modules loaded into the process.

namespace velk::sdk
{
    // A copy of the variable's value; none when it is not set.
    std::optional<std::string> get_environment_variable(const char* name);

    // An opaque module handle, null when the module is not loaded.
    using module_handle = void*;

    // The module of that name when it is already loaded into the process
    // (the lookup does not load it).
    module_handle get_module_handle(const char* name);

    // The address of an exported symbol of the module, or null.
    void* get_proc_address(module_handle module, const char* name);
} // namespace velk::sdk
