#pragma once

#include "engine/math/int2.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/double3.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class serializer;
    class unit;
    class attackable_unit_grid;
    struct attackable_unit_grid_cell;

    // The rectangle of grid cells a square around a point covers. Cell x is
    // the world x axis, cell y the world z axis.
    struct point_range
    {
        int2 begin_coord;
        u32 width = 1;
        u32 height = 1;

        friend bool operator==(const point_range&, const point_range&) = default;

        // The cells touched by the square of half side radius around the
        // position (a radius of 0 gives the cell holding the point; a square
        // reaching onto a border includes the cell beyond it). None for a
        // negative or non-finite radius or position, or a cell coordinate
        // beyond 32 bits.
        static std::optional<point_range> make(const attackable_unit_grid& grid, const double3& position, f32 radius);

        // Every cell once, x fastest: (bx, by), (bx+1, by), ..., (bx+w-1, by+h-1).
        template <typename Visit> void for_each_cell(Visit&& visit) const
        {
            for (u32 y = 0; y < height; ++y)
            {
                for (u32 x = 0; x < width; ++x)
                {
                    visit(int2{begin_coord.x + static_cast<i32>(x), begin_coord.y + static_cast<i32>(y)});
                }
            }
        }
    };

    // "begin_coord" and "size", two integers each.
    void serialize(serializer& s, point_range& range);

    // A sparse map of square cells over the galaxy's plane, each listing the
    // units whose circle touches it, all of them and by AI attack target
    // type, so that targeting scans only nearby cells. Cells are created on
    // first use and erased only by update.
    class attackable_unit_grid
    {
      public:
        static constexpr f64 default_cell_size = 2500.0;
        static constexpr u32 attack_target_type_count = 11;

        attackable_unit_grid();
        ~attackable_unit_grid();
        attackable_unit_grid(attackable_unit_grid&& other) noexcept;
        attackable_unit_grid& operator=(attackable_unit_grid&& other) noexcept;

        f64 get_cell_size() const { return _cell_size; }

        // Lists the unit in every cell its circle covers (and in the cell's
        // list of its attack target type). Safe from many threads at once for
        // different units.
        void add_unit(unit& added);

        // Empties every cell; when add_units, adds the units and sorts every
        // cell's lists by id; then erases the empty cells. The parallel form
        // gives the same cells with the same contents.
        void update(const std::vector<unit*>& units, bool add_units, bool parallel);

        u64 get_cell_count() const;
        // The cell at the coordinate, or none.
        const attackable_unit_grid_cell* find_cell(const int2& coord) const;
        // Every cell's coordinate, ascending by x, then y.
        std::vector<int2> get_sorted_cell_coords() const;

        // F(cell size) plus, per cell, F(coordinate) times the cell checksum.
        u32 make_checksum() const;

        // The cells under the key as a sorted array of [coordinate, cell]
        // (needs the simulation serializer params while reading). A
        // coordinate read a second time is a reader error; the first stays.
        friend void serialize_cells(serializer& s, std::string_view key, attackable_unit_grid& grid);

      private:
        struct cell_map;
        f64 _cell_size = default_cell_size;
        std::unique_ptr<cell_map> _cells;
    };

    void serialize_cells(serializer& s, std::string_view key, attackable_unit_grid& grid);

    // One cell's units, each list appended to concurrently and read as a
    // plain list outside the update.
    struct attackable_unit_grid_cell
    {
        attackable_unit_grid_cell();
        ~attackable_unit_grid_cell();
        attackable_unit_grid_cell(const attackable_unit_grid_cell& other);
        attackable_unit_grid_cell& operator=(const attackable_unit_grid_cell&) = delete;

        // Sorts each of the 12 lists by unit id.
        void sort_units();
        void clear_units();

        std::vector<unit*> get_all_units() const;
        std::vector<unit*> get_units_of_type(u32 attack_target_type) const;

        struct lists;
        std::unique_ptr<lists> _lists;
    };

    // The position-weighted ids of all units, plus the position-weighted
    // checksums of the 11 typed lists.
    u32 make_checksum_attackable_unit_grid_cell(const attackable_unit_grid_cell& cell);
} // namespace velk
