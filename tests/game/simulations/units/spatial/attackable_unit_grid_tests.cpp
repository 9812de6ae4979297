#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/spatial/attackable_unit_grid.h"
#include "game/simulations/units/spatial/spatial_debug_box.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <tbb/task_arena.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        std::vector<int2> visited_cells(const point_range& range)
        {
            std::vector<int2> cells;
            range.for_each_cell([&cells](const int2& cell) { cells.push_back(cell); });
            return cells;
        }

        constexpr u32 grid_test_light = 3;
    } // namespace

    TEST(point_range_test, covers_the_cells_of_the_square_in_x_fastest_order)
    {
        const attackable_unit_grid grid;
        const std::optional<point_range> one = point_range::make(grid, {100.0, 7.0, -100.0}, 50.f);
        ASSERT_TRUE(one.has_value());
        EXPECT_EQ(visited_cells(*one), (std::vector<int2>{{0, -1}}));
        const std::optional<point_range> four = point_range::make(grid, {100.0, 7.0, -100.0}, 150.f);
        ASSERT_TRUE(four.has_value());
        EXPECT_EQ(visited_cells(*four), (std::vector<int2>{{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}));
        // A radius of 0 gives the point's cell; reaching a border takes the
        // cell beyond it.
        EXPECT_EQ(visited_cells(*point_range::make(grid, {-0.2, 0.0, 2499.0}, 0.f)), (std::vector<int2>{{-1, 0}}));
        EXPECT_EQ(point_range::make(grid, {0.0, 0.0, 0.0}, 2500.f)->width, 3u);

        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        for (const auto& [position, radius] : std::vector<std::pair<double3, f32>>{
                 {{0.0, 0.0, 0.0}, -1.f},
                 {{0.0, 0.0, 0.0}, nan},
                 {{0.0, 0.0, 0.0}, std::numeric_limits<f32>::infinity()},
                 {{std::numeric_limits<f64>::quiet_NaN(), 0.0, 0.0}, 1.f},
                 {{0.0, 0.0, 1e300}, 1.f},
             })
        {
            EXPECT_FALSE(point_range::make(grid, position, radius).has_value()) << position.z << " " << radius;
        }
    }

    TEST(attackable_unit_grid_test, update_lists_units_by_cell_and_type_alike_in_both_forms_and_erases_emptied_cells)
    {
        test_world world;
        // A first unit takes id 0, which checksums count as 1.
        world.create_unit("test_formation_leader");
        // Radius 2: the typed unit at a corner touches four cells.
        unit* const corner = world.create_unit("test_formation_wing", nullptr, nullptr, {-1.0, 0.0, 1.0});
        unit* const plain = world.create_unit("test_formation_leader", nullptr, nullptr, {10.0, 0.0, 10.0});
        unit* const far = world.create_unit("test_formation_wing", nullptr, nullptr, {9'000.0, 0.0, 9'000.0});
        const std::vector<unit*> units = {far, plain, corner};

        attackable_unit_grid serial;
        serial.update(units, true, false);
        EXPECT_EQ(serial.get_sorted_cell_coords(), (std::vector<int2>{{-1, -1}, {-1, 0}, {0, -1}, {0, 0}, {3, 3}}));
        const attackable_unit_grid_cell* origin = serial.find_cell({0, 0});
        ASSERT_NE(origin, nullptr);
        EXPECT_EQ(origin->get_all_units(), (std::vector<unit*>{corner, plain}));
        EXPECT_EQ(origin->get_units_of_type(grid_test_light), (std::vector<unit*>{corner}));
        EXPECT_EQ(serial.find_cell({-1, -1})->get_all_units(), (std::vector<unit*>{corner}));

        const u32 origin_checksum = (corner->get_id().raw_value() * 1 + plain->get_id().raw_value() * 2) +
                                    corner->get_id().raw_value() * 1 * (grid_test_light + 1) +
                                    (1 + 2 + 3 + 5 + 6 + 7 + 8 + 9 + 10 + 11);
        EXPECT_EQ(make_checksum_attackable_unit_grid_cell(*origin), origin_checksum);

        for (const int threads : {1, 4})
        {
            tbb::task_arena arena(threads);
            attackable_unit_grid parallel;
            arena.execute([&] {
                for (int round = 0; round < 3; ++round)
                {
                    parallel.update({corner, far, plain}, true, true);
                }
            });
            EXPECT_EQ(parallel.get_sorted_cell_coords(), serial.get_sorted_cell_coords());
            EXPECT_EQ(parallel.find_cell({0, 0})->get_all_units(), origin->get_all_units());
            EXPECT_EQ(parallel.make_checksum(), serial.make_checksum());
        }

        // Without alive owned units every cell is emptied and erased.
        serial.update(units, false, false);
        EXPECT_EQ(serial.get_cell_count(), 0u);
        EXPECT_EQ(serial.make_checksum(), fletcher32_of(2500.0));
    }

    TEST(attackable_unit_grid_test, cells_are_written_sorted_by_x_then_y)
    {
        test_world world;
        std::vector<unit*> units;
        for (const double3& position :
             {double3{2'600.0, 0.0, 10.0}, double3{-10.0, 0.0, 5.0 * 2'500.0 + 10.0}, double3{-10.0, 0.0, 5'010.0}})
        {
            units.push_back(world.create_unit("test_formation_leader", nullptr, nullptr, position));
        }
        attackable_unit_grid grid;
        grid.update(units, true, false);
        json_string_writer text;
        serialize_cells(text.get_serializer(), "cells", grid);
        const std::string json = text.get_string();
        rapidjson::Document written;
        written.Parse(json.c_str());
        ASSERT_FALSE(written.HasParseError());
        const auto& cells = written["cells"];
        ASSERT_EQ(cells.Size(), 3u);
        const std::vector<std::pair<int, int>> expected = {{-1, 2}, {-1, 5}, {1, 0}};
        for (rapidjson::SizeType i = 0; i < cells.Size(); ++i)
        {
            EXPECT_EQ((std::pair{cells[i][0][0].GetInt(), cells[i][0][1].GetInt()}), expected[i]);
            EXPECT_EQ(cells[i][1]["units_by_attack_target_type"].Size(), 11u);
        }
        EXPECT_EQ(cells[0][1]["all_units"][0].GetUint(), units[2]->get_id().raw_value());

        attackable_unit_grid empty;
        json_string_writer empty_text;
        serialize_cells(empty_text.get_serializer(), "cells", empty);
        EXPECT_NE(empty_text.get_string().find("\"cells\": []"), std::string::npos);
    }

    TEST(spatial_debug_box_test, a_box_is_centred_and_sized_relative_to_the_origin_and_none_without_extents)
    {
        struct row
        {
            spatial_aabb aabb;
            double3 origin;
            std::optional<bounding_box> box;
        };
        for (const row& each : {
                 row{{{90.0, -10.0, -110.0}, {110.0, 10.0, -90.0}},
                     {100.0, 0.0, -100.0},
                     bounding_box{{}, {10.f, 10.f, 10.f}}},
                 row{{{0.0, 0.0, 0.0}, {4.0, 2.0, 6.0}},
                     {1.0, 1.0, 1.0},
                     bounding_box{{1.f, 0.f, 2.f}, {2.f, 1.f, 3.f}}},
                 // Far from the galaxy's origin the corners lose no precision:
                 // they are taken relative to the unit first.
                 row{{{1e9 - 1.0, 0.0, 0.0}, {1e9 + 1.0, 2.0, 2.0}},
                     {1e9, 1.0, 1.0},
                     bounding_box{{}, {1.f, 1.f, 1.f}}},
                 row{{{5.0, 5.0, 5.0}, {5.0, 5.0, 5.0}}, {5.0, 5.0, 5.0}, std::nullopt},
                 row{{{0.0, 0.0, 0.0}, {1.0, 0.0, 1.0}}, {}, std::nullopt},
                 row{{{1.0, 0.0, 0.0}, {0.0, 1.0, 1.0}}, {}, std::nullopt},
             })
        {
            EXPECT_EQ(make_box_from_aabb(each.aabb, each.origin), each.box);
        }
    }
} // namespace velk
