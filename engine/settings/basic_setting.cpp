#include "engine/settings/basic_setting.h"

namespace velk
{
    bool are_setting_values_equal(f32 lhs, f32 rhs)
    {
        return !(lhs < rhs || lhs > rhs);
    }

    bool is_setting_key_present(serializer& s, std::string_view name)
    {
        bool is_present = false;
        s.get_reader().read_presence(name, is_present);
        return is_present;
    }
} // namespace velk
