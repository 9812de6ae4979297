#include "game/simulations/entities/entity_definition_factory_engine.h"

#include "engine/io/atomic_file_writer.h"
#include "engine/io/file_stream.h"
#include "engine/io/stream.h"
#include "engine/localization/localized_text_factory.h"
#include "engine/resources/resource_system.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/writer.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/entities/entity_definition_reloaded_handler.h"
#include "game/simulations/entities/entity_definition_storage.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/resolve_references_params.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <unordered_set>

namespace velk
{
    namespace
    {
        // The list of definition ids of one entity type in one provider.
        struct entity_manifest
        {
            bool overwrite_ids = false;
            std::vector<std::string> ids;
        };

        void serialize(serializer& s, entity_manifest& manifest)
        {
            serialize_with_default(s, "overwrite_ids", manifest.overwrite_ids, false);
            serialize_vector(s, "ids", manifest.ids);
        }

        void report_errors(const entity_definition& definition, const std::vector<std::string>& errors)
        {
            if (errors.empty())
            {
                return;
            }
            std::string text = fmt::format("Found errors for {}\n\n", definition.get_address().to_string());
            for (const std::string& error : errors)
            {
                text += fmt::format("- {}\n", error);
            }
            VELK_ALERT("{}", text);
        }

        resource_id make_id_from_path(const std::filesystem::path& path)
        {
            return resource_id(path.stem().string());
        }
    } // namespace

    entity_definition_factory_engine::entity_definition_factory_engine(entity_definition_storage& storage,
                                                                       resource_system& resources,
                                                                       localized_text_factory* localized_texts,
                                                                       const game_uniforms* uniforms,
                                                                       entity_definition_factory_params params)
        : _storage(&storage), _resource_system(resources), _localized_text_factory(localized_texts),
          _uniforms(uniforms), _params(std::move(params))
    {
        if (_localized_text_factory != nullptr)
        {
            // Every load of the localized texts resolves the definitions'
            // texts again. The localized text factory keeps its hooks for
            // good, so the hook holds only a weak reference and does nothing
            // once this engine is gone.
            _localized_text_factory->add_file_change_hook(
                [alive = std::weak_ptr<entity_definition_factory_engine*>(_alive)] {
                    if (const std::shared_ptr<entity_definition_factory_engine*> engine = alive.lock())
                    {
                        (*engine)->resolve_all_localized_texts();
                    }
                });
        }
    }

    entity_definition_factory_engine::~entity_definition_factory_engine()
    {
        VELK_ASSERT(_entity_definition_reloaded_handlers.empty());
    }

    void entity_definition_factory_engine::load_all()
    {
        VELK_ASSERT(_storage->get_entity_definition_count() == 0);
        setup();
        _checksum = _storage->make_checksum();
    }

    void entity_definition_factory_engine::setup()
    {
        const resource_id manifest_id(_params.entity_type_name, "entity_definition_factory::setup");
        const std::vector<resource_address> manifest_addresses = _resource_system.resolve_address(
            _params.manifest_type_name, _params.folder, _params.manifest_extensions, manifest_id, true);
        std::vector<resource_id> ids;
        for (const resource_address& address : manifest_addresses)
        {
            read_manifest(address, ids);
        }
        for (const resource_id& id : ids)
        {
            load_listed_definition(id);
        }
    }

    void entity_definition_factory_engine::read_manifest(const resource_address& address, std::vector<resource_id>& ids)
    {
        if (address.empty())
        {
            return;
        }
        resource_stream_ptr input = _resource_system.open(address);
        if (input == nullptr)
        {
            return;
        }
        static constexpr bool report_unused_keys = false;
        json_reader manifest_reader(*input, address.path.string(), report_unused_keys);
        entity_manifest manifest;
        {
            serializer s(manifest_reader);
            serialize(s, manifest);
        }
        if (manifest.overwrite_ids)
        {
            ids.clear();
        }
        std::unordered_set<std::string> known_texts;
        for (const resource_id& id : ids)
        {
            known_texts.insert(id.get_text());
        }
        const std::string id_source = manifest_reader.get_current_path();
        for (std::string& text : manifest.ids)
        {
            if (!known_texts.insert(text).second)
            {
                VELK_ALERT("Duplicate id found in entity manifest. manifest='{}' , id='{}'", address.to_string(), text);
                continue;
            }
            ids.emplace_back(std::move(text), id_source);
        }
        manifest_reader.report_errors();
    }

    resource_address entity_definition_factory_engine::find_definition_address(const resource_id& id) const
    {
        // Inside one provider the binary twin is taken before the text file;
        // across providers the last that has either wins.
        const std::vector<std::filesystem::path> extensions = {_params.builder.binary_extension,
                                                               _params.builder.text_extension};
        const std::vector<resource_address> addresses =
            _resource_system.resolve_address(_params.type_name, _params.folder, extensions, id, true);
        return addresses.empty() ? resource_address() : addresses.back();
    }

    void entity_definition_factory_engine::load_listed_definition(const resource_id& id)
    {
        const resource_address address = find_definition_address(id);
        if (address.empty())
        {
            return;
        }
        resource_stream_ptr input = _resource_system.open(address);
        if (input == nullptr)
        {
            return;
        }
        entity_definition& definition = _storage->add_entity_definition(id, address);
        read_definition(*input, definition, address.path);
        _version.fetch_add(1, std::memory_order_acq_rel);
    }

    void entity_definition_factory_engine::read_definition(stream& input, entity_definition& definition,
                                                           const std::filesystem::path& path)
    {
        std::unique_ptr<reader> definition_reader = _params.builder.make_reader(input, path);
        {
            serializer s(*definition_reader);
            definition.serialize(s);
        }
        definition_reader->report_errors();
    }

    void entity_definition_factory_engine::run_post_load_passes()
    {
        _storage->for_each_entity_definition(
            [this](entity_definition& definition) { report_definition_errors(definition); });
        resolve_all_localized_texts();
        _storage->for_each_entity_definition(
            [this](entity_definition& definition) { report_validation_errors(definition); });
    }

    void entity_definition_factory_engine::resolve_all_localized_texts()
    {
        if (_localized_text_factory != nullptr)
        {
            _storage->for_each_entity_definition([this](entity_definition& definition) {
                definition.resolve_localized_texts(*_localized_text_factory);
            });
        }
    }

    void entity_definition_factory_engine::resolve_all_references()
    {
        _storage->for_each_entity_definition(
            [this](entity_definition& definition) { report_definition_errors(definition); });
    }

    void entity_definition_factory_engine::report_definition_errors(entity_definition& definition)
    {
        resolve_references_params params(_uniforms);
        definition.resolve_references(params);
        report_errors(definition, params.errors);
    }

    void entity_definition_factory_engine::report_validation_errors(entity_definition& definition)
    {
        entity_definition_validation_params params(_uniforms);
        definition.validate(params);
        report_errors(definition, params.errors);
    }

    entity_definition& entity_definition_factory_engine::get(const resource_id& id, const void* opaque_params)
    {
        VELK_ASSERT(opaque_params == nullptr);
        if (!id.empty())
        {
            if (entity_definition* found = _storage->find_entity_definition(id))
            {
                return *found;
            }
            VELK_ALERT("{} not found. id='{}' source='{}'", _params.type_name, id.get_text(), id.get_id_source());
        }
        else
        {
            VELK_ALERT("{} id empty. source='{}'", _params.type_name, id.get_id_source());
        }
        if (_fallback_definition == nullptr)
        {
            // Never read from a file: it keeps its defaults.
            _fallback_definition = _storage->create_detached_entity_definition(id, resource_address());
        }
        return *_fallback_definition;
    }

    bool entity_definition_factory_engine::check_id(const resource_id& id,
                                                    const std::function<void(std::string_view)>& add_error)
    {
        if (id.empty())
        {
            add_error(fmt::format("empty {} id. source={}", _params.type_name, id.get_id_source()));
            return false;
        }
        if (_storage->find_entity_definition(id) != nullptr)
        {
            return true;
        }
        add_error(fmt::format("{} with id '{}' does not exist. source={}", _params.type_name, id.get_text(),
                              id.get_id_source()));
        return false;
    }

    std::vector<resource_id> entity_definition_factory_engine::get_all_ids()
    {
        std::vector<resource_id> ids;
        ids.reserve(_storage->get_entity_definition_count());
        _storage->for_each_entity_definition(
            [&ids](entity_definition& definition) { ids.push_back(definition.get_id()); });
        return ids;
    }

    void entity_definition_factory_engine::unload_all()
    {
        _storage->clear();
        _checksum = 0;
        _version.fetch_add(1, std::memory_order_acq_rel);
    }

    void entity_definition_factory_engine::set_file_watching_enabled(bool is_enabled)
    {
        _file_change_watcher_hook.set_enabled(is_enabled);
    }

    std::vector<std::filesystem::path> entity_definition_factory_engine::get_watched_folders() const
    {
        std::vector<std::filesystem::path> folders;
        for (const resource_provider& provider : _resource_system.get_providers())
        {
            if (!provider.path.empty())
            {
                folders.push_back(provider.path / _params.folder);
            }
        }
        return folders;
    }

    void entity_definition_factory_engine::process_file_changes()
    {
        _file_change_watcher_hook.for_each_watched_path(
            [this](const std::filesystem::path& changed_path) { reload_changed_file(changed_path); });
    }

    void entity_definition_factory_engine::reload_changed_file(const std::filesystem::path& changed_path)
    {
        // Every factory watches the same folders, so the files of the other
        // types, the manifests and editors' temporary files arrive here too.
        const std::filesystem::path extension = changed_path.extension();
        if (extension != _params.builder.text_extension && extension != _params.builder.binary_extension)
        {
            return;
        }
        const resource_id id = make_id_from_path(changed_path);
        entity_definition* definition = _storage->find_entity_definition(id);
        if (definition == nullptr)
        {
            // A new file, or one that no manifest lists: nothing loaded to
            // read again. Files on disk are outside input, so this is a
            // warning rather than an assertion.
            VELK_LOG("WARNING: No loaded {} for changed file : {}", _params.type_name, changed_path.string());
            return;
        }
        VELK_LOG("Reloading existing entity_definition : {}", id.get_text());
        load_in_place(definition->get_address(), *definition);
        _resource_system.call_resource_file_changed_handlers(changed_path);
    }

    void entity_definition_factory_engine::load_in_place(const resource_address& address, entity_definition& definition)
    {
        if (!VELK_CHECK(!address.empty()))
        {
            return;
        }
        resource_stream_ptr input = _resource_system.open(address);
        if (input == nullptr)
        {
            return;
        }
        // The reader follows the extension of the file the definition came
        // from, so a binary twin is read again as binary data.
        read_definition(*input, definition, address.path);
        report_definition_errors(definition);
        if (_localized_text_factory != nullptr)
        {
            definition.resolve_localized_texts(*_localized_text_factory);
        }
        report_validation_errors(definition);
        _checksum = _storage->make_checksum();
        for (entity_definition_reloaded_handler* handler : _entity_definition_reloaded_handlers)
        {
            handler->handle_entity_definition_reloaded(definition);
        }
    }

    std::unique_ptr<entity_definition> entity_definition_factory_engine::load_detached_definition(
        std::string_view id_text)
    {
        const resource_id id{std::string(id_text)};
        const resource_address address = find_definition_address(id);
        if (address.empty())
        {
            return nullptr;
        }
        resource_stream_ptr input = _resource_system.open(address);
        if (input == nullptr)
        {
            return nullptr;
        }
        std::unique_ptr<entity_definition> definition = _storage->create_detached_entity_definition(id, address);
        read_definition(*input, *definition, address.path);
        return definition;
    }

    std::unique_ptr<entity_definition> entity_definition_factory_engine::load_detached_definition_from_file(
        const std::filesystem::path& path)
    {
        for (const std::filesystem::path* extension :
             {&_params.builder.binary_extension, &_params.builder.text_extension})
        {
            if (path.extension() != *extension)
            {
                continue;
            }
            file_stream_ptr input = open_file_stream(path, file_mode::open_read, true);
            if (input == nullptr)
            {
                return nullptr;
            }
            const resource_address address(resource_provider_type::base_folder, path);
            std::unique_ptr<entity_definition> definition =
                _storage->create_detached_entity_definition(make_id_from_path(path), address);
            read_definition(*input, *definition, path);
            return definition;
        }
        return nullptr;
    }

    bool entity_definition_factory_engine::save_to_file(entity_definition& definition,
                                                        const std::filesystem::path& path)
    {
        // The file is replaced whole or not at all, so a failed save never
        // leaves a half-written definition in the data.
        std::unique_ptr<atomic_file_writer> output = atomic_file_writer::open(path);
        if (output != nullptr)
        {
            std::unique_ptr<writer> definition_writer = _params.builder.make_writer(*output, path);
            {
                serializer s(*definition_writer);
                definition.serialize(s);
            }
            // The writer hands its last text to the stream as it goes.
            definition_writer.reset();
            if (output->commit())
            {
                return true;
            }
        }
        VELK_ALERT("Failed to save {} '{}' to '{}'.", _params.type_name, definition.get_id().get_text(), path.string());
        return false;
    }

    void entity_definition_factory_engine::add_entity_definition_reloaded_handler(
        entity_definition_reloaded_handler& handler)
    {
        _entity_definition_reloaded_handlers.push_back(&handler);
    }

    void entity_definition_factory_engine::remove_entity_definition_reloaded_handler(
        entity_definition_reloaded_handler& handler)
    {
        std::vector<entity_definition_reloaded_handler*>& dst = _entity_definition_reloaded_handlers;
        const auto iter = std::find(std::begin(dst), std::end(dst), &handler);
        VELK_ASSERT(iter != std::end(dst));
        if (iter != std::end(dst))
        {
            dst.erase(iter);
        }
    }
} // namespace velk
