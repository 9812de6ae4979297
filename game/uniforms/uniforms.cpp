#include "game/uniforms/uniforms.h"

#include "engine/resources/resource_system.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serializer.h"
#include "engine/strings/join_strings.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        // Groups may hold keys that later versions or other subsystems read.
        const bool report_unused_uniforms_keys = false;

        // Parses the file and hands a serializer over it to the reading
        // operation; the reader reports its errors once it is done.
        template <typename Read>
        void read_uniforms_file(resource_system& resources, const resource_address& address, Read&& read)
        {
            const resource_stream_ptr stream = resources.open(address);
            if (stream == nullptr)
            {
                return;
            }
            json_reader reader(*stream, address.path.string(), report_unused_uniforms_keys);
            serializer s(reader);
            read(s);
            reader.report_errors();
        }
    } // namespace

    uniforms::~uniforms() = default;

    bool uniforms::should_load_with_patches() const
    {
        return false;
    }

    void uniforms::serialize_patch(serializer&)
    {
        VELK_ASSERT(false);
    }

    void uniforms::reset_for_patches()
    {
        VELK_ASSERT(false);
    }

    void uniforms::refresh_resources() {}

    void uniforms::resolve_localized_texts(localized_text_factory&) {}

    void uniforms::resolve_references(resolve_references_params&) {}

    void uniforms::on_all_validated() {}

    void uniforms::serialize(serializer&)
    {
        VELK_ASSERT(false);
    }

    void uniforms::validate(uniforms_validation_params&) {}

    void uniforms::register_gui_definitions(gui_resource_registry&, bool) {}

    void uniforms::on_source_files_set() {}

    void uniforms::load_with_patches(resource_system& resources, const std::vector<resource_address>& addresses)
    {
        if (!VELK_CHECK(should_load_with_patches()))
        {
            return;
        }
        reset_for_patches();
        _source_files = addresses;
        on_source_files_set();
        for (const resource_address& address : addresses)
        {
            read_uniforms_file(resources, address, [this](serializer& s) { serialize_patch(s); });
        }
    }

    void uniforms::load_without_patches(resource_system& resources, const resource_address& address)
    {
        if (!VELK_CHECK(!should_load_with_patches()))
        {
            return;
        }
        if (address.empty())
        {
            return;
        }
        read_uniforms_file(resources, address, [this](serializer& s) { serialize(s); });
        _source_files = {address};
        on_source_files_set();
    }

    std::string uniforms::get_source_files_text() const
    {
        std::vector<std::string> paths;
        paths.reserve(_source_files.size());
        for (const resource_address& address : _source_files)
        {
            paths.push_back(address.path.string());
        }
        return fmt::format("[{}]", join_strings(", ", paths));
    }
} // namespace velk
