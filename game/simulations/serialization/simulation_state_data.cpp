#include "game/simulations/serialization/simulation_state_data.h"

#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/path_tracking_reader.h"
#include "engine/serialization/serializer.h"
#include "engine/utility/assert.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"

#include <fmt/format.h>

namespace velk
{
    namespace simulation_state_data_detail
    {
        void write_simulation_walk(bitbuffer_writer& writer, entity_definition_factories& factories,
                                   simulation& simulation)
        {
            serializer s(writer);
            simulation_serializer_params params(&factories, &simulation, false);
            s.set_params(&params);
            simulation.serialize(s);
            VELK_ASSERT(s.get_params() != nullptr);
            simulation_serializer_params::remove(s);
        }
    } // namespace simulation_state_data_detail

    simulation_state_data make_simulation_state_data(entity_definition_factories& factories, simulation& simulation)
    {
        bitbuffer_writer counter = bitbuffer_writer::make_counting();
        simulation_state_data_detail::write_simulation_walk(counter, factories, simulation);

        simulation_state_data state;
        state.size = (counter.get_bit_position() + 7) / 8;
        state.data = std::make_unique<u8[]>(state.size);
        bitbuffer_writer writer(std::span<u8>(state.data.get(), state.size), nullptr);
        simulation_state_data_detail::write_simulation_walk(writer, factories, simulation);
        VELK_ASSERT(!writer.is_count_only());
        VELK_ASSERT(state.size == 0 || writer.get_data() == state.data.get());
        VELK_ASSERT(writer.get_bit_position() == counter.get_bit_position());
        VELK_LOG("make_simulation_state_data : {} bytes", state.size);
        return state;
    }

    bool load_simulation_state_data(entity_definition_factories& factories, std::span<const u8> data,
                                    simulation& simulation, std::string* error)
    {
        bitbuffer_reader reader(data);
        path_tracking_reader tracking(reader);
        serializer s(tracking);
        VELK_ASSERT(s.get_params() == nullptr);
        simulation_serializer_params params(&factories, &simulation, true);
        s.set_params(&params);
        simulation.serialize(s);
        simulation_serializer_params::remove(s);
        VELK_ASSERT(params.simulation != nullptr);
        VELK_ASSERT(params.entity_ptr_serialization_fixup_table != nullptr);

        // Every bit of the data must belong to the walk; more than the
        // padding of the last byte left over is data of another layout.
        const u64 padding_bits = static_cast<u64>(data.size()) * 8 - reader.get_bit_position();
        if (reader.get_error_count() == 0 && padding_bits >= 8)
        {
            tracking.add_error(fmt::format("simulation state data has {} bytes more than its walk", padding_bits / 8));
        }
        if (reader.get_error_count() != 0)
        {
            std::string problem = fmt::format("{}. field={}", reader.get_first_error(), tracking.get_first_error_path());
            VELK_LOG("WARNING: simulation state refused: {}", problem);
            if (error != nullptr)
            {
                *error = std::move(problem);
            }
            simulation.discard_loaded_state();
            return false;
        }
        if (!simulation.on_loaded(*params.entity_ptr_serialization_fixup_table, error))
        {
            simulation.discard_loaded_state();
            return false;
        }
        return true;
    }
} // namespace velk
