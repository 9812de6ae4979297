#pragma once

namespace velk
{
    class ability;
    class simulation;
    class unit;

    // Uses the ability the way its active actions are aimed: untargeted, or
    // on, at or along the target unit, which a targeted use needs. Answers
    // whether it was used.
    bool try_use_ability_by_targeting(ability& used, simulation& simulation, unit* target);
} // namespace velk
