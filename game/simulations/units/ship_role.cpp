#include "game/simulations/units/ship_role.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"

#include <array>

namespace velk
{
    std::string_view to_string(ship_role value)
    {
        static constexpr std::array<std::string_view, 6> names = {
            "explore", "colonize", "attack_ship", "anti_structure", "bomb_planet", "raid",
        };
        if (value == ship_role::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }

    void ship_roles::update_flags()
    {
        has_role.fill(false);
        for (const ship_role role : roles)
        {
            const auto index = static_cast<std::size_t>(role);
            if (index < has_role.size())
            {
                has_role[index] = true;
            }
        }
        has_combat_role = has_role[static_cast<std::size_t>(ship_role::attack_ship)] ||
                          has_role[static_cast<std::size_t>(ship_role::anti_structure)] ||
                          has_role[static_cast<std::size_t>(ship_role::bomb_planet)] ||
                          has_role[static_cast<std::size_t>(ship_role::raid)];
    }

    void serialize_ship_roles(serializer& s, std::string_view key, ship_roles& roles)
    {
        static const ship_roles default_roles{};
        detail::serialize_with_default_using(s, key, roles, default_roles,
                                             [](serializer& s, std::string_view key, ship_roles& roles) {
                                                 serialize_inplace_vector(s, key, roles.roles);
                                                 if (s.is_reading())
                                                 {
                                                     roles.update_flags();
                                                 }
                                             });
    }

    u32 make_checksum(const ship_roles& roles)
    {
        return make_list_checksum(roles.roles, [](ship_role role) { return static_cast<u32>(role); });
    }
} // namespace velk
