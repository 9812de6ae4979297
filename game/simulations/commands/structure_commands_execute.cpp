#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/commands/structure_commands.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace
    {
        bool has_planet_data_for_structure_command(const unit& candidate)
        {
            return candidate.get_planet_data() != nullptr;
        }
    } // namespace

    // Structure building, stopping, reordering and removal come with the
    // planets' structures.
    void build_structure_command::execute(simulation&, player_index) {}

    void stop_build_structure_command::execute(simulation&, player_index) {}

    void move_build_structure_command::execute(simulation&, player_index) {}

    void remove_structure_command::execute(simulation&, player_index) {}

    // Track upgrades come with the planets' tracks.
    void upgrade_planet_track_command::execute(simulation&, player_index) {}

    void stop_upgrade_planet_track_command::execute(simulation&, player_index) {}

    void move_upgrade_planet_track_command::execute(simulation&, player_index) {}

    void set_planet_structure_plate_spin_command::execute(simulation& simulation, player_index issuing_player)
    {
        // An infinite or undefined spin wraps to nothing sensible: refused.
        if (!is_finite_command_value(destination_spin))
        {
            return;
        }
        unit* const planet =
            get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
        if (planet == nullptr)
        {
            return;
        }
        planet_data& data = *planet->get_planet_data();
        data.destination_structure_plate_spin = normalize_plate_spin(destination_spin);
        data.set_is_structure_plate_spin_changing(true);
        simulation.get_units().add_planet_with_changing_structure_plate_spin(*planet);
        // The structure lists come with the planets' structures.
    }

    void stop_planet_structure_plate_spin_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const planet =
            get_commanded_unit(simulation, planet_id, issuing_player, has_planet_data_for_structure_command);
        if (planet == nullptr)
        {
            return;
        }
        // The planet stays listed until the list's next update erases it.
        planet->get_planet_data()->set_is_structure_plate_spin_changing(false);
    }
} // namespace velk
