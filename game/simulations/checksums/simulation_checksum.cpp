#include "game/simulations/checksums/simulation_checksum.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <array>

namespace velk
{
    namespace
    {
        struct checksum_value_field
        {
            std::string_view key;
            u32 simulation_checksum::*member;
        };

        // The fifteen values in record order.
        constexpr std::array<checksum_value_field, 15> checksum_value_fields = {{
            {"options", &simulation_checksum::options},
            {"random_stream", &simulation_checksum::random_stream},
            {"units", &simulation_checksum::units},
            {"players", &simulation_checksum::players},
            {"weapons", &simulation_checksum::weapons},
            {"formations", &simulation_checksum::formations},
            {"planet_modules", &simulation_checksum::planet_modules},
            {"buffs", &simulation_checksum::buffs},
            {"abilities", &simulation_checksum::abilities},
            {"research_subjects", &simulation_checksum::research_subjects},
            {"unit_items", &simulation_checksum::unit_items},
            {"physics", &simulation_checksum::physics},
            {"collisions", &simulation_checksum::collisions},
            {"pending", &simulation_checksum::pending},
            {"other", &simulation_checksum::other},
        }};
    } // namespace

    std::string simulation_checksum::to_string() const
    {
        // Peers and tools compare these texts; the missing blank before the
        // comma after formations is part of the format.
        std::string text = "{ quality:";
        text += velk::to_string(quality);
        text += " , tick:";
        text += fmt::format("{}", tick);
        for (const checksum_value_field& field : checksum_value_fields)
        {
            text += field.member == &simulation_checksum::planet_modules ? ", " : " , ";
            text += field.key;
            text += ':';
            text += fmt::format_int(this->*field.member).str();
        }
        text += " }";
        return text;
    }

    bool simulation_checksum::check_matches(std::string_view context, const simulation_checksum& actual,
                                            const simulation_checksum& expected)
    {
        if (actual == expected)
        {
            return true;
        }
        VELK_ALERT(
            "Simulation checksum does not match after '{}'.\n\nactual  : {}\nexpected: {}\n\nTo debug ensure the "
            "appropriate tracer settings in 'game_client.simulation_checksum_tracer.*'\nhave been enabled.",
            context, actual.to_string(), expected.to_string());
        return false;
    }

    void serialize(serializer& s, simulation_checksum& checksum)
    {
        serialize_enum_by_value(s, "quality", checksum.quality);
        serialize_with_default(s, "tick", checksum.tick, simulation_tick());
        for (const checksum_value_field& field : checksum_value_fields)
        {
            serialize(s, field.key, checksum.*field.member);
        }
    }
} // namespace velk
