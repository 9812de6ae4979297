#include "sdk/win32/environment.h"

#include <dlfcn.h>

#include <cstdlib>

namespace velk::sdk
{
    std::optional<std::string> get_environment_variable(const char* name)
    {
        if (const char* value = std::getenv(name))
        {
            return std::string(value);
        }
        return std::nullopt;
    }

    module_handle get_module_handle(const char* name)
    {
        // Asking with no-load gives the module only when it is loaded
        // already; the reference that the lookup took is given back at once,
        // as a module handle does not keep a module loaded.
        void* module = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
        if (module != nullptr)
        {
            dlclose(module);
        }
        return module;
    }

    void* get_proc_address(module_handle module, const char* name)
    {
        return module != nullptr ? dlsym(module, name) : nullptr;
    }
} // namespace velk::sdk
