#include "game/simulations/debug/simulation_property_views.h"

#include "engine/reflection/reflected_function_value.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_object_value.h"
#include "engine/reflection/reflected_value.h"
#include "engine/strings/win32_marshal_string.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_name_data.h"
#include "game/simulations/weapons/weapon.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        std::string property_view_id_text(const unit* shown)
        {
            return shown != nullptr ? fmt::format("{}", shown->get_id()) : std::string("none");
        }

        std::string property_view_player_text(const player& shown)
        {
            return fmt::format("{} : {}", shown.get_player_index(), wide_to_utf8_string(shown.get_name()));
        }

        // The unit's owner as a drop box over "none" and the simulation's
        // players; a choice sends the change of ownership as a debug action.
        class unit_owner_player_value final : public reflected_value
        {
          public:
            unit_owner_player_value(simulation& simulation, simulation_command_sender send_command, const unit& shown)
                : reflected_value("owner_player", true), _simulation(simulation),
                  _send_command(std::move(send_command)), _unit(shown)
            {
            }

            bool is_changable() const override { return true; }
            reflected_value_item_type get_item_type() const override { return reflected_value_item_type::drop_box; }

            std::string to_string() const override
            {
                const player* owner = _unit.get_owner_player();
                return owner != nullptr ? property_view_player_text(*owner) : std::string("none");
            }

            u64 get_drop_box_item_count() const override { return players().size() + 1; }

            std::optional<u64> get_drop_box_selected_item_index() const override
            {
                const player* owner = _unit.get_owner_player();
                const std::vector<player*>& all = players();
                for (u64 i = 0; owner != nullptr && i < all.size(); ++i)
                {
                    if (all[i] == owner)
                    {
                        return i + 1;
                    }
                }
                return 0;
            }

            std::string get_drop_box_item_text(u64 index) const override
            {
                const std::vector<player*>& all = players();
                if (index == 0 || index > all.size())
                {
                    return "none";
                }
                return property_view_player_text(*all[index - 1]);
            }

            void set_drop_box_selected_item_index(u64 index) override
            {
                const std::vector<player*>& all = players();
                if (index > all.size())
                {
                    return;
                }
                auto command = std::make_unique<debug_action_command>();
                command->action = debug_action::change_unit_ownership;
                command->unit_id = _unit.get_id();
                if (index > 0)
                {
                    command->player_index = all[index - 1]->get_player_index();
                }
                _send_command(std::move(command));
            }

          private:
            const std::vector<player*>& players() const { return _simulation.get_players().get_all_players(); }

            simulation& _simulation;
            simulation_command_sender _send_command;
            const unit& _unit;
        };

        // The unit's stage as a drop box over its definition's stages; a
        // choice sends the change of stage as a debug action.
        class unit_stage_value final : public reflected_value
        {
          public:
            unit_stage_value(simulation_command_sender send_command, const unit& shown)
                : reflected_value("stage", true), _send_command(std::move(send_command)), _unit(shown)
            {
            }

            bool is_changable() const override { return stage_count() > 1; }
            reflected_value_item_type get_item_type() const override { return reflected_value_item_type::drop_box; }

            std::string to_string() const override
            {
                const named_integral<u8> stage = _unit.get_current_stage_index();
                return stage.has_value() ? fmt::format("{}", stage.value()) : std::string("none");
            }

            u64 get_drop_box_item_count() const override { return stage_count(); }

            std::optional<u64> get_drop_box_selected_item_index() const override
            {
                const named_integral<u8> stage = _unit.get_current_stage_index();
                if (!stage.has_value())
                {
                    return std::nullopt;
                }
                return stage.value();
            }

            std::string get_drop_box_item_text(u64 index) const override { return fmt::format("{}", index); }

            void set_drop_box_selected_item_index(u64 index) override
            {
                if (!is_changable() || index >= stage_count())
                {
                    return;
                }
                auto command = std::make_unique<debug_action_command>();
                command->action = debug_action::change_unit_stage;
                command->unit_id = _unit.get_id();
                command->new_stage_index = named_integral<u8>(static_cast<u8>(index));
                _send_command(std::move(command));
            }

          private:
            u64 stage_count() const { return _unit.get_definition()->stages.stages.size(); }

            simulation_command_sender _send_command;
            const unit& _unit;
        };

        void add_property_text(reflected_object& object, std::string name, std::function<std::string()> text)
        {
            object.add_value(make_shared_reflected_function_value(std::move(name), std::move(text)));
        }

        void add_unit_debugging_object(const unit& shown, reflected_object& object)
        {
            auto debugging = std::make_shared<reflected_object>();
            add_property_text(*debugging, "unit*",
                              [&shown] { return fmt::format("(velk::unit*){}", static_cast<const void*>(&shown)); });
            if (shown.has_physics_data())
            {
                add_property_text(*debugging, "unit_physics_data*", [&shown] {
                    return fmt::format("(velk::unit_physics_data*){}",
                                       static_cast<const void*>(&shown.get_physics_data()));
                });
            }
            object.add_value(std::make_shared<reflected_object_value>("debugging", std::move(debugging)));
        }
    } // namespace

    std::string get_unit_debug_text(const unit* shown)
    {
        return shown != nullptr ? shown->to_string() : std::string("none");
    }

    std::string format_weapon_angle_degrees(f32 radians)
    {
        const f32 degrees = radians * 180.f * 0.31830987f;
        return fmt::format("{:.0f}", degrees);
    }

    simulation_options_sender make_simulation_options_sender(simulation_command_sender send_command)
    {
        return [send_command = std::move(send_command)](const simulation_options& options) {
            auto command = std::make_unique<debug_action_command>();
            command->action = debug_action::set_simulation_options;
            command->simulation_options = options;
            send_command(std::move(command));
        };
    }

    void reflect_unit_properties(simulation& simulation, const simulation_command_sender& send_command, unit& shown,
                                 reflected_object& object)
    {
        add_property_text(object, "definition", [&shown] { return shown.get_definition()->get_name(); });
        if (const fleet_data* fleet = shown.get_fleet_data())
        {
            add_property_text(object, "fleet_leader", [fleet] { return get_unit_debug_text(fleet->get_leader()); });
        }
        else if (const gravity_well_data* gravity_well = shown.get_gravity_well_data())
        {
            add_property_text(object, "max_player_phase_resonance_points", [gravity_well] {
                return fmt::format("{}", gravity_well->max_player_phase_resonance_points);
            });
            // The inspecting player's records of the well come with the
            // gravity wells; without them nothing more is listed.
            return;
        }
        else if (const phase_lane_data* lane = shown.get_phase_lane_data())
        {
            add_property_text(object, "gravity_well_a",
                              [lane] { return property_view_id_text(lane->get_gravity_well_a()); });
            add_property_text(object, "gravity_well_b",
                              [lane] { return property_view_id_text(lane->get_gravity_well_b()); });
        }
        else
        {
            add_property_text(object, "gravity_well",
                              [&shown] { return property_view_id_text(shown.get_current_gravity_well()); });
            add_property_text(object, "phase_lane",
                              [&shown] { return property_view_id_text(shown.get_current_phase_lane()); });
            add_property_text(object, "formation", [&shown] {
                const formation* member_of = shown.get_formation_member()._formation;
                return member_of != nullptr ? fmt::format("{}", member_of->get_id()) : std::string("none");
            });
            add_property_text(object, "owner_fleet",
                              [&shown] { return property_view_id_text(shown.get_owner_fleet()); });
            object.add_value(std::make_shared<unit_owner_player_value>(simulation, send_command, shown));
            object.add_value(std::make_shared<unit_stage_value>(send_command, shown));
            if (const unit_name_data* name = shown.get_name_data(); name != nullptr && !name->name.empty())
            {
                add_property_text(object, "name", [name] { return name->name; });
            }
            if (const unit_build_data* build = shown.get_build_data();
                build != nullptr && build->get_build_percentage() < 1.f)
            {
                object.add_value(make_shared_reflected_float_value("build_percentage",
                                                                   [build] { return build->get_build_percentage(); }));
            }
            object.add_value(
                make_shared_reflected_bool_value("ai_enabled", [&shown] { return shown.get_ai().enabled; }));
        }
        add_unit_debugging_object(shown, object);
    }

    void reflect_weapon_properties(const weapon& shown, reflected_object& object)
    {
        add_property_text(object, "definition", [&shown] { return shown.get_definition()->get_id().get_text(); });
        add_property_text(object, "yaw", [&shown] { return format_weapon_angle_degrees(shown.yaw_pitch.yaw); });
        add_property_text(object, "pitch", [&shown] { return format_weapon_angle_degrees(shown.yaw_pitch.pitch); });
    }

    void reflect_buff_properties(const buff& shown, reflected_object& object)
    {
        add_property_text(object, "definition", [&shown] { return shown.get_definition()->get_id().get_text(); });
    }

    void reflect_simulation_options(const simulation_options& options, const simulation_options_sender& send_options,
                                    reflected_object& object)
    {
        auto nested = std::make_shared<reflected_object>();
        std::vector<std::shared_ptr<reflected_value>> values;
        simulation_options::make_reflected_values(options, send_options, values);
        for (std::shared_ptr<reflected_value>& value : values)
        {
            nested->add_value(std::move(value));
        }
        object.add_value(
            std::make_shared<reflected_object_value>("options", std::move(nested), nullptr, nullptr, true));
    }
} // namespace velk
