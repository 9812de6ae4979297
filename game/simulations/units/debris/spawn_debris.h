#pragma once

namespace velk
{
    class simulation;
    class unit;
    class unit_definition;
    struct debris_data;
    struct spawn_loot;

    // Stages the wreckage of a dead unit at its debris time, drawing from the
    // simulation's random stream in a fixed order so that every peer makes
    // the same pieces: the generic pieces of its definition's debris group
    // (all small ones before the large count is drawn), its custom pieces,
    // each placed where it belonged on the hull, and its loot. A wreck that
    // can move keeps drifting. Nothing happens for a unit outside every
    // gravity well.
    void spawn_debris(simulation& simulation, unit& dead);

    // One piece of the definition somewhere in the wreck's box, turned at
    // random; a piece definition without a debris part creates nothing and
    // draws nothing.
    void spawn_generic_debris_piece(simulation& simulation, unit& dead, const unit_definition& piece);

    // One custom piece, placed exactly at its basis on the wreck; a piece
    // definition without a debris part creates nothing and draws nothing.
    void spawn_custom_debris_piece(simulation& simulation, unit& dead, const debris_data& entry);

    // The loot unit, lying in the plane of the wreck's gravity well with the
    // wreck's drift, holding contents drawn from the record.
    void spawn_debris_loot(simulation& simulation, unit& dead, const spawn_loot& loot);
} // namespace velk
