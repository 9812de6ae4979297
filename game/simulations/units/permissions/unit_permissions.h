#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    class unit_definition;

    inline constexpr u32 unit_permission_type_count = 21;
    // The permission to jump through hyperspace.
    inline constexpr u32 unit_permission_type_can_hyperspace = 0;
    // The permission a planet needs to be taken by a player.
    inline constexpr u32 unit_permission_type_can_be_colonized = 17;
    // The permission a carrier needs to launch or take its strikecraft.
    inline constexpr u32 unit_permission_type_can_launch_or_dock_strikecraft = 18;

    // What a unit may do now, one record per permission type, recomputed
    // when its mutations change. The rules come with the unit components.
    class unit_permissions
    {
      public:
        // Whether the definition grants the permission by itself. So far
        // hyperspace, a planet's colonization and a carrier's strikecraft
        // launches; the other types come with the unit components.
        static bool has_permission(const unit_definition& definition, u32 type);
        // Recomputes the permission states.
        static void update(simulation&, unit&) {}

        void set_has_permission(u32 type, bool value) { _permissions[type] = value; }
        bool get_has_permission(u32 type) const { return _permissions[type]; }

        // The mutations version the states were computed at.
        u32 recorded_mutations_version = 0;

        // "last_mutations_version", "has_permissions" (the 21 states).
        friend void serialize(serializer& s, unit_permissions& permissions);
        // The recorded mutations version + the ordered sum over the 21
        // states of b(state).
        friend u32 make_checksum(const unit_permissions& permissions);

      private:
        std::array<bool, unit_permission_type_count> _permissions{};
    };

    void serialize(serializer& s, unit_permissions& permissions);
    u32 make_checksum(const unit_permissions& permissions);
} // namespace velk
