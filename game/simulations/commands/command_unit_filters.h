#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class unit;

    // The filters commands hand to the routine that collects the units they
    // may act on (which already keeps only existing units the issuing player
    // may command). Each answers whether the command applies to the unit.

    // Building and stopping builds through a fleet: the unit is a fleet.
    bool is_fleet_command_unit(const unit& candidate);
    // Building by a unit that builds itself: it has a unit factory and is
    // not a structure, or only a pseudo structure.
    bool can_build_units_itself(const unit& candidate);
    // Rotating: its physics part can turn it.
    bool can_rotate_command_unit(const unit& candidate);
    // Moving: its physics part can move it in a line, it is not fully
    // unbuilt, and it has a gravity well (itself when it is one, else the
    // one it is in) or a destination gravity well.
    bool can_move_command_unit(const unit& candidate);
    // Creating and joining fleets: it is not a fleet, not a special
    // operation unit, and its definition may join fleets.
    bool can_join_fleet_command_unit(const unit& candidate);
    // A destination or target a command may name: not a docked
    // strikecraft, and a gravity well or a unit with a current or
    // destination gravity well.
    bool is_valid_command_destination_unit(const unit& candidate);
    // Changing a carrier's strikecraft count: it is a carrier with the slot.
    bool is_carrier_with_slot(const unit& candidate, u32 slot_index);
} // namespace velk
