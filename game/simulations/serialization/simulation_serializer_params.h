#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity.h"

#include <memory>
#include <span>

namespace velk
{
    class serializer;
    class simulation;
    class entity_definition_factories;
    class entity_ptr_serialization_fixup_table;

    // What a serializer carries, in its params slot, while it reads or writes
    // a simulation's state: the definition factories through which
    // definition pointers are stored by index or by name, the simulation, and
    // for a read the table that collects the entity pointers to set once
    // every entity has been read.
    struct simulation_serializer_params
    {
        // With a new fix-up table when it is for a read.
        simulation_serializer_params(velk::entity_definition_factories* factories, velk::simulation* simulation,
                                     bool is_for_read, bool is_presentation_data_left_out = false);
        ~simulation_serializer_params();

        simulation_serializer_params(const simulation_serializer_params&) = delete;
        simulation_serializer_params& operator=(const simulation_serializer_params&) = delete;

        // The params installed in the serializer, or none.
        static simulation_serializer_params* get(const serializer& s);

        // Clears the serializer's params, which must be set.
        static void remove(serializer& s);

        // The table in which a pointer read with the id is recorded; none
        // while writing or when the id has no value. Reading needs the
        // params and their table.
        static velk::entity_ptr_serialization_fixup_table* get_entity_ptr_fixup_table(serializer& serializer,
                                                                                      entity_id id);

        // Reads simulation state data into the freshly constructed
        // simulation, as load_simulation_state_data does (the same function
        // under the name the game client's join code uses). False when the
        // data was refused; the simulation is then constructed-fresh again.
        [[nodiscard]] static bool install(velk::entity_definition_factories& factories, std::span<const u8> data,
                                          velk::simulation& simulation);

        velk::entity_definition_factories* entity_definition_factories = nullptr;
        velk::simulation* simulation = nullptr;
        std::unique_ptr<velk::entity_ptr_serialization_fixup_table> entity_ptr_serialization_fixup_table;
        // Leaves the units' presentation data (rendering data and ship
        // notifications) out of the walk; false in every walk of a whole
        // simulation, so that saves and state data keep it.
        bool is_presentation_data_left_out = false;
    };
} // namespace velk
