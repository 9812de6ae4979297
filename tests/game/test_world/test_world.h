#pragma once

#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/create_unit_params.h"
#include "tests/game/test_world/recording_event_listener.h"

#include <string_view>
#include <vector>

namespace velk
{
    class entity_definition_factories;
    class game_uniforms;
    class localized_text_factory;
} // namespace velk

namespace velk::testing
{
    // The game data every test world uses: the game's data folder with the
    // test world's own definitions over it (tests/game/test_world/data, read
    // as a mod folder). Loaded once per process, on first use.
    class test_world_data
    {
      public:
        static test_world_data& get();

        game_uniforms& uniforms();
        // The English texts of the data folder.
        localized_text_factory& texts();
        entity_definition_factories& factories();

        // Definitions by id; a missing id fails the test.
        const unit_definition& unit(std::string_view id);
        const player_definition& player(std::string_view id);
        const buff_definition& buff(std::string_view id);

        // The definitions' problems reported while the data loaded, in order.
        // Some test definitions are incomplete on purpose (and the game's
        // own content is not complete yet): one test holds the exact list, so
        // that no other test meets them as unexpected alerts.
        const std::vector<std::string>& definition_load_alerts();

      private:
        test_world_data();
    };

    struct test_world_options
    {
        // Sets the simulation up (tick 0) at construction.
        bool is_setup = true;
        u64 random_seed = 1;
        simulation_options options;
        // The entity pools sized for the largest games; small heap-backed
        // pools otherwise.
        bool preallocate_pools = false;
        // The victory step ends games whose players hold no planet: off
        // unless a test is about it.
        bool is_player_victory_enabled = false;

        // The options of a world that is not set up yet.
        static test_world_options not_set_up()
        {
            test_world_options options;
            options.is_setup = false;
            return options;
        }
    };

    // The one world the simulation's tests run in: a real simulation over
    // the test data, with its pools, a recording listener and helpers to add
    // players, place gravity wells, planets and lanes, stage and commit
    // units, run ticks with commands and switch the parallel phases. Its
    // definitions' resource pointers are installed while any world lives;
    // several worlds may live together (a loaded copy beside the original,
    // a parallel twin), all on the same data. Grow it with what new tests
    // need.
    class test_world
    {
        // Installs the test data's definition factories for resource
        // pointers while the world lives; declared first so that it outlives
        // the simulation.
        struct resource_ptr_installation
        {
            resource_ptr_installation();
            ~resource_ptr_installation();
        };
        resource_ptr_installation _installation;

      public:
        explicit test_world(const test_world_options& options = {});
        // Tears the simulation down when it is set up.
        ~test_world();

        test_world(const test_world&) = delete;
        test_world& operator=(const test_world&) = delete;

        const velk::unit_definition& get_unit_definition(std::string_view id) const;

        // A player at the index (0 to 9 playable, above for NPCs) of the
        // definition; the player array is rebuilt at once.
        velk::player* add_player(u16 index, std::string_view definition = "test_player");
        velk::player* add_npc_player(u16 index, std::string_view definition = "test_player");

        // Params for a unit of the definition at the position.
        create_unit_params make_params(std::string_view definition, const double3& position = {},
                                       create_unit_source source = create_unit_source::test) const;
        // Stages without committing.
        unit* stage_unit(const create_unit_params& params);
        // Stages and commits a unit of the definition, in the well and owned
        // by the player when they are given.
        unit* create_unit(std::string_view definition, unit* gravity_well = nullptr, velk::player* owner = nullptr,
                          const double3& position = {});
        // A committed gravity well (with its fixture spin) at the position,
        // made with the params (its move areas, orbit parent, ...); an orbit
        // parent takes it as its orbit child.
        unit* place_gravity_well(const double3& position, std::string_view definition = "test_star",
                                 const gravity_well_params& params = {});
        // A committed planet fixture placed in the well.
        unit* place_planet(unit* gravity_well, const double3& position, std::string_view definition = "test_planet");
        // A committed fixture (not a planet) placed in the well.
        unit* place_fixture(unit* gravity_well, const double3& position, std::string_view definition);

        // A small galaxy for the tests that need one: wells a, b and c
        // ("test_gravity_well", one move-area circle of radius 2000 each),
        // a normal lane a-b and a wormhole b-c (a wormhole fixture in b and
        // in c), a star in a; b orbits a (two hours a turn) and holds a
        // planet; the moon's well orbits b and holds the moon.
        struct small_galaxy
        {
            unit* a = nullptr;
            unit* b = nullptr;
            unit* c = nullptr;
            unit* moon_well = nullptr;
            unit* star = nullptr;
            unit* planet = nullptr;
            unit* moon = nullptr;
            unit* wormhole_b = nullptr;
            unit* wormhole_c = nullptr;
            unit* lane_ab = nullptr;
            unit* lane_bc = nullptr;
        };
        small_galaxy place_small_galaxy();
        // A committed phase lane between the wells, made as the tick makes
        // lanes.
        unit* place_lane(unit* gravity_well_a, unit* gravity_well_b, phase_lane_type type = phase_lane_type::normal);

        // Commits the staged creations and releases, as the end of a tick does.
        void commit();

        void run_tick(simulation_command_callback commands = {});
        void run_ticks(u32 count);
        // Runs ticks until the current tick is the given one.
        void run_until_tick(u32 tick);

        // Every one of the eight parallel switches on or off.
        void set_parallel(bool is_parallel);

        // Tears the simulation down (and lets the destructor do nothing).
        void teardown();

        entity_pools pools;
        recording_event_listener listener;
        simulation_owner_context owner_context;
        simulation sim;
    };
} // namespace velk::testing
