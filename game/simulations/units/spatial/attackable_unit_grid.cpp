#include "game/simulations/units/spatial/attackable_unit_grid.h"

#include "engine/debugging/profile_zone.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_int2.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>
#include <tbb/concurrent_unordered_map.h>
#include <tbb/concurrent_vector.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_for_each.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velk
{
    using attackable_unit_list = tbb::concurrent_vector<unit*>;

    struct attackable_unit_grid_cell::lists
    {
        attackable_unit_list all_units;
        std::array<attackable_unit_list, attackable_unit_grid::attack_target_type_count> units_by_attack_target_type;
    };

    namespace attackable_unit_grid_detail
    {
        struct int2_hash
        {
            std::size_t operator()(const int2& coord) const
            {
                return (static_cast<std::size_t>(static_cast<u32>(coord.x)) << 32) ^ static_cast<u32>(coord.y);
            }
        };

        bool is_coord_before(const int2& a, const int2& b)
        {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }

        std::optional<i32> to_cell_coord(f64 value)
        {
            const f64 cell = std::floor(value);
            if (!std::isfinite(cell) || cell < static_cast<f64>(std::numeric_limits<i32>::min()) ||
                cell > static_cast<f64>(std::numeric_limits<i32>::max()))
            {
                return std::nullopt;
            }
            return static_cast<i32>(cell);
        }

        void sort_list(attackable_unit_list& list)
        {
            std::sort(list.begin(), list.end(), [](const unit* a, const unit* b) { return a->get_id() < b->get_id(); });
        }

        u32 checksum_list(const attackable_unit_list& list)
        {
            return make_list_checksum(list, [](const unit* each) { return each->get_id().raw_value(); });
        }

        void serialize_unit_list_ids(serializer& s, attackable_unit_list& list, bool is_keyed, std::string_view key,
                                     bool register_fixups)
        {
            if (s.is_writing())
            {
                std::vector<u32> ids;
                ids.reserve(list.size());
                for (const unit* each : list)
                {
                    VELK_ASSERT(each != nullptr);
                    ids.push_back(each->get_id().raw_value());
                }
                if (is_keyed)
                {
                    serialize_vector(s, key, ids);
                }
                else
                {
                    serialize_element(s, ids);
                }
                return;
            }
            VELK_ASSERT(list.empty());
            reader& source = s.get_reader();
            const u64 error_count = source.get_error_count();
            std::vector<u32> ids;
            if (is_keyed)
            {
                serialize_vector(s, key, ids);
            }
            else
            {
                serialize_element(s, ids);
            }
            if (source.get_error_count() != error_count)
            {
                return;
            }
            list.grow_by(ids.size(), nullptr);
            for (std::size_t i = 0; i < ids.size(); ++i)
            {
                const entity_id id(ids[i] == entity_id::invalid_value ? entity_id() : entity_id(ids[i]));
                if (!id.has_value())
                {
                    source.add_error(fmt::format("null unit in grid cell. index={}", i));
                    return;
                }
                if (!register_fixups)
                {
                    continue;
                }
                if (entity_ptr_serialization_fixup_table* const table =
                        simulation_serializer_params::get_entity_ptr_fixup_table(s, id))
                {
                    table->add_unit_fixup(id, &list[i]);
                }
            }
        }
    } // namespace attackable_unit_grid_detail

    struct attackable_unit_grid::cell_map
    {
        tbb::concurrent_unordered_map<int2, attackable_unit_grid_cell, attackable_unit_grid_detail::int2_hash> cells;
    };

    std::optional<point_range> point_range::make(const attackable_unit_grid& grid, const double3& position, f32 radius)
    {
        using attackable_unit_grid_detail::to_cell_coord;
        if (!std::isfinite(radius) || radius < 0.f)
        {
            return std::nullopt;
        }
        const f64 inverse = 1.0 / grid.get_cell_size();
        const f64 r = radius;
        const std::optional<i32> begin_x = to_cell_coord((position.x - r) * inverse);
        const std::optional<i32> begin_y = to_cell_coord((position.z - r) * inverse);
        const std::optional<i32> end_x = to_cell_coord((position.x + r) * inverse);
        const std::optional<i32> end_y = to_cell_coord((position.z + r) * inverse);
        if (!begin_x || !begin_y || !end_x || !end_y || *end_x < *begin_x || *end_y < *begin_y)
        {
            return std::nullopt;
        }
        point_range range;
        range.begin_coord = {*begin_x, *begin_y};
        range.width = static_cast<u32>(static_cast<i64>(*end_x) - *begin_x + 1);
        range.height = static_cast<u32>(static_cast<i64>(*end_y) - *begin_y + 1);
        return range;
    }

    void serialize(serializer& s, point_range& range)
    {
        serialize_int2(s, "begin_coord", range.begin_coord);
        int2 size{static_cast<i32>(range.width), static_cast<i32>(range.height)};
        serialize_int2(s, "size", size);
        if (s.is_reading())
        {
            range.width = static_cast<u32>(size.x);
            range.height = static_cast<u32>(size.y);
        }
    }

    attackable_unit_grid_cell::attackable_unit_grid_cell() : _lists(std::make_unique<lists>()) {}
    attackable_unit_grid_cell::~attackable_unit_grid_cell() = default;
    attackable_unit_grid_cell::attackable_unit_grid_cell(const attackable_unit_grid_cell& other)
        : _lists(std::make_unique<lists>(*other._lists))
    {
    }

    void attackable_unit_grid_cell::sort_units()
    {
        attackable_unit_grid_detail::sort_list(_lists->all_units);
        for (attackable_unit_list& list : _lists->units_by_attack_target_type)
        {
            attackable_unit_grid_detail::sort_list(list);
        }
    }

    void attackable_unit_grid_cell::clear_units()
    {
        _lists->all_units.clear();
        for (attackable_unit_list& list : _lists->units_by_attack_target_type)
        {
            list.clear();
        }
    }

    std::vector<unit*> attackable_unit_grid_cell::get_all_units() const
    {
        return {_lists->all_units.begin(), _lists->all_units.end()};
    }

    std::vector<unit*> attackable_unit_grid_cell::get_units_of_type(u32 attack_target_type) const
    {
        const attackable_unit_list& list = _lists->units_by_attack_target_type.at(attack_target_type);
        return {list.begin(), list.end()};
    }

    u32 make_checksum_attackable_unit_grid_cell(const attackable_unit_grid_cell& cell)
    {
        using attackable_unit_grid_detail::checksum_list;
        return checksum_list(cell._lists->all_units) +
               make_list_checksum(cell._lists->units_by_attack_target_type,
                                  [](const attackable_unit_list& list) { return checksum_list(list); });
    }

    attackable_unit_grid::attackable_unit_grid() : _cells(std::make_unique<cell_map>()) {}
    attackable_unit_grid::~attackable_unit_grid() = default;
    attackable_unit_grid::attackable_unit_grid(attackable_unit_grid&& other) noexcept
        : _cell_size(other._cell_size), _cells(std::exchange(other._cells, std::make_unique<cell_map>()))
    {
    }
    attackable_unit_grid& attackable_unit_grid::operator=(attackable_unit_grid&& other) noexcept
    {
        std::swap(_cell_size, other._cell_size);
        std::swap(_cells, other._cells);
        return *this;
    }

    void attackable_unit_grid::add_unit(unit& added)
    {
        const unit_definition& definition = *added.get_definition();
        const std::optional<point_range> range =
            point_range::make(*this, added.get_position(), definition.spatial.radius);
        if (!range.has_value())
        {
            return;
        }
        const std::optional<unit_attack_target_type>& type = definition.ai_attack_target.attack_target_type;
        range->for_each_cell([&](const int2& coord) {
            attackable_unit_grid_cell& cell = _cells->cells.emplace(coord, attackable_unit_grid_cell()).first->second;
            cell._lists->all_units.push_back(&added);
            if (type.has_value() && VELK_CHECK(static_cast<u32>(*type) < attack_target_type_count))
            {
                cell._lists->units_by_attack_target_type[static_cast<u32>(*type)].push_back(&added);
            }
        });
    }

    void attackable_unit_grid::update(const std::vector<unit*>& units, bool add_units, bool parallel)
    {
        auto& cells = _cells->cells;
        if (parallel)
        {
            const profile_zone zone("player : update_grid_parallel");
            tbb::parallel_for_each(cells.begin(), cells.end(), [](auto& entry) {
                const profile_zone body_zone("cell_units_clear");
                entry.second.clear_units();
            });
            if (add_units)
            {
                tbb::parallel_for(std::size_t{0}, units.size(), [this, &units](std::size_t i) { add_unit(*units[i]); });
                tbb::parallel_for_each(cells.begin(), cells.end(), [](auto& entry) {
                    const profile_zone body_zone("sort_cell_units");
                    entry.second.sort_units();
                });
            }
        }
        else
        {
            const profile_zone zone("update_grid_serial");
            for (auto& entry : cells)
            {
                entry.second.clear_units();
            }
            if (add_units)
            {
                for (unit* each : units)
                {
                    add_unit(*each);
                }
                for (auto& entry : cells)
                {
                    entry.second.sort_units();
                }
            }
        }
        const profile_zone erase_zone("grid_cells_unsafe_erase");
        for (auto it = cells.begin(); it != cells.end();)
        {
            if (it->second._lists->all_units.empty())
            {
                it = cells.unsafe_erase(it);
            }
            else
            {
                ++it;
            }
        }
    }

    u64 attackable_unit_grid::get_cell_count() const
    {
        return _cells->cells.size();
    }

    const attackable_unit_grid_cell* attackable_unit_grid::find_cell(const int2& coord) const
    {
        const auto found = _cells->cells.find(coord);
        return found != _cells->cells.end() ? &found->second : nullptr;
    }

    std::vector<int2> attackable_unit_grid::get_sorted_cell_coords() const
    {
        std::vector<int2> coords;
        coords.reserve(_cells->cells.size());
        for (const auto& entry : _cells->cells)
        {
            coords.push_back(entry.first);
        }
        std::sort(coords.begin(), coords.end(), &attackable_unit_grid_detail::is_coord_before);
        return coords;
    }

    u32 attackable_unit_grid::make_checksum() const
    {
        u32 checksum = fletcher32_of(_cell_size);
        for (const auto& entry : _cells->cells)
        {
            checksum += fletcher32_of(entry.first) * make_checksum_attackable_unit_grid_cell(entry.second);
        }
        return checksum;
    }

    namespace attackable_unit_grid_detail
    {
        void serialize_cell(serializer& s, attackable_unit_grid_cell& cell, bool register_fixups)
        {
            if (s.is_reading())
            {
                s.get_reader().begin_element_object();
            }
            else
            {
                s.get_writer().begin_element_object();
            }
            serialize_unit_list_ids(s, cell._lists->all_units, true, "all_units", register_fixups);
            begin_fixed_size_array(s, "units_by_attack_target_type", attackable_unit_grid::attack_target_type_count);
            for (attackable_unit_list& list : cell._lists->units_by_attack_target_type)
            {
                serialize_unit_list_ids(s, list, false, {}, register_fixups);
            }
            end_array(s);
            if (s.is_reading())
            {
                s.get_reader().end_element_object();
            }
            else
            {
                s.get_writer().end_element_object();
            }
        }
    } // namespace attackable_unit_grid_detail

    void serialize_cells(serializer& s, std::string_view key, attackable_unit_grid& grid)
    {
        auto& cells = grid._cells->cells;
        if (s.is_writing())
        {
            const std::vector<int2> coords = grid.get_sorted_cell_coords();
            s.get_writer().begin_array(key, coords.size(), size_compression{}, false, false);
            for (int2 coord : coords)
            {
                begin_fixed_size_array_element(s, 2);
                serialize_int2_element(s, coord);
                attackable_unit_grid_detail::serialize_cell(s, cells.find(coord)->second, false);
                end_array_element(s);
            }
            s.get_writer().end_array();
            return;
        }
        reader& source = s.get_reader();
        cells.clear();
        u64 count = 0;
        source.begin_array(key, count, size_compression{}, false);
        const bool can_resume = source.can_resume_after_error();
        for (u64 i = 0; i < count; ++i)
        {
            const u64 error_count = source.get_error_count();
            begin_fixed_size_array_element(s, 2);
            int2 coord;
            serialize_int2_element(s, coord);
            // Written state holds each coordinate once; the first stays, and
            // the pointers of a second are never set.
            const bool is_repeated = cells.find(coord) != cells.end();
            if (is_repeated)
            {
                source.add_error(fmt::format("grid cell ({}, {}) read twice. key={}", coord.x, coord.y, key));
                attackable_unit_grid_cell ignored;
                attackable_unit_grid_detail::serialize_cell(s, ignored, false);
            }
            else
            {
                // Read in place: the fix-ups keep the addresses of its list slots.
                attackable_unit_grid_cell& cell = cells.emplace(coord, attackable_unit_grid_cell()).first->second;
                attackable_unit_grid_detail::serialize_cell(s, cell, true);
            }
            end_array_element(s);
            if (source.get_error_count() != error_count && !can_resume)
            {
                break;
            }
        }
        source.end_array();
    }
} // namespace velk
