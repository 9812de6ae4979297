#include "game/simulations/flight_patterns/flight_pattern_condition_type.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 2> condition_type_names = {"mirror", "taking_fire"};
    } // namespace

    std::string_view flight_pattern_condition_type_to_string(flight_pattern_condition_type type)
    {
        const auto index = static_cast<std::size_t>(type);
        if (index < condition_type_names.size())
        {
            return condition_type_names[index];
        }
        if (type == flight_pattern_condition_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }

    void serialize_flight_pattern_condition_type(serializer& s, std::string_view key,
                                                 flight_pattern_condition_type& type)
    {
        serialize_enum_by_name(s, key, type);
    }
} // namespace velk
