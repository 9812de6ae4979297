#include "game/simulations/serialization/simulation_state_data.h"

#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/path_tracking_reader.h"
#include "engine/serialization/serializer.h"
#include "engine/utility/assert.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"

#include <fmt/format.h>

namespace velk
{
    namespace simulation_state_data_detail
    {

        // Reports the first error with its field, and throws the half-read
        // state away.
        bool refuse_read(path_tracking_reader& tracking, std::string_view inner_first_error, simulation& simulation,
                         std::string* error)
        {
            const std::string& message = tracking.get_first_error_message().empty()
                                             ? std::string(inner_first_error)
                                             : tracking.get_first_error_message();
            std::string problem = fmt::format("{}. field={}", message, tracking.get_first_error_path());
            VELK_LOG("WARNING: simulation state refused: {}", problem);
            if (error != nullptr)
            {
                *error = std::move(problem);
            }
            simulation.discard_loaded_state();
            return false;
        }

        // The walk with fresh params, then the checks and the completion.
        // With the data's size in bits (a bit buffer), more than one byte of
        // it left unread is data of another layout.
        bool read_walk(serializer& s, path_tracking_reader& tracking, entity_definition_factories& factories,
                       simulation& simulation, const bitbuffer_reader* bits, std::string* error)
        {
            VELK_ASSERT(s.get_params() == nullptr);
            simulation_serializer_params params(&factories, &simulation, true);
            s.set_params(&params);
            simulation.serialize(s);
            simulation_serializer_params::remove(s);
            VELK_ASSERT(params.simulation != nullptr);
            VELK_ASSERT(params.entity_ptr_serialization_fixup_table != nullptr);
            if (tracking.get_error_count() == 0 && bits != nullptr &&
                bits->get_bit_size() - bits->get_bit_position() >= 8)
            {
                tracking.add_error(fmt::format("simulation state data has {} bytes more than its walk",
                                               (bits->get_bit_size() - bits->get_bit_position()) / 8));
            }
            if (tracking.get_error_count() != 0)
            {
                return refuse_read(tracking, bits != nullptr ? std::string_view(bits->get_first_error()) : "read error",
                                   simulation, error);
            }
            if (!simulation.on_loaded(*params.entity_ptr_serialization_fixup_table, error))
            {
                simulation.discard_loaded_state();
                return false;
            }
            return true;
        }
    } // namespace simulation_state_data_detail

    simulation_state_data make_simulation_state_data(entity_definition_factories& factories, simulation& simulation)
    {
        bitbuffer_writer counter = bitbuffer_writer::make_counting();
        write_simulation_state(factories, counter, simulation);

        simulation_state_data state;
        state.size = (counter.get_bit_position() + 7) / 8;
        state.data = std::make_unique<u8[]>(state.size);
        bitbuffer_writer writer(std::span<u8>(state.data.get(), state.size), nullptr);
        write_simulation_state(factories, writer, simulation);
        VELK_ASSERT(!writer.is_count_only());
        VELK_ASSERT(state.size == 0 || writer.get_data() == state.data.get());
        VELK_ASSERT(writer.get_bit_position() == counter.get_bit_position());
        VELK_LOG("make_simulation_state_data : {} bytes", state.size);
        return state;
    }

    void write_simulation_state(entity_definition_factories& factories, writer& destination, simulation& simulation)
    {
        serializer s(destination);
        simulation_serializer_params params(&factories, &simulation, false);
        s.set_params(&params);
        simulation.serialize(s);
        VELK_ASSERT(s.get_params() != nullptr);
        simulation_serializer_params::remove(s);
    }

    bool read_simulation_state(entity_definition_factories& factories, reader& source, simulation& simulation,
                               std::string* error)
    {
        path_tracking_reader tracking(source);
        serializer s(tracking);
        if (!check_simulation_serialization_version(s))
        {
            return simulation_state_data_detail::refuse_read(tracking, "", simulation, error);
        }
        return simulation_state_data_detail::read_walk(s, tracking, factories, simulation, nullptr, error);
    }

    bool load_simulation_state_data(entity_definition_factories& factories, std::span<const u8> data,
                                    simulation& simulation, std::string* error)
    {
        bitbuffer_reader reader(data);
        path_tracking_reader tracking(reader);
        serializer s(tracking);
        return simulation_state_data_detail::read_walk(s, tracking, factories, simulation, &reader, error);
    }
} // namespace velk
