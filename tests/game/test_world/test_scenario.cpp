#include "tests/game/test_world/test_scenario.h"

#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <fmt/format.h>

namespace velk::testing
{
    scenario make_test_scenario(std::string script_text)
    {
        test_world_data& data = test_world_data::get();
        scenario_galaxy galaxy;
        const unit_definition* well = &data.unit("test_gravity_well");
        const unit_definition* planet = &data.unit("test_planet");
        galaxy.gravity_wells = {
            {well, {0.0, 0.0, 0.0}, 2000.f, planet},
            {well, {20000.0, 0.0, 0.0}, 2000.f, planet},
            {well, {40000.0, 0.0, 0.0}, 2000.f, nullptr},
        };
        galaxy.phase_lanes = {{0, 1}, {1, 2}};
        return scenario(resource_id(std::string("test_scenario")), std::move(script_text), std::move(galaxy));
    }

    namespace
    {
        class test_scenario_script final : public script
        {
          public:
            test_scenario_script(std::string name, std::string text, std::vector<std::string>& calls)
                : _name(std::move(name)), _text(std::move(text)), _calls(calls)
            {
            }

            bool has_function(std::string_view function) const override
            {
                return _text.find(function) != std::string::npos;
            }
            void call_function(std::string_view function, simulation_script_context&) override
            {
                _calls.push_back(fmt::format("{}:{}", _name, function));
            }
            void call_function_for_update(std::string_view, simulation_script_context&, f64) override {}
            void call_function_for_setup_player(std::string_view function, simulation&, velk::player& player) override
            {
                _calls.push_back(fmt::format("{}:{}:{}", _name, function, player.get_player_index().value()));
            }

          private:
            std::string _name;
            std::string _text;
            std::vector<std::string>& _calls;
        };
    } // namespace

    std::unique_ptr<script> test_script_runner::make_script(std::string_view name, std::string_view text)
    {
        return std::make_unique<test_scenario_script>(std::string(name), std::string(text), calls);
    }

    lobby_player_slots make_test_player_slots(u32 count)
    {
        lobby_player_slots slots;
        for (u32 i = 0; i < count && i < slots.size(); ++i)
        {
            const std::string name = fmt::format("Player {}", i);
            slots[i].name = std::u16string(name.begin(), name.end());
            slots[i].status = player_slot_status::human;
            slots[i].pick.definition.set_id(resource_id(std::string("test_player_starting")));
        }
        return slots;
    }

    std::vector<unit*> get_test_gravity_wells(test_world& world)
    {
        std::vector<unit*> wells;
        for (unit* each : world.sim.get_units().get_all_units())
        {
            if (each->is_gravity_well())
            {
                wells.push_back(each);
            }
        }
        return wells;
    }

    void run_tick_with_frames(test_world& world, command_frame_queue& frames)
    {
        world.run_tick([&world, &frames](simulation_tick tick) {
            while (!frames.empty() && frames.front().execute_tick == tick)
            {
                frames.front().command->execute(world.sim, frames.front().player_index);
                frames.pop_front();
            }
        });
    }

    std::vector<command_frame> make_test_command_frames(test_world& world)
    {
        std::vector<command_frame> frames;
        const u32 next = world.sim.get_current_tick().value() + 1;
        const std::vector<unit*> wells = get_test_gravity_wells(world);
        if (wells.size() < 2)
        {
            return frames;
        }
        const u16 player = static_cast<u16>((next / 20) % 2);
        if (next % 20 == 0)
        {
            auto create = std::make_unique<debug_action_command>();
            create->action = debug_action::create_unit;
            create->unit_definition.set_id(resource_id(std::string("test_ship")));
            unit* well = wells[(next / 20) % wells.size()];
            create->gravity_well_id = well->get_id();
            create->position = well->get_transform().position + double3{100.0 * player, 0.0, 50.0};
            create->player_index = player_index(player);
            create->count = 1;
            frames.push_back(command_frame{simulation_tick(next), player_index(player), std::move(create)});
        }
        if (next % 30 == 0)
        {
            auto move = std::make_unique<move_command>();
            for (unit* each : world.sim.get_units().get_all_units())
            {
                if (each->get_owner_player() != nullptr &&
                    each->get_owner_player()->get_player_index() == player_index(player) && !each->is_gravity_well())
                {
                    move->mover_ids.push_back(each->get_id());
                }
            }
            move->target_id = wells[(next / 30) % wells.size()]->get_id();
            move->spacing_scalar = 1.f;
            frames.push_back(command_frame{simulation_tick(next), player_index(player), std::move(move)});
        }
        return frames;
    }
} // namespace velk::testing
