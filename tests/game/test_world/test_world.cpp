#include "tests/game/test_world/test_world.h"

#include "engine/localization/localized_text_factory.h"
#include "engine/resources/resource_system.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/uniforms/game_uniforms.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk::testing
{
    namespace test_world_detail
    {
        // The loaded data, kept until the process ends.
        struct loaded_data
        {
            loaded_data() : resources(nullptr), texts(resources), factories(resources, &texts, &uniforms)
            {
                resources.set_providers(
                    {resource_provider(VELK_PROJECT_DIR "/data", resource_provider_type::base_folder),
                     resource_provider(VELK_PROJECT_DIR "/tests/game/test_world/data",
                                       resource_provider_type::mod_folder)});
                texts.load("en");
                uniforms.create_registry(resources, &texts);
                uniforms.load_all();
                // Kept for the one test that checks them (see the header).
                const alert_handler previous = get_alert_handler();
                get_alert_handler() = [this](const char*, u32, const char* text, const char*) {
                    definition_load_alerts.emplace_back(text);
                    return error_handler_result::skip;
                };
                factories.load_all();
                get_alert_handler() = previous;
                // The test scenario's seats pick this faction. It joins the
                // pickable ones once the uniforms were checked: it has none
                // of the parts the lobby shows.
                resource_ptr<player_definition> pickable;
                pickable.set_id(resource_id(std::string("test_player_starting")));
                uniforms.player.pickable_players.push_back(pickable);
            }
            ~loaded_data() { factories.unload_all(); }

            resource_system resources;
            localized_text_factory texts;
            game_uniforms uniforms;
            entity_definition_factories factories;
            std::vector<std::string> definition_load_alerts;
        };

        loaded_data& data()
        {
            static loaded_data instance;
            return instance;
        }
    } // namespace test_world_detail

    test_world_data::test_world_data() = default;

    test_world_data& test_world_data::get()
    {
        static test_world_data instance;
        test_world_detail::data();
        return instance;
    }

    localized_text_factory& test_world_data::texts()
    {
        return test_world_detail::data().texts;
    }

    const std::vector<std::string>& test_world_data::definition_load_alerts()
    {
        return test_world_detail::data().definition_load_alerts;
    }

    game_uniforms& test_world_data::uniforms()
    {
        return test_world_detail::data().uniforms;
    }

    entity_definition_factories& test_world_data::factories()
    {
        return test_world_detail::data().factories;
    }

    const unit_definition& test_world_data::unit(std::string_view id)
    {
        return factories().unit.get_definition(resource_id(std::string(id)));
    }

    const player_definition& test_world_data::player(std::string_view id)
    {
        return factories().player.get_definition(resource_id(std::string(id)));
    }

    const buff_definition& test_world_data::buff(std::string_view id)
    {
        return factories().buff.get_definition(resource_id(std::string(id)));
    }

    namespace test_world_detail
    {
        // The worlds alive now: the factories stay installed until the last
        // one goes.
        int living_world_count = 0;
    } // namespace test_world_detail

    test_world::resource_ptr_installation::resource_ptr_installation()
    {
        if (test_world_detail::living_world_count++ == 0)
        {
            entity_definition_factories::install_resource_ptr_factories(&test_world_data::get().factories());
        }
    }

    test_world::resource_ptr_installation::~resource_ptr_installation()
    {
        if (--test_world_detail::living_world_count == 0)
        {
            entity_definition_factories::install_resource_ptr_factories(nullptr);
        }
    }

    test_world::test_world(const test_world_options& options)
        : pools(options.preallocate_pools), sim(test_world_data::get().uniforms(), owner_context, pools, listener)
    {
        if (options.is_setup)
        {
            sim.setup(options.random_seed, options.options);
            sim.is_player_victory_enabled = options.is_player_victory_enabled;
        }
    }

    test_world::~test_world()
    {
        if (sim.is_setup())
        {
            sim.teardown();
        }
    }

    const velk::unit_definition& test_world::get_unit_definition(std::string_view id) const
    {
        return test_world_data::get().unit(id);
    }

    velk::player* test_world::add_player(u16 index, std::string_view definition)
    {
        velk::player* const added =
            sim.get_players().create_player(test_world_data::get().player(definition), player_index(index), false);
        sim.get_players().build_player_array();
        return added;
    }

    velk::player* test_world::add_npc_player(u16 index, std::string_view definition)
    {
        velk::player* const added =
            sim.get_players().create_player(test_world_data::get().player(definition), player_index(index), true);
        sim.get_players().build_player_array();
        return added;
    }

    create_unit_params test_world::make_params(std::string_view definition, const double3& position,
                                               create_unit_source source) const
    {
        return create_unit_params(source, &get_unit_definition(definition), galaxy_transform{position, {}});
    }

    unit* test_world::stage_unit(const create_unit_params& params)
    {
        return sim.get_units().stage_create_unit(params);
    }

    unit* test_world::create_unit(std::string_view definition, unit* gravity_well, velk::player* owner,
                                  const double3& position)
    {
        create_unit_params params = make_params(definition, position);
        params.current_gravity_well = gravity_well;
        params.owner_player = owner;
        unit* const created = stage_unit(params);
        commit();
        return created;
    }

    unit* test_world::place_gravity_well(const double3& position, std::string_view definition,
                                         const gravity_well_params& params)
    {
        create_unit_params create_params = make_params(definition, position);
        create_params.gravity_well_params = params;
        if (get_unit_definition(definition).gravity_well_fixture != nullptr)
        {
            create_params.fixture_params.emplace();
        }
        unit* const well = stage_unit(create_params);
        commit();
        if (params.orbit_parent != nullptr)
        {
            params.orbit_parent->get_gravity_well_data()->add_orbit_child(*well);
        }
        return well;
    }

    unit* test_world::place_planet(unit* gravity_well, const double3& position, std::string_view definition)
    {
        create_unit_params params = make_params(definition, position);
        params.fixture_params.emplace().is_planet = true;
        params.current_gravity_well = gravity_well;
        unit* const planet = stage_unit(params);
        commit();
        return planet;
    }

    unit* test_world::place_fixture(unit* gravity_well, const double3& position, std::string_view definition)
    {
        create_unit_params params = make_params(definition, position);
        params.fixture_params.emplace();
        params.current_gravity_well = gravity_well;
        unit* const fixture = stage_unit(params);
        commit();
        return fixture;
    }

    test_world::small_galaxy test_world::place_small_galaxy()
    {
        small_galaxy galaxy;
        gravity_well_params params;
        params.move_area_circles = {circle{{0.f, 0.f}, 2000.f}};
        params.primary_fixture_radius = 400.f;
        galaxy.a = place_gravity_well({0.0, 0.0, 0.0}, "test_gravity_well", params);
        galaxy.star = place_fixture(galaxy.a, {0.0, 0.0, 0.0}, "test_star");
        params.orbit_parent = galaxy.a;
        galaxy.b = place_gravity_well({20000.0, 0.0, 0.0}, "test_gravity_well", params);
        galaxy.planet = place_planet(galaxy.b, {20000.0, 0.0, 0.0});
        galaxy.wormhole_b = place_fixture(galaxy.b, {21000.0, 0.0, 0.0}, "test_wormhole");
        params.orbit_parent = galaxy.b;
        galaxy.moon_well = place_gravity_well({20000.0, 0.0, 5000.0}, "test_gravity_well", params);
        galaxy.moon = place_planet(galaxy.moon_well, {20000.0, 0.0, 5000.0});
        params.orbit_parent = nullptr;
        galaxy.c = place_gravity_well({40000.0, 0.0, 0.0}, "test_gravity_well", params);
        galaxy.wormhole_c = place_fixture(galaxy.c, {40000.0, 0.0, 0.0}, "test_wormhole");
        // The orbits as galaxy generation computes them: b takes 2 hours,
        // the moon copies b's time.
        galaxy.b->get_gravity_well_data()->update_orbit(1.f, gravity_well_data::orbit_time_point{10'000.0, 1.f},
                                                        gravity_well_data::orbit_time_point{30'000.0, 3.f}, nullptr);
        galaxy.moon_well->get_gravity_well_data()->update_orbit(1.f, std::nullopt, std::nullopt,
                                                                galaxy.b->get_gravity_well_data());
        galaxy.lane_ab = place_lane(galaxy.a, galaxy.b);
        galaxy.lane_bc = place_lane(galaxy.b, galaxy.c, phase_lane_type::wormhole);
        return galaxy;
    }

    unit* test_world::place_lane(unit* gravity_well_a, unit* gravity_well_b, phase_lane_type type)
    {
        phase_lane_params params;
        params.gravity_well_a = gravity_well_a;
        params.gravity_well_b = gravity_well_b;
        params.phase_lane_type = type;
        unit* const lane = sim.stage_create_phase_lane(params);
        commit();
        return lane;
    }

    void test_world::commit()
    {
        sim.get_units().commit_create_units();
        sim.get_units().commit_release_units();
    }

    void test_world::run_tick(simulation_command_callback commands)
    {
        sim.execute_tick(std::move(commands));
    }

    void test_world::run_ticks(u32 count)
    {
        for (u32 i = 0; i < count; ++i)
        {
            sim.execute_tick({});
        }
    }

    void test_world::run_until_tick(u32 tick)
    {
        while (sim.get_current_tick().value() < tick)
        {
            sim.execute_tick({});
        }
    }

    void test_world::set_parallel(bool is_parallel)
    {
        simulation_options options = sim.get_options();
        options.is_parallel_physics_enabled = is_parallel;
        options.is_parallel_unit_move_enabled = is_parallel;
        options.is_parallel_unit_orders_enabled = is_parallel;
        options.is_parallel_unit_ai_enabled = is_parallel;
        options.is_parallel_weapons_enabled = is_parallel;
        options.is_parallel_formations_enabled = is_parallel;
        options.is_parallel_spatial_manager_enabled = is_parallel;
        options.is_parallel_player_ai_enabled = is_parallel;
        sim.set_options(options);
    }

    void test_world::teardown()
    {
        sim.teardown();
    }
} // namespace velk::testing
