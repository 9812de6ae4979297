#pragma once

#include "game/simulations/units/links/unit_links.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace velk
{
    class serializer;

    // One queued change of a unit's links: the linked unit holds (kind add)
    // or lets go of (kind remove) a reference to the link owner.
    struct unit_link_change
    {
        unit_link_change_kind kind = unit_link_change_kind::add;
        unit* linked_unit = nullptr;
        unit* link_owner = nullptr;
    };

    // One saved link: the owner is referred to ref_count times by the linked
    // unit.
    struct unit_link_fixup
    {
        unit* linked_unit = nullptr;
        unit* link_owner = nullptr;
        u32 ref_count = 0;
    };

    // "linked_unit", "link_owner" (entity ids) and "ref_count".
    void serialize(serializer& s, unit_link_fixup& fixup);

    // Applies one change to its owner's links: an add counts one more, a
    // remove one less (the entry leaves at none; a remove of a missing link
    // changes nothing).
    void apply_unit_link_change(const unit_link_change& change);

    // The units registry's queue of link changes between units. Holders of
    // unit references change them inside parallel passes, where a unit's
    // link table must not be written, so every change is queued here and
    // applied on the tick thread. Adds and removes only change counts, so
    // the order in which parallel passes queue them does not matter.
    class unit_link_change_manager
    {
      public:
        unit_link_change_manager() = default;
        // Every change must have been committed.
        ~unit_link_change_manager();

        unit_link_change_manager(const unit_link_change_manager&) = delete;
        unit_link_change_manager& operator=(const unit_link_change_manager&) = delete;

        // Queues {kind, linked unit, link owner}; safe from any thread.
        void add_change(unit_link_change_kind kind, unit& linked_unit, unit& link_owner);
        // On the tick thread: applies every queued change in queue order and
        // empties the queue.
        void commit_changes();
        bool has_pending_changes() const { return !_changes.empty(); }
        // After a refused read: drops what was read without applying it.
        void discard_loaded();

        // Writing: one fixup per linked unit of every unit in the list, in
        // list order, sorted by (linked id, owner id, count) so that the text
        // is the same on every peer. Reading: the fixups (their units are set
        // once every entity has been read). Nothing may be queued.
        void serialize(serializer& s, const std::vector<unit*>& units);
        // After a read, once the entity pointers are set: the first fixup
        // naming no unit or a count of 0, as text; empty when sound.
        std::string validate_loaded() const;
        // After a read that validated: every fixup becomes its count of links.
        void on_loaded();

      private:
        std::mutex _mutex;
        std::vector<unit_link_change> _changes;
        // A deque: reading registers each fixup's unit fields by address,
        // which must stay valid while later fixups arrive.
        std::deque<unit_link_fixup> _fixups;
    };
} // namespace velk
