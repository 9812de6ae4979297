#pragma once

namespace velk
{
    class serializer;

    // The physics part of a unit definition: the unit is simulated by
    // physics. So far the two movement switches that commands read; the
    // other fields come with the unit movement.
    struct unit_physics_definition
    {
        bool can_move_linear = false;
        bool can_move_angular = false;
    };

    // "can_move_linear" and "can_move_angular", each false when absent.
    void serialize(serializer& s, unit_physics_definition& definition);
} // namespace velk
