#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/planets/bonus_exotic_chance.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/modifiers/modifier_values.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class exotic_uniforms;
    class random_stream;
    class serializer;
    class unit_item_definition;
    class validation_error_sink;

    enum class planet_surveying_reward_type : u32
    {
        assets = 0,
        exotics = 1,
        unit_item = 2,
        count = 3,
    };

    // The type's name; the count asserts and gives "???", anything beyond it "".
    std::string_view to_string(planet_surveying_reward_type type);

    // One reward a surveying level may hand out: assets, exotics or a unit item.
    struct planet_surveying_reward
    {
        planet_surveying_reward_type type = planet_surveying_reward_type::assets;
        velk::exotic_type exotic_type;
        u64 exotic_count = 0;
        resource_ptr<unit_item_definition> item;
        asset_values assets_amount;
    };

    // "type" by name, then only the keys of that type: "exotic_type" and
    // "exotic_count", "item", or "assets_amount".
    void serialize(serializer& s, planet_surveying_reward& reward);
    u32 make_checksum(const planet_surveying_reward& reward);

    // Exotics always given, in a count drawn from a range.
    struct guaranteed_exotic_count
    {
        velk::exotic_type exotic_type;
        int_range count;
    };

    // "exotic_type" (reading forgets the resolved index), "count" as [minimum, maximum].
    void serialize(serializer& s, guaranteed_exotic_count& entry);

    // The exotics a surveying level gives: the guaranteed ones, and one bonus
    // exotic picked by weight that may be given by chance.
    struct exotic_rewards
    {
        std::vector<guaranteed_exotic_count> guaranteed_counts;
        std::vector<bonus_exotic_chance> bonus_exotic_chances;
        // The sum of the chances, set on reading.
        std::optional<f32> total_bonus_weight;

        // Same sizes and, position by position, the same type texts and counts
        // (chances).
        friend bool operator==(const exotic_rewards& a, const exotic_rewards& b);

        // The total bonus weight; with the player's "surveying_bonus_exotic_chance"
        // modifier pair, (total + additive) × the scalar factor clamped to [0, 1].
        f32 get_bonus_exotic_chance(const modifier_values* player_modifier) const;

        // The guaranteed exotics in list order (a range [n, n] gives n without a
        // draw, at least 1 each), then the bonus exotic when the chance test
        // passes. Equal kinds share one pair; a kind that would be an
        // eleventh pair is not added.
        exotic_counts roll(const modifier_values* player_modifier, random_stream& stream) const;
    };

    // "guaranteed_counts", "bonus_exotic_chances"; reading sets the total bonus weight.
    void serialize(serializer& s, exotic_rewards& rewards);
    u32 make_checksum(const exotic_rewards& rewards);

    struct weighted_planet_surveying_reward
    {
        f32 weight = 0.f;
        std::optional<planet_surveying_reward> reward;
    };

    // "weight" and the optional "reward".
    void serialize(serializer& s, weighted_planet_surveying_reward& entry);

    // What one surveying track level of a planet type yields.
    struct planet_surveying_rewards
    {
        exotic_rewards exotics;
        std::vector<weighted_planet_surveying_reward> rewards;
        // The sum of the weights, set on reading (0 for no rewards).
        std::optional<f32> total_reward_weight;

        // One reward picked by weight; none without rewards or positive
        // total weight.
        const weighted_planet_surveying_reward* pick_reward(random_stream& stream) const;
    };

    // "exotics" only when not empty, "rewards" only when not empty; absent
    // keys read as empty.
    void serialize(serializer& s, planet_surveying_rewards& rewards);
    // The guaranteed entries, bonus chances and weighted rewards, each list
    // position-weighted.
    u32 make_checksum(const planet_surveying_rewards& rewards);

    // Resolves every exotic type the level names.
    void resolve_exotic_types(const exotic_uniforms& uniforms, planet_surveying_rewards& rewards,
                              std::vector<std::string>& errors);

    // A level naming more than ten distinct exotic kinds, or a non-empty
    // weighted list without a weight above 0, cannot be rolled.
    void validate_planet_surveying_rewards(const planet_surveying_rewards& rewards, validation_error_sink& errors);
} // namespace velk
