#include "game/simulations/players/npc/npc_uniforms.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        // Whether a record's key is there to read; records are always
        // written.
        bool npc_uniforms_is_present(serializer& s, std::string_view key)
        {
            if (!s.is_reading())
            {
                s.get_writer().write_presence(key, true);
                return true;
            }
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            return is_present;
        }

        void npc_uniforms_read_finite_floats(serializer& s, std::string_view key, std::array<f32, 4>& values)
        {
            detail::serialize_with_default_using(
                s, key, values, std::array<f32, 4>{},
                [](serializer& s, std::string_view key, std::array<f32, 4>& values) { serialize(s, key, values); });
            if (s.is_reading() &&
                !std::all_of(values.begin(), values.end(), [](f32 value) { return std::isfinite(value); }))
            {
                s.get_reader().add_error(fmt::format("{}: must be finite", key));
                values = {};
            }
        }
    } // namespace

    void serialize(serializer& s, npc_market_demand_level& level)
    {
        serialize_finite(s, "buy_credits_cost_scalar", level.buy_credits_cost_scalar);
        serialize_finite(s, "sell_credits_received_scalar", level.sell_credits_received_scalar);
        serialize_bool_with_default(s, "is_visible_in_npc_markets_window", level.is_visible_in_npc_markets_window,
                                    true);
        serialize_resource_ptr_with_default(s, "name", level.name, "");
        serialize_resource_id_with_default(s, "color", level.color, "");
        serialize_resource_id_with_default(s, "hud_icon", level.hud_icon, "");
    }

    u32 make_checksum(const npc_market_demand_level& level)
    {
        return fletcher32_of(level.buy_credits_cost_scalar) + fletcher32_of(level.sell_credits_received_scalar) +
               static_cast<u32>(level.is_visible_in_npc_markets_window);
    }

    void serialize(serializer& s, npc_asset_market_uniforms& market)
    {
        npc_uniforms_read_finite_floats(s, "demand_level_change_thresholds", market.demand_level_change_thresholds);
        serialize_finite(s, "demand_level_change_cooldown_duration", market.demand_level_change_cooldown_duration);
        serialize_optional_vector(s, "demand_levels", market.demand_levels);
        serialize_i32_with_default(s, "initial_demand_level", market.initial_demand_level, 0);
    }

    void serialize(serializer& s, npc_tag_definition& tag)
    {
        serialize(s, "name", tag.name);
        serialize_resource_ptr_with_default(s, "localized_name", tag.localized_name, "");
    }

    void serialize(serializer& s, npc_forced_alliance& alliance)
    {
        serialize_optional_vector(s, "npcs", alliance.npcs);
    }

    void serialize_npc_uniforms(serializer& s, npc_uniforms& uniforms)
    {
        serialize_optional_vector(s, "auction_cooldown_durations", uniforms.auction_cooldown_durations);
        serialize_with_default(s, "npc_level_minimum_fleet_supply_thresholds",
                               uniforms.npc_level_minimum_fleet_supply_thresholds, std::array<i32, 4>{});
        if (npc_uniforms_is_present(s, "asset_market"))
        {
            serialize_object(s, "asset_market", uniforms.asset_market);
        }
        serialize_optional_vector(s, "npc_tags", uniforms.npc_tags, npc_uniforms::max_npc_tag_count);
        if (npc_uniforms_is_present(s, "reputation_level_texts"))
        {
            serialize(s, "reputation_level_texts", uniforms.reputation_level_texts);
        }
        serialize_optional_vector(s, "forced_alliances", uniforms.forced_alliances);
        serialize_float_with_default(s, "break_alliance_duration", uniforms.break_alliance_duration, 0.f);
        if (s.is_reading())
        {
            uniforms.is_present = true;
            if (!(uniforms.break_alliance_duration >= 0.f &&
                  uniforms.break_alliance_duration <= std::numeric_limits<f32>::max()))
            {
                s.get_reader().add_error("break_alliance_duration: must be finite and >= 0");
                uniforms.break_alliance_duration = 0.f;
            }
        }
    }

    void serialize(serializer& s, npc_uniforms& uniforms)
    {
        serialize_npc_uniforms(s, uniforms);
    }

    void npc_uniforms::validate(validation_error_sink& errors) const
    {
        for (std::size_t index = 0; index < npc_level_minimum_fleet_supply_thresholds.size(); ++index)
        {
            check_non_negative(errors, fmt::format("npc_level_minimum_fleet_supply_thresholds[{}]", index),
                               static_cast<i64>(npc_level_minimum_fleet_supply_thresholds[index]));
        }
        if (!is_present)
        {
            return;
        }
        check_non_negative(errors, "demand_level_change_cooldown_duration",
                           asset_market.demand_level_change_cooldown_duration);
        check_greater_than_zero(errors, "demand_levels.size", static_cast<i64>(asset_market.demand_levels.size()));
        if (asset_market.initial_demand_level < 0 ||
            static_cast<u64>(asset_market.initial_demand_level) >= asset_market.demand_levels.size())
        {
            errors.add_error("initial_demand_level is out of bounds");
        }
        std::vector<std::string> duplicates;
        for (std::size_t index = 0; index < npc_tags.size(); ++index)
        {
            const std::string& name = npc_tags[index].name;
            const auto first = std::find_if(npc_tags.begin(), npc_tags.end(),
                                            [&name](const npc_tag_definition& tag) { return tag.name == name; });
            if (static_cast<std::size_t>(first - npc_tags.begin()) < index &&
                std::find(duplicates.begin(), duplicates.end(), name) == duplicates.end())
            {
                duplicates.push_back(name);
            }
        }
        if (!duplicates.empty())
        {
            errors.add_error(fmt::format("duplicate npc_tags found : [{}]", fmt::join(duplicates, ", ")));
        }
    }

    u32 npc_uniforms::make_checksum() const
    {
        return make_list_checksum(auction_cooldown_durations,
                                  [](const float_range& range) { return velk::make_checksum(range); }) +
               make_list_checksum(npc_level_minimum_fleet_supply_thresholds,
                                  [](i32 threshold) { return static_cast<u32>(threshold); }) +
               make_list_checksum(asset_market.demand_level_change_thresholds,
                                  [](f32 threshold) { return fletcher32_of(threshold); }) +
               fletcher32_of(asset_market.demand_level_change_cooldown_duration) +
               make_list_checksum(asset_market.demand_levels,
                                  [](const npc_market_demand_level& level) { return velk::make_checksum(level); }) +
               static_cast<u32>(asset_market.initial_demand_level) +
               make_list_checksum(npc_tags,
                                  [](const npc_tag_definition& tag) { return make_text_checksum(tag.name); }) +
               make_list_checksum(forced_alliances,
                                  [](const npc_forced_alliance& alliance) {
                                      return make_list_checksum(alliance.npcs, [](const resource_id& id) {
                                          return make_text_checksum(id.get_text());
                                      });
                                  }) +
               fletcher32_of(break_alliance_duration);
    }
} // namespace velk
