#include "game/simulations/serialization/simulation_serializer_params.h"

#include "engine/serialization/serializer.h"
#include "engine/utility/assert.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_state_data.h"

namespace velk
{
    simulation_serializer_params::simulation_serializer_params(velk::entity_definition_factories* factories,
                                                               velk::simulation* simulation, bool is_for_read,
                                                               bool is_presentation_data_left_out)
        : entity_definition_factories(factories), simulation(simulation),
          entity_ptr_serialization_fixup_table(
              is_for_read ? std::make_unique<velk::entity_ptr_serialization_fixup_table>() : nullptr),
          is_presentation_data_left_out(is_presentation_data_left_out)
    {
    }

    simulation_serializer_params::~simulation_serializer_params() = default;

    bool simulation_serializer_params::install(velk::entity_definition_factories& factories, std::span<const u8> data,
                                               velk::simulation& simulation)
    {
        return load_simulation_state_data(factories, data, simulation);
    }

    simulation_serializer_params* simulation_serializer_params::get(const serializer& s)
    {
        return static_cast<simulation_serializer_params*>(s.get_params());
    }

    void simulation_serializer_params::remove(serializer& serializer)
    {
        if (VELK_CHECK(serializer.get_params() != nullptr))
        {
            serializer.clear_params();
        }
    }

    velk::entity_ptr_serialization_fixup_table* simulation_serializer_params::get_entity_ptr_fixup_table(
        serializer& serializer, entity_id id)
    {
        if (serializer.is_writing() || !id.has_value())
        {
            return nullptr;
        }
        simulation_serializer_params* const params = get(serializer);
        if (!VELK_CHECK(params != nullptr))
        {
            return nullptr;
        }
        velk::entity_ptr_serialization_fixup_table* const fixup_table =
            params->entity_ptr_serialization_fixup_table.get();
        if (!VELK_CHECK(fixup_table != nullptr))
        {
            return nullptr;
        }
        return fixup_table;
    }
} // namespace velk
