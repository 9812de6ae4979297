#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"

#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class serializer;

    // Where a mod comes from.
    enum class mod_type : u32
    {
        local_filesystem = 0,
        service_provider = 1,
        count = 2,
    };

    struct mod_id_tag;
    // The mod service's id of a mod; invalid (0x7fffffffffffffff) for a
    // local mod.
    using mod_id = named_integral<i64, mod_id_tag>;

    // Names a mod: a local mod by its folder name, a service mod by its id;
    // the display texts only describe it. The rest of the mods subsystem
    // (the mod records, their files, the scan, the modding system) comes
    // with the online services.
    struct mod_reference
    {
        mod_type type = mod_type::local_filesystem;
        mod_id id;
        std::string folder_name;
        std::string display_name;
        std::string display_version;

        // All five fields equal, texts byte for byte.
        friend bool operator==(const mod_reference&, const mod_reference&) = default;

        // "{name}:{version} (/:{folder})" for a local mod, "{name}:{version}
        // (id:{id})" for a service mod.
        std::string to_display_string() const;
    };

    // "type" (0 or 1; another value is a reader error that leaves the type),
    // then "folder_name" for a local mod or "id" for a service mod (an id
    // read as invalid keeps the previous one), then "display_name" and
    // "display_version" (default "").
    void serialize(serializer& s, mod_reference& reference);

    // The references as an array under the key; a read list longer than
    // the maximum is a size overflow and reads no element.
    void serialize_mod_references(serializer& s, std::string_view key, std::vector<mod_reference>& references,
                                  u64 max_size);

    // "[{}]" around the display strings joined by ", "; "[]" for none.
    std::string format_mod_references(const std::vector<mod_reference>& references);
} // namespace velk
