#pragma once

// The rows of the developer watch windows: one reflected value per property
// of a live unit, weapon or buff, read each time the window refreshes. The
// few rows that change the game do it only by sending debug commands, so
// that every peer makes the same change at the same tick.

#include "game/simulations/commands/command.h"
#include "game/simulations/options/simulation_options.h"

#include <functional>
#include <memory>
#include <string>

namespace velk
{
    class buff;
    class reflected_object;
    class simulation;
    class unit;
    class weapon;

    // The game client's path for a command the local player issues.
    using simulation_command_sender = std::function<void(command_ptr command)>;

    // The text of a unit or "none".
    std::string get_unit_debug_text(const unit* shown);

    // Sends the options as the debug action that replaces the simulation's
    // options.
    simulation_options_sender make_simulation_options_sender(simulation_command_sender send_command);

    // "definition" and the rows of the unit's kind (fleet, gravity well,
    // phase lane or any other unit), then "debugging" with its addresses.
    // The owner and stage drop boxes send debug actions through the sender.
    // The unit and the simulation must outlive the values.
    void reflect_unit_properties(simulation& simulation, const simulation_command_sender& send_command, unit& shown,
                                 reflected_object& object);

    // "definition", "yaw", "pitch" (degrees, no fraction digits). The
    // weapon must outlive the values.
    void reflect_weapon_properties(const weapon& shown, reflected_object& object);

    // "definition". The buff must outlive the values.
    void reflect_buff_properties(const buff& shown, reflected_object& object);

    // "options", expanded, holding the options' own values; an edit sends
    // the changed copy through the sender.
    void reflect_simulation_options(const simulation_options& options, const simulation_options_sender& send_options,
                                    reflected_object& object);

    // The yaw or pitch of a turret as the watch view shows it: degrees
    // without fraction digits.
    std::string format_weapon_angle_degrees(f32 radians);
} // namespace velk
