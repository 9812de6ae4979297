#include "game/simulations/scenarios/scenario_setup.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    namespace
    {
        void serialize_scenario_setup_object(serializer& s, scenario_setup& setup)
        {
            if (s.is_reading())
            {
                setup.scenario = resource_id::read(s.get_reader(), "scenario");
            }
            else
            {
                resource_id::write(s.get_writer(), "scenario", setup.scenario);
            }
            serialize_lobby_player_slots(s, "player_slots", setup.player_slots);
            serialize(s, "random_seed", setup.random_seed);
            serialize(s, "simulation_options", setup.simulation_options);
        }
    } // namespace

    void serialize_scenario_setup_fields(serializer& s, std::string_view key, scenario_setup& setup)
    {
        begin_object(s, key);
        serialize_scenario_setup_object(s, setup);
        end_object(s);
    }

    void serialize_scenario_setup(serializer& s, std::string_view key, std::optional<scenario_setup>& setup)
    {
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            setup.reset();
            if (is_present)
            {
                serialize_scenario_setup_fields(s, key, setup.emplace());
            }
        }
        else
        {
            s.get_writer().write_presence(key, setup.has_value());
            if (setup.has_value())
            {
                serialize_scenario_setup_fields(s, key, *setup);
            }
        }
    }
} // namespace velk
