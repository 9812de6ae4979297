#include "game/uniforms/player_uniforms.h"

#include "engine/random/random_stream.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/players/player_definition.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        void serialize_player_tax_rate_level(serializer& s, player_tax_rate_level& level)
        {
            serialize_optional_float(s, "rate_taxable", level.rate_taxable);
            serialize(s, "tax_rate", level.tax_rate);
        }

        u32 player_tax_rate_level_checksum(const player_tax_rate_level& level)
        {
            const u32 taxable = level.rate_taxable.has_value() ? 1u + fletcher32_of(*level.rate_taxable) : 0u;
            return taxable + fletcher32_of(level.tax_rate);
        }

        u32 player_tax_rate_list_checksum(const std::vector<player_tax_rate_level>& levels)
        {
            return make_list_checksum(levels, player_tax_rate_level_checksum);
        }

        void player_validate_tax_levels(validation_error_sink& errors, const std::vector<player_tax_rate_level>& levels)
        {
            for (const player_tax_rate_level& level : levels)
            {
                if (level.rate_taxable.has_value() && !(*level.rate_taxable > 0.f))
                {
                    errors.add_error("rate_taxable must be > 0");
                }
                if (level.tax_rate < 0.f)
                {
                    errors.add_error("tax_rate must be >= 0");
                }
            }
        }

        // The definition a reference names, none when no loaded one has its id.
        const player_definition* player_find_loaded_definition(const resource_ptr<player_definition>& reference)
        {
            return has_definition_id<player_definition>(reference.get_id()) ? reference.get() : nullptr;
        }
    } // namespace

    void serialize(serializer& s, player_tax_rate_level& level)
    {
        serialize_player_tax_rate_level(s, level);
    }

    void serialize(serializer& s, player_marginal_tax_rate_levels& levels)
    {
        serialize_optional_vector(s, "credits", levels.credits);
        serialize_optional_vector(s, "metal", levels.metal);
        serialize_optional_vector(s, "crystal", levels.crystal);
    }

    void serialize(serializer& s, player_alliance_type_definition& definition)
    {
        serialize_resource_id_with_default(s, "hud_icon", definition.hud_icon, "");
        serialize_resource_id_with_default(s, "tooltip_icon", definition.tooltip_icon, "");
        serialize_resource_ptr_with_default(s, "name", definition.name, "");
        serialize_resource_ptr_with_default(s, "description", definition.description, "");
    }

    void serialize(serializer& s, player_alliance_uniforms& alliance)
    {
        serialize_float_with_default(s, "max_alliance_lock_duration", alliance.max_alliance_lock_duration, 0.f);
        serialize_float_with_default(s, "alliance_offer_duration", alliance.alliance_offer_duration, 0.f);
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence("alliance_types", is_present);
            if (!is_present)
            {
                return;
            }
        }
        begin_object(s, "alliance_types");
        serialize(s, "cease_fire", alliance.alliance_types[0]);
        serialize(s, "share_vision", alliance.alliance_types[1]);
        serialize(s, "synergy", alliance.alliance_types[2]);
        end_object(s);
    }

    void player_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "pickable_players", pickable_players);
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence("dominant_culture_influence_points_gained_duration", is_present);
            if (is_present)
            {
                std::vector<f32> durations;
                velk::serialize(s, "dominant_culture_influence_points_gained_duration", durations);
                if (!durations.empty())
                {
                    dominant_culture_influence_points_gained_duration = std::move(durations);
                }
            }
        }
        uniform_patch::serialize_value_patch(s, "marginal_tax_rate_levels", marginal_tax_rate_levels);
        uniform_patch::serialize_value_patch(s, "refund_percentage", refund_percentage);
        uniform_patch::serialize_value_patch(s, "colonization_victory_planet_count_percentage",
                                             colonization_victory_planet_count_percentage);
        uniform_patch::serialize_value_patch(s, "auto_upgrade_planet_track_price_threshold_multiplier",
                                             auto_upgrade_planet_track_price_threshold_multiplier);
        uniform_patch::serialize_value_patch(s, "max_research_rate_scalar", max_research_rate_scalar);
        uniform_patch::serialize_value_patch(s, "max_research_points_overflow", max_research_points_overflow);
        uniform_patch::serialize_value_patch(s, "research_overflow_tier_nth_root_modifier",
                                             research_overflow_tier_nth_root_modifier);
        uniform_patch::serialize_value_patch(s, "alliance", alliance);
        uniform_patch::serialize_value_patch(s, "npc", npc);
        uniform_patch::serialize_value_patch(s, "max_fleet_count", max_fleet_count);
        uniform_patch::serialize_value_patch(s, "fleet_factory_rally_subspace_speed",
                                             fleet_factory_rally_subspace_speed);
        uniform_patch::serialize_value_patch(s, "fleet_factory_rally_hyperspace_speed",
                                             fleet_factory_rally_hyperspace_speed);
        uniform_patch::serialize_value_patch(s, "estimated_fleet_factory_rally_time_per_jump",
                                             estimated_fleet_factory_rally_time_per_jump);
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence("fallback_theme_picker_skybox", is_present);
            if (is_present)
            {
                serialize_resource_id(s, "fallback_theme_picker_skybox", fallback_theme_picker_skybox);
            }
        }
    }

    void player_uniforms::reset_for_patches()
    {
        pickable_players.clear();
        dominant_culture_influence_points_gained_duration.clear();
        marginal_tax_rate_levels = {};
        refund_percentage = 0.f;
        colonization_victory_planet_count_percentage = 0.f;
        auto_upgrade_planet_track_price_threshold_multiplier = 0.f;
        max_research_rate_scalar = 0.f;
        max_research_points_overflow = 0.f;
        research_overflow_tier_nth_root_modifier = 0.f;
        alliance = {};
        npc = {};
        max_fleet_count = 0;
        fleet_factory_rally_subspace_speed = 1.f;
        fleet_factory_rally_hyperspace_speed = 1.f;
        estimated_fleet_factory_rally_time_per_jump = 0.f;
        fallback_theme_picker_skybox = {};
    }

    void player_uniforms::validate(uniforms_validation_params& params)
    {
        validate_into(params);
    }

    void player_uniforms::validate_into(validation_error_sink& errors) const
    {
        for (const resource_ptr<player_definition>& pickable : pickable_players)
        {
            if (!check_definition_id<player_definition>(errors, pickable.get_id()))
            {
                continue;
            }
            const player_definition* definition = pickable.get();
            const std::string& id = pickable.get_id().get_text();
            const auto require = [&](bool is_present, std::string_view part) {
                if (!is_present)
                {
                    errors.add_error(fmt::format("pickable_player '{}' requires {}", id, part));
                }
            };
            require(definition != nullptr && definition->fleet.has_id(), "fleet");
            require(definition != nullptr && definition->gui != nullptr, "gui (used in lobby)");
            require(definition != nullptr && definition->victory_gui != nullptr, "victory_gui");
            require(definition != nullptr && definition->sounds != nullptr, "sounds");
            require(definition != nullptr && definition->ai != nullptr, "ai");
        }
        player_validate_tax_levels(errors, marginal_tax_rate_levels.credits);
        player_validate_tax_levels(errors, marginal_tax_rate_levels.metal);
        player_validate_tax_levels(errors, marginal_tax_rate_levels.crystal);
        npc.validate(errors);
    }

    void player_uniforms::make_checksum(u32& checksum) const
    {
        u32 sum = 0;
        u32 list_position = 1;
        for (const auto* levels :
             {&marginal_tax_rate_levels.credits, &marginal_tax_rate_levels.metal, &marginal_tax_rate_levels.crystal})
        {
            sum += checksum_term(player_tax_rate_list_checksum(*levels)) * list_position;
            ++list_position;
        }
        sum += make_list_checksum(dominant_culture_influence_points_gained_duration,
                                  [](f32 duration) { return fletcher32_of(duration); });
        sum += fletcher32_of(refund_percentage) + fletcher32_of(colonization_victory_planet_count_percentage) +
               fletcher32_of(auto_upgrade_planet_track_price_threshold_multiplier) +
               fletcher32_of(max_research_rate_scalar) + fletcher32_of(max_research_points_overflow) +
               fletcher32_of(research_overflow_tier_nth_root_modifier);
        sum += fletcher32_of(alliance.max_alliance_lock_duration) + fletcher32_of(alliance.alliance_offer_duration);
        // Each alliance type definition weighs only its position.
        sum += 1 + 2 + 3;
        sum += npc.make_checksum();
        sum += fletcher32_of(max_fleet_count) + fletcher32_of(fleet_factory_rally_subspace_speed) +
               fletcher32_of(fleet_factory_rally_hyperspace_speed) +
               fletcher32_of(estimated_fleet_factory_rally_time_per_jump);
        checksum = sum;
    }

    const player_definition* player_uniforms::pick_player_definition(random_stream& random, const player_pick& pick,
                                                                     bool allow_any) const
    {
        if (pickable_players.empty())
        {
            return nullptr;
        }
        if (pick.is_random)
        {
            return player_find_loaded_definition(pickable_players[random.next_index(pickable_players.size())]);
        }
        const player_definition* definition = player_find_loaded_definition(pick.definition);
        if (allow_any)
        {
            return definition;
        }
        for (const resource_ptr<player_definition>& pickable : pickable_players)
        {
            if (pickable.get_id() == pick.definition.get_id() && pick.definition.has_id())
            {
                return player_find_loaded_definition(pickable);
            }
        }
        VELK_LOG("WARNING: non_random race not found in pickable_players : '{}'",
                 pick.definition.has_id() ? pick.definition.get_id().get_text() : std::string("nullptr"));
        return player_find_loaded_definition(pickable_players.front());
    }
} // namespace velk
