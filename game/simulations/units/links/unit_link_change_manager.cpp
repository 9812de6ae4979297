#include "game/simulations/units/links/unit_link_change_manager.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace velk
{
    void apply_unit_link_change(const unit_link_change& change)
    {
        if (!VELK_CHECK(change.linked_unit != nullptr && change.link_owner != nullptr))
        {
            return;
        }
        std::unordered_map<unit*, u32>& units = change.link_owner->get_links().units;
        if (change.kind == unit_link_change_kind::add)
        {
            ++units[change.linked_unit];
            return;
        }
        // Every holder pairs its remove with an earlier add; a stray remove
        // changes nothing.
        const auto found = units.find(change.linked_unit);
        if (found == units.end())
        {
            return;
        }
        if (--found->second == 0)
        {
            units.erase(found);
        }
    }

    unit_link_change_manager::~unit_link_change_manager()
    {
        VELK_ASSERT(_changes.empty());
        VELK_ASSERT(_fixups.empty());
    }

    void unit_link_change_manager::add_change(unit_link_change_kind kind, unit& linked_unit, unit& link_owner)
    {
        const std::lock_guard lock(_mutex);
        _changes.push_back({kind, &linked_unit, &link_owner});
    }

    void unit_link_change_manager::commit_changes()
    {
        for (const unit_link_change& each : _changes)
        {
            apply_unit_link_change(each);
        }
        _changes.clear();
    }

    void unit_link_change_manager::discard_loaded()
    {
        _changes.clear();
        _fixups.clear();
    }

    void serialize(serializer& s, unit_link_fixup& fixup)
    {
        serialize_entity_ptr(s, "linked_unit", fixup.linked_unit);
        serialize_entity_ptr(s, "link_owner", fixup.link_owner);
        serialize(s, "ref_count", fixup.ref_count);
    }

    namespace unit_link_change_manager_detail
    {
        u64 fixup_id(const unit* of)
        {
            return of == nullptr ? 0 : of->get_id().value();
        }
    } // namespace unit_link_change_manager_detail

    void unit_link_change_manager::serialize(velk::serializer& s, const std::vector<unit*>& units)
    {
        VELK_ASSERT(_changes.empty());
        if (s.is_writing())
        {
            VELK_ASSERT(_fixups.empty());
            for (unit* owner : units)
            {
                for (const auto& [linked, count] : owner->get_links().units)
                {
                    _fixups.push_back({linked, owner, count});
                }
            }
            std::sort(_fixups.begin(), _fixups.end(), [](const unit_link_fixup& a, const unit_link_fixup& b) {
                using unit_link_change_manager_detail::fixup_id;
                return std::tuple(fixup_id(a.linked_unit), fixup_id(a.link_owner), a.ref_count) <
                       std::tuple(fixup_id(b.linked_unit), fixup_id(b.link_owner), b.ref_count);
            });
        }
        detail::serialize_sequence(s, "fixups", _fixups, size_compression{}, unlimited_array_size);
        if (s.is_writing())
        {
            _fixups.clear();
        }
    }

    std::string unit_link_change_manager::validate_loaded() const
    {
        for (const unit_link_fixup& each : _fixups)
        {
            if (each.linked_unit == nullptr || each.link_owner == nullptr || each.ref_count == 0)
            {
                return fmt::format("unit_link_change_manager.fixups holds a link without its units or count. "
                                   "linked_unit={} link_owner={} ref_count={}",
                                   unit_link_change_manager_detail::fixup_id(each.linked_unit),
                                   unit_link_change_manager_detail::fixup_id(each.link_owner), each.ref_count);
            }
        }
        return {};
    }

    void unit_link_change_manager::on_loaded()
    {
        for (const unit_link_fixup& each : _fixups)
        {
            each.link_owner->get_links().units[each.linked_unit] += each.ref_count;
        }
        _fixups.clear();
    }
} // namespace velk
