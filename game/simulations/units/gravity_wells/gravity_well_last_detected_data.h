#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/gravity_wells/gravity_well_culture_data.h"
#include "game/simulations/units/gravity_wells/unit_count_entry.h"
#include "game/simulations/units/loot/unit_loot_data.h"

#include <optional>
#include <vector>

namespace velk
{
    class gravity_well_player_data;
    class player;
    class serializer;
    class unit;

    // What a player last saw of a well it no longer fully detects: the
    // other players' units there counted by identity, the loot, the
    // culture as last shared with it, and whether a usable stabilizer of
    // its own or an enemy jump inhibitor stood there. The interface shows it
    // instead of the live state while the player lacks full detection.
    struct gravity_well_last_detected_data
    {
        std::vector<unit_count_entry> attackable_enemy_units;
        std::vector<unit_count_entry> attackable_friendly_not_self_units;
        std::optional<loot_contents> loot;
        gravity_well_culture_data culture_data;
        bool has_any_phase_lane_stabilizer = false;
        bool has_any_enemy_jump_inhibitor = false;

        // Takes the snapshot from the viewer's record of the well (the
        // culture copy is kept by the well's culture sharing).
        void update(const player* viewer, const unit& gravity_well, const gravity_well_player_data& player_data);
        // Adds a signed count to the unit's identity in the list the
        // viewer's alliance with its owner picks; a count stops at 0 and its
        // entry stays. Nothing without a viewer, for an unowned unit or one
        // of the viewer's own.
        void adjust_unit_count(const player* viewer, const unit& counted, i64 delta);

        friend bool operator==(const gravity_well_last_detected_data&,
                               const gravity_well_last_detected_data&) = default;
    };

    // The identity a count entry keeps of the unit (count 0): its definition,
    // its carrier's definition for strikecraft, its special-operation kind and
    // its owner's index.
    unit_count_entry make_unit_count_identity(const unit& counted);
    bool has_same_identity(const unit_count_entry& a, const unit_count_entry& b);

    // Whether an enemy of the viewer (an owner other than the viewer with no
    // cease-fire alliance) built a jump inhibitor in the well; false without
    // a viewer.
    bool has_live_enemy_jump_inhibitor(const player* viewer, const unit& gravity_well);

    // The object: "attackable_enemy_units", "attackable_friendly_not_self_units",
    // "loot" (with a presence flag), "culture_data", "has_any_phase_lane_stabilizer",
    // "has_any_enemy_jump_inhibitor". Needs the simulation's serializer params.
    void serialize_gravity_well_last_detected_data(serializer& s, std::string_view key,
                                                   gravity_well_last_detected_data& data);
    // Both lists position-weighted, 1 with loot, the culture copy, both flags.
    u32 make_checksum(const gravity_well_last_detected_data& data);

    // A well as one player sees it; the player's record may be absent (no
    // player).
    bool has_been_detected(const unit& gravity_well, const gravity_well_player_data* player_data);
    std::optional<loot_contents> get_loot(const unit& gravity_well, const gravity_well_player_data* player_data);
    bool has_any_enemy_jump_inhibitor(const unit& gravity_well, const gravity_well_player_data* player_data);
} // namespace velk
