#include "engine/resources/serialize_resource_ptr.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_resource_id(serializer& s, std::string_view key, resource_id& id)
    {
        if (s.is_reading())
        {
            id = resource_id::read(s.get_reader(), key);
        }
        else
        {
            resource_id::write(s.get_writer(), key, id);
        }
    }

    void serialize_resource_id_element(serializer& s, resource_id& id)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            std::string text;
            r.read_string_element(text);
            id = resource_id(std::move(text), r.get_current_path());
        }
        else
        {
            s.get_writer().write_string_element(id.get_text());
        }
    }

    void serialize_resource_id_with_default(serializer& s, std::string_view key, resource_id& id,
                                            std::string_view default_id_text)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            bool is_present = false;
            r.read_presence(key, is_present);
            id = is_present ? resource_id::read(r, key)
                            : resource_id(std::string(default_id_text), r.get_current_path());
        }
        else
        {
            const bool is_present = id.get_text() != default_id_text;
            s.get_writer().write_presence(key, is_present);
            if (is_present)
            {
                resource_id::write(s.get_writer(), key, id);
            }
        }
    }
} // namespace velk
