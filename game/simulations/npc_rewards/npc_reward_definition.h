#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/float_range.h"
#include "game/simulations/actions/action_targeting_type.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/asset_values.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class ability_definition;
    class player;
    class random_stream;
    class simulation;

    // A random number of exotics, each of a kind drawn from the list.
    struct npc_random_exotics_reward_definition
    {
        int_range count;
        std::vector<exotic_type> exotics;
    };

    // "count" ([min, max]) and "exotics" (exotic ids).
    void serialize(serializer& s, npc_random_exotics_reward_definition& definition);

    // Exclusive use of the metal or crystal market for a while.
    struct npc_reward_exclusive_market
    {
        velk::asset_type asset_type = velk::asset_type::metal;
        // Seconds.
        f32 duration = 0.f;
    };

    // "asset_type" (metal or crystal, else a reader error) and "duration"
    // (finite and >= 0, else a reader error).
    void serialize(serializer& s, npc_reward_exclusive_market& market);

    // What an NPC reward does; its type names the one block of the file that
    // is read.
    enum class npc_reward_type : u32
    {
        ship_component = 0,
        starbase_component = 1,
        planet_component = 2,
        random_ship_component = 3,
        assets = 4,
        exotics = 5,
        random_exotics = 6,
        random_assets_and_exotics = 7,
        send_raid_action = 8,
        ability = 9,
        asset_market_exclusive_use = 10,
        spawn_units = 11,
        alliance = 12,
        player_modifiers = 13,
        count = 14,
    };

    std::string_view to_string(npc_reward_type type);

    // How the interface presents the reward's targeting.
    enum class npc_reward_targeting_ui : u32
    {
        positive = 0,
        negative = 1,
        send_pirate_raid = 2,
        count = 3,
    };

    std::string_view to_string(npc_reward_targeting_ui targeting_ui);

    // What an NPC gives a player: through a reputation reward or as an
    // auction's prize. Read from its ".npc_reward" file. So far the type, the
    // interface's targeting and the blocks of the assets, exotics, random
    // exotics and ability rewards; the other types' blocks come with the NPC
    // factions.
    class npc_reward_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::npc_reward;

        npc_reward_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "type" (required, by name), "targeting_ui" (left out when
        // positive), then only the block of the type: "assets", "exotics"
        // (at most ten), "random_exotics", "ability" or "exclusive_market".
        void serialize(serializer& s) override;
        // The type, the assets' checksum, the position-weighted exotic
        // entries, the random exotics' minimum, maximum and kinds, and the
        // ability id's text sum, the exclusive market's asset type and
        // F(duration).
        void make_checksum(u32& checksum) const override;
        // Binds the exotics to the exotic kinds of the uniforms.
        void resolve_references(resolve_references_params& params) override;
        // An ability reward names an ability definition with active actions;
        // a random exotics reward lists no kind twice.
        void validate(entity_definition_validation_params& params) const override;

        // The ability's active targeting for an ability reward whose ability
        // has active actions; unit targeted for raids and spawned units;
        // untargeted otherwise.
        action_targeting_type get_reward_targeting_type() const;

        npc_reward_type type = npc_reward_type::assets;
        npc_reward_targeting_ui targeting_ui = npc_reward_targeting_ui::positive;
        asset_values assets;
        exotic_type_count_vector exotics;
        npc_random_exotics_reward_definition random_exotics;
        resource_ptr<ability_definition> ability;
        std::optional<npc_reward_exclusive_market> exclusive_market;
    };

    // Nothing for an empty list; else the count (the minimum when it is not
    // below the maximum, else drawn in [minimum, maximum]), nothing below 1,
    // and one kind drawn from the list per exotic.
    exotic_counts roll_npc_random_exotics(const npc_random_exotics_reward_definition& definition,
                                          random_stream& stream);

    // Gives the reward to each target in order: assets and exotics are
    // added, random exotics rolled for each target, exclusive use of a
    // market started for all of them together; rewards that need a target unit or act through an ability only
    // log a warning here (their reputation use carries them out).
    void apply_npc_reward(const npc_reward_definition& reward, simulation& simulation, const player& npc,
                          const std::vector<player*>& targets);
} // namespace velk
