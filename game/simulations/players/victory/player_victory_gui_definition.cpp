#include "game/simulations/players/victory/player_victory_gui_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/entities/json_schema_shorthands.h"

#include <fmt/format.h>

#include <utility>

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

    json_schema_property make_json_schema_player_victory_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required("types", make_json_schema_player_victory_types(), "", true);
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_player_victory_types()
    {
        json_schema_object object;
        for (const std::string_view name : player_victory_gui_type_names)
        {
            object.add_property(std::string(name), make_json_schema_player_victory_type_gui());
        }
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_player_victory_type_gui()
    {
        json_schema_object object;
        for (const char* name : {"won_pictures", "lost_pictures"})
        {
            object.add_property(name,
                                json_schema_shorthands::make_array_of(json_schema_shorthands::make_ref("brush_ptr")));
        }
        for (const char* name : {"won_texts", "lost_texts"})
        {
            object.add_property(name,
                                json_schema_shorthands::make_array_of(make_json_schema_player_victory_state_data()));
        }
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_player_victory_state_data()
    {
        json_schema_object object;
        for (const char* name : {"status", "phrase"})
        {
            object.add_property_with_description_and_required(
                name, json_schema_shorthands::make_type(json_schema_type::string), "", true);
        }
        return json_schema_property::from_object(std::move(object));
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
