#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/players/npc/npc_uniforms.h"
#include "game/uniforms/uniforms.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class player_definition;
    struct random_stream;
    class validation_error_sink;

    // How one alliance type is shown.
    struct player_alliance_type_definition
    {
        resource_id hud_icon;
        resource_id tooltip_icon;
        resource_ptr<localized_text> name;
        resource_ptr<localized_text> description;
    };

    // The "alliance" group of the player uniforms.
    struct player_alliance_uniforms
    {
        // Seconds: the longest lock an offer can impose.
        f32 max_alliance_lock_duration = 0.f;
        // Seconds an offer lives without a change.
        f32 alliance_offer_duration = 0.f;
        // By player_alliance_type: cease_fire, share_vision, synergy.
        std::array<player_alliance_type_definition, 3> alliance_types;
    };

    // "max_alliance_lock_duration", "alliance_offer_duration", "alliance_types"
    // (one object per type name, each "hud_icon", "tooltip_icon", "name",
    // "description").
    void serialize(serializer& s, player_alliance_uniforms& alliance);

    // One level of a marginal tax: income above rate_taxable is taxed at tax_rate.
    struct player_tax_rate_level
    {
        std::optional<f32> rate_taxable;
        f32 tax_rate = 0.f;
    };

    // The tax levels of each asset.
    struct player_marginal_tax_rate_levels
    {
        std::vector<player_tax_rate_level> credits;
        std::vector<player_tax_rate_level> metal;
        std::vector<player_tax_rate_level> crystal;
    };

    // What a lobby slot picked: a random faction or the one named.
    struct player_pick
    {
        bool is_random = false;
        resource_ptr<player_definition> definition;
    };

    // The uniforms group "player": which factions can be picked, taxes,
    // research overflow, alliances, the NPC constants and fleet constants.
    class player_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "pickable_players" appended (emptied first with
        // "overwrite_pickable_players"); a non-empty culture duration list
        // replaces; every other present key replaces its value whole.
        void serialize_patch(serializer& s) override;
        void reset_for_patches() override;
        // The pickable players' parts, the tax levels and the NPC record.
        void validate(uniforms_validation_params& params) override;
        // Neither the pickable players, the overwrite flag nor the skybox count.
        void make_checksum(u32& checksum) const override;

        // The checks of validate into any sink.
        void validate_into(validation_error_sink& errors) const;

        // None without pickable players; a random pick draws one uniformly
        // from the stream; otherwise the picked definition when any is
        // allowed or it is pickable, else (with a warning) the first pickable.
        const player_definition* pick_player_definition(random_stream& random, const player_pick& pick,
                                                        bool allow_any) const;

        std::vector<resource_ptr<player_definition>> pickable_players;
        std::vector<f32> dominant_culture_influence_points_gained_duration;
        player_marginal_tax_rate_levels marginal_tax_rate_levels;
        f32 refund_percentage = 0.f;
        f32 colonization_victory_planet_count_percentage = 0.f;
        f32 auto_upgrade_planet_track_price_threshold_multiplier = 0.f;
        f32 max_research_rate_scalar = 0.f;
        f32 max_research_points_overflow = 0.f;
        f32 research_overflow_tier_nth_root_modifier = 0.f;
        player_alliance_uniforms alliance;
        npc_uniforms npc;
        u64 max_fleet_count = 0;
        f32 fleet_factory_rally_subspace_speed = 1.f;
        f32 fleet_factory_rally_hyperspace_speed = 1.f;
        f32 estimated_fleet_factory_rally_time_per_jump = 0.f;
        resource_id fallback_theme_picker_skybox;
    };
} // namespace velk
