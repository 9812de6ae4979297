#pragma once

namespace velk
{
    class player;
    class simulation;
    class unit;

    // Gives the unit (not a gravity well, not a phase lane) to the new owner
    // or to none; nothing happens when the owner stays. A change from one
    // player to another is a change to none followed by one to the new
    // owner. Everyone who keeps per-owner bookkeeping of the unit is told in
    // a fixed order: the owners' unit lists, the unit's strikecraft, its
    // factory, planet, buffs and modifiers, its gravity well's and phase
    // lane's records and its destination's incoming counts, then the
    // listener and (unless skip_audit_log) the audit log.
    // is_unit_being_created is set only by the commit of a new unit, whose
    // owner registers it itself; it then had no owner.
    void change_unit_owner_player(simulation& simulation, unit& changed, player* new_owner,
                                  const bool& is_unit_being_created, const bool& skip_audit_log,
                                  const bool& suppress_notifications);
} // namespace velk
