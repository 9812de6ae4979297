#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/utility/integer_types.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace velk
{
    // A role a ship can fill, read by computer players and the fleet tools.
    enum class ship_role : u32
    {
        explore = 0,
        colonize = 1,
        attack_ship = 2,
        anti_structure = 3,
        bomb_planet = 4,
        raid = 5,
        count = 6,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(ship_role value);

    class serializer;

    inline constexpr std::size_t max_ship_role_count = 6;

    // The roles a unit definition says its ships can fill, with one flag per
    // role and one for any combat role (attack_ship, anti_structure,
    // bomb_planet, raid), both derived from the list when it is read.
    struct ship_roles
    {
        inplace_vector<ship_role, max_ship_role_count> roles;
        std::array<bool, max_ship_role_count> has_role = {};
        bool has_combat_role = false;

        // Sets the flags from the list.
        void update_flags();
        // The first listed role; none when the list is empty.
        std::optional<ship_role> get_primary_ship_role() const
        {
            return roles.empty() ? std::nullopt : std::optional<ship_role>(roles[0]);
        }

        // Two role sets are equal when their lists are.
        friend bool operator==(const ship_roles& a, const ship_roles& b) { return a.roles == b.roles; }
    };

    // The role names as an array under the key, left out when the list is
    // empty; an absent key gives no roles. More than 6 names are a reader
    // error and read as none; a name that is no role reads as explore.
    void serialize_ship_roles(serializer& s, std::string_view key, ship_roles& roles);

    // The ordered sum of the role numbers.
    u32 make_checksum(const ship_roles& roles);
} // namespace velk
