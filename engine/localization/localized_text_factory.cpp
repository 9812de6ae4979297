#include "engine/localization/localized_text_factory.h"

#include "engine/io/filesystem_helpers.h"
#include "engine/io/stream.h"
#include "engine/localization/localized_text.h"
#include "engine/resources/resource_system.h"
#include "engine/serialization/readers/json_number_text_reading.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/settings/bool_setting.h"
#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"

#include <rapidjson/reader.h>

#include <unordered_set>

namespace velk
{
    namespace
    {
        constexpr const char* text_type_name = "localized_text";
        constexpr const char* text_type_folder = "localized_text";
        constexpr const char* text_type_extension = ".localized_text";
        constexpr const char* fallback_text_language = "en";

        // Collects the member names of the root object in document order. The
        // serializer's reader finds members by name; a text file is the one
        // record whose names are its data.
        struct root_member_name_handler : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, root_member_name_handler>
        {
            bool Key(const char* text, rapidjson::SizeType length, bool)
            {
                if (depth == 1)
                {
                    names.emplace_back(text, length);
                }
                return true;
            }
            bool StartObject()
            {
                ++depth;
                return true;
            }
            bool EndObject(rapidjson::SizeType)
            {
                --depth;
                return true;
            }
            bool StartArray()
            {
                ++depth;
                return true;
            }
            bool EndArray(rapidjson::SizeType)
            {
                --depth;
                return true;
            }

            u32 depth = 0;
            std::vector<std::string> names;
        };

        // Each name once, at its first place. A syntax error leaves the
        // names before it; the JSON reader reports the error. Parsed as the
        // JSON reader parses: every valid number is taken, and nesting of
        // any depth costs no stack.
        std::vector<std::string> list_root_member_names(const std::string& text)
        {
            std::string parsed_text = text;
            std::vector<set_aside_json_number> set_aside;
            set_aside_json_number_texts(parsed_text, set_aside);
            root_member_name_handler handler;
            rapidjson::StringStream input(parsed_text.c_str());
            rapidjson::Reader reader;
            reader.Parse<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag>(input, handler);
            std::vector<std::string> names;
            std::unordered_set<std::string> seen;
            for (std::string& name : handler.names)
            {
                if (seen.insert(name).second)
                {
                    names.push_back(std::move(name));
                }
            }
            return names;
        }

        // A backslash followed by the letter n is a line break.
        void replace_line_break_escapes(std::string& text)
        {
            u64 position = 0;
            while ((position = text.find("\\n", position)) != std::string::npos)
            {
                text.replace(position, 2, "\n");
                position += 1;
            }
        }

    } // namespace

    localized_text_factory::localized_text_factory(resource_system& resources)
        : _resource_system(resources),
          _force_text_to_be_ids(make_shared_bool_setting("debug.localized_text_factory.force_text_to_be_ids", false)),
          _empty_text(std::make_shared<const localized_text>(std::u16string()))
    {
        // Resolved references show ids or texts as soon as the switch moves.
        _force_text_to_be_ids->add_current_value_changed_callback(
            reinterpret_cast<u64>(this), [this](setting*) { _version.fetch_add(1, std::memory_order_acq_rel); });
    }

    localized_text_factory::~localized_text_factory()
    {
        _force_text_to_be_ids->remove_current_value_changed_callback(reinterpret_cast<u64>(this));
    }

    void* localized_text_factory::get(const resource_id& id, const void* opaque_params)
    {
        VELK_ASSERT(opaque_params == nullptr);
        return const_cast<localized_text*>(&get_text(id));
    }

    const localized_text& localized_text_factory::get_text(const resource_id& id)
    {
        if (_force_text_to_be_ids->current_value)
        {
            return get_not_localized_text(id, false);
        }
        if (!id.empty() && id.get_text().front() == not_localized_identifier)
        {
            return get_not_localized_text(id, true);
        }
        return find_text(id);
    }

    std::unique_ptr<resource_factory_file_browser> localized_text_factory::create_file_browser()
    {
        VELK_ASSERT(false);
        return nullptr;
    }

    void localized_text_factory::load(std::string_view language)
    {
        std::lock_guard lock(_mutex);
        _language = std::string(language);
        if (_language.empty())
        {
            VELK_LOG("WARNING: load language empty, falling back to english...");
            _language = fallback_text_language;
        }
        _file_infos.clear();

        const std::vector<std::filesystem::path> extensions = {text_type_extension};
        std::vector<resource_address> addresses =
            _resource_system.resolve_address(text_type_name, text_type_folder, extensions,
                                             resource_id(_language, "localized_text_factory::load"), false);
        if (addresses.empty())
        {
            VELK_LOG("Failed to find language files for '{}'. Falling back to '{}'...", _language,
                     fallback_text_language);
            addresses = _resource_system.resolve_address(
                text_type_name, text_type_folder, extensions,
                resource_id(fallback_text_language, "localized_text_factory::load"), true);
        }

        for (const resource_address& address : addresses)
        {
            file_info& info = _file_infos.emplace_back();
            info.address = address;
            read_file(info);
        }

        merge_files();
        for (const std::function<void()>& callback : _load_callbacks)
        {
            callback();
        }
    }

    void localized_text_factory::read_file(file_info& file_info)
    {
        VELK_ASSERT(!file_info.address.empty());
        VELK_ASSERT(file_info.localized_texts.empty());
        const std::string path = path_to_utf8(file_info.address.path);
        VELK_LOG("Loading localized_text '{}'", path);

        resource_stream_ptr file = _resource_system.open(file_info.address);
        if (file == nullptr)
        {
            return;
        }
        std::string text = stream::read_all(*file);
        file.reset();

        const std::vector<std::string> ids = list_root_member_names(text);
        json_reader reader(std::move(text), path, false);
        for (const std::string& id : ids)
        {
            std::string value;
            const u64 error_count = reader.get_error_count();
            reader.read_string(id, value);
            if (reader.get_error_count() != error_count)
            {
                continue;
            }
            replace_line_break_escapes(value);
            file_info.localized_texts.push_back(
                {resource_id(id), std::make_shared<const localized_text>(utf8_to_wide_string(value))});
        }
    }

    void localized_text_factory::merge_files()
    {
        std::lock_guard lock(_mutex);
        _version.fetch_add(1, std::memory_order_acq_rel);
        _localized_texts_from_file_vector.clear();
        _id_map.clear();
        // The last provider's text of an id wins, and its texts come first.
        for (auto file = _file_infos.rbegin(); file != _file_infos.rend(); ++file)
        {
            for (const file_entry& entry : file->localized_texts)
            {
                if (_id_map.emplace(entry.id.get_text(), entry.text).second)
                {
                    _localized_texts_from_file_vector.push_back(
                        {entry.id.get_text(), entry.id.get_hash(), entry.id.get_id_source(), entry.text});
                }
            }
        }
    }

    void localized_text_factory::unload()
    {
        std::lock_guard lock(_mutex);
        _version.fetch_add(1, std::memory_order_acq_rel);
        _localized_texts_from_file_vector.clear();
        _id_map.clear();
        _not_localized_map.clear();
        _language.clear();
    }

    void localized_text_factory::add_file_change_hook(std::function<void()> callback)
    {
        std::lock_guard lock(_mutex);
        _load_callbacks.push_back(std::move(callback));
    }

    std::vector<u64> localized_text_factory::find_text_indices_by_prefix(std::string_view prefix) const
    {
        VELK_ASSERT(_version > 0);
        std::lock_guard lock(_mutex);
        std::vector<u64> indices;
        indices.reserve(100);
        for (u64 i = 0; i < _localized_texts_from_file_vector.size(); ++i)
        {
            if (_localized_texts_from_file_vector[i].id_text.starts_with(prefix))
            {
                indices.push_back(i);
            }
        }
        return indices;
    }

    const localized_text& localized_text_factory::get_text_by_index(u64 index) const
    {
        VELK_ASSERT(_version > 0);
        std::lock_guard lock(_mutex);
        if (!VELK_CHECK(index < _localized_texts_from_file_vector.size()))
        {
            return *_empty_text;
        }
        return *_localized_texts_from_file_vector[index].text;
    }

    const localized_text& localized_text_factory::find_text(const resource_id& id)
    {
        std::lock_guard lock(_mutex);
        if (id.empty())
        {
            return *_empty_text;
        }
        if (const auto found = _id_map.find(id.get_text()); found != _id_map.end())
        {
            return *found->second;
        }
        if (_language == fallback_text_language)
        {
            VELK_ALERT("No localized_text found for id='{}'\nreferenced by : '{}'", id.get_text(), id.get_id_source());
        }
        else
        {
            VELK_LOG("No localized_text found for id='{}'\nreferenced by : '{}'", id.get_text(), id.get_id_source());
        }
        // Reported once per load: the next request finds this.
        const shared_text& missing =
            _id_map.emplace(id.get_text(), std::make_shared<const localized_text>(u"???")).first->second;
        return *missing;
    }

    const localized_text& localized_text_factory::get_not_localized_text(const resource_id& id, bool strip_identifier)
    {
        std::lock_guard lock(_mutex);
        if (const auto found = _not_localized_map.find(id.get_text()); found != _not_localized_map.end())
        {
            return *found->second;
        }
        std::string_view text = id.get_text();
        if (strip_identifier)
        {
            VELK_ASSERT(!text.empty() && text.front() == not_localized_identifier);
            if (!text.empty())
            {
                text.remove_prefix(1);
            }
        }
        const shared_text& made =
            _not_localized_map.emplace(id.get_text(), std::make_shared<const localized_text>(utf8_to_wide_string(text)))
                .first->second;
        return *made;
    }
} // namespace velk
