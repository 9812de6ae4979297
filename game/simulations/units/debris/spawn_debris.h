#pragma once

namespace velk
{
    class simulation;
    class unit;
    struct debris_data;

    // Stages the wreckage of a dead unit at its debris time: the custom
    // pieces of its definition, each placed where it belonged on the hull,
    // with a lifetime and a drift drawn from the simulation's random stream
    // in a fixed order. Nothing happens for a unit outside every gravity
    // well. The generic pieces of the debris groups and the loot come with
    // the debris uniforms and the loot contents.
    void spawn_debris(simulation& simulation, unit& dead);

    // One custom piece; a piece definition without a debris part creates
    // nothing and draws nothing.
    void spawn_custom_debris_piece(simulation& simulation, unit& dead, const debris_data& entry);
} // namespace velk
