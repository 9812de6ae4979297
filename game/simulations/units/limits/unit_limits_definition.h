#pragma once

#include "engine/utility/integer_types.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace velk
{
    class serializer;

    // Where a unit limit counts: the whole galaxy, one star system or one planet.
    enum class unit_limits_scope : u32
    {
        global = 0,
        star = 1,
        planet = 2,
        count = 3,
    };

    std::string_view to_string(unit_limits_scope value);

    // Unit tag name to the number of units of that tag allowed in the scope;
    // a tag that is missing has no limit.
    using unit_limits_map = std::map<std::string, u64>;

    // One map per scope, indexed by unit_limits_scope.
    struct unit_limits_definition
    {
        std::array<unit_limits_map, static_cast<std::size_t>(unit_limits_scope::count)> limits;

        unit_limits_map& get(unit_limits_scope scope) { return limits[static_cast<std::size_t>(scope)]; }
        const unit_limits_map& get(unit_limits_scope scope) const { return limits[static_cast<std::size_t>(scope)]; }

        friend bool operator==(const unit_limits_definition&, const unit_limits_definition&) = default;
    };

    // "global", "star", "planet" in that order, each written only when its
    // map is not empty (a missing key reads as an empty map) as an array of
    // {"tag", "unit_limit"}; a tag listed twice is a reader error.
    void serialize(serializer& s, unit_limits_definition& definition);

    // The scope maps as a position-weighted list, each map the
    // position-weighted sum over its entries in tag order of (tag text
    // checksum + fletcher32 of the limit).
    u32 make_checksum_unit_limits(const unit_limits_definition& definition);
} // namespace velk
