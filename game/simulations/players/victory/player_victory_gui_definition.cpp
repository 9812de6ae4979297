#include "game/simulations/players/victory/player_victory_gui_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    void serialize_player_victory_state_data(serializer& s, player_victory_state_data& data)
    {
        serialize(s, "status", data.status);
        serialize(s, "phrase", data.phrase);
    }

    void serialize(serializer& s, player_victory_state_data& data)
    {
        serialize_player_victory_state_data(s, data);
    }

    void serialize(serializer& s, player_victory_type_gui_definition& definition)
    {
        serialize(s, "won_pictures", definition.won_pictures);
        serialize(s, "won_texts", definition.won_texts);
        serialize(s, "lost_pictures", definition.lost_pictures);
        serialize(s, "lost_texts", definition.lost_texts);
    }

    void serialize_player_victory_definition(serializer& s, player_victory_gui_definition& definition)
    {
        begin_object(s, "types");
        for (std::size_t i = 0; i < player_victory_gui_type_count; ++i)
        {
            serialize_object(s, player_victory_gui_type_names[i], definition.types[i]);
        }
        end_object(s);
    }

    std::vector<std::string> validate_player_victory_gui_definition(const player_victory_gui_definition& definition)
    {
        std::vector<std::string> errors;
        const auto check = [&errors](std::string_view key, std::size_t size) {
            if (size == 0)
            {
                errors.push_back(fmt::format("'{}' must be > 0", key));
            }
        };
        for (const player_victory_type_gui_definition& type : definition.types)
        {
            check("won_pictures", type.won_pictures.size());
            check("won_texts", type.won_texts.size());
            check("lost_pictures", type.lost_pictures.size());
            check("lost_texts", type.lost_texts.size());
        }
        return errors;
    }
} // namespace velk
