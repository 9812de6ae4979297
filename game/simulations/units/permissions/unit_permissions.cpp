#include "game/simulations/units/permissions/unit_permissions.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    bool unit_permissions::has_permission(const unit_definition& definition, u32 type)
    {
        switch (type)
        {
        case unit_permission_type_can_hyperspace:
            return definition.hyperspace != nullptr;
        case unit_permission_type_can_be_colonized:
            return definition.planet != nullptr;
        case unit_permission_type_can_launch_or_dock_strikecraft:
            return definition.carrier != nullptr;
        default:
            return false;
        }
    }

    void serialize(serializer& s, unit_permissions& permissions)
    {
        serialize(s, "last_mutations_version", permissions.recorded_mutations_version);
        serialize(s, "has_permissions", permissions._permissions, true);
    }

    u32 make_checksum(const unit_permissions& permissions)
    {
        return permissions.recorded_mutations_version +
               make_list_checksum(permissions._permissions, [](bool state) { return checksum_bool(state); });
    }
} // namespace velk
