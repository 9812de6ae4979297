#include "sdk/win32/registry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>

namespace velk::sdk
{
    namespace
    {
        std::string fold_registry_name_case(std::string name)
        {
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return name;
        }

        using registry_value_key = std::tuple<registry_hive, std::string, std::string>;

        struct registry_state
        {
            std::mutex mutex;
            std::map<registry_value_key, std::uint32_t> dwords;
        };

        registry_state& get_registry_state()
        {
            static registry_state state;
            return state;
        }
    } // namespace

    std::optional<std::uint32_t> get_registry_dword(registry_hive hive, const std::string& key,
                                                    const std::string& value_name)
    {
        registry_state& state = get_registry_state();
        std::lock_guard lock(state.mutex);
        const auto found = state.dwords.find({hive, fold_registry_name_case(key), fold_registry_name_case(value_name)});
        if (found == state.dwords.end())
        {
            return std::nullopt;
        }
        return found->second;
    }

    void set_registry_dword(registry_hive hive, const std::string& key, const std::string& value_name,
                            std::uint32_t value)
    {
        registry_state& state = get_registry_state();
        std::lock_guard lock(state.mutex);
        state.dwords[{hive, fold_registry_name_case(key), fold_registry_name_case(value_name)}] = value;
    }

    void clear_registry()
    {
        registry_state& state = get_registry_state();
        std::lock_guard lock(state.mutex);
        state.dwords.clear();
    }
} // namespace velk::sdk
