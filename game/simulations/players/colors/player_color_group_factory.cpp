#include "game/simulations/players/colors/player_color_group_factory.h"

#include "engine/resources/resource_ptr.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serializer.h"

namespace velk
{
    player_color_group_factory::player_color_group_factory(resource_system& resources)
        : basic_resource_factory(resources, "player_color_group", "player_colors", {".player_color_group"})
    {
        VELK_ASSERT(resource_ptr<player_color_group>::s_factory == nullptr);
        resource_ptr<player_color_group>::s_factory = this;
    }

    player_color_group_factory::~player_color_group_factory()
    {
        unload_all();
        if (resource_ptr<player_color_group>::s_factory == this)
        {
            resource_ptr<player_color_group>::s_factory = nullptr;
        }
    }

    std::unique_ptr<player_color_group> player_color_group_factory::load(const resource_id&,
                                                                         const resource_address& address,
                                                                         const void* opaque_params)
    {
        VELK_ASSERT(opaque_params == nullptr);
        auto loaded = std::make_unique<player_color_group>();
        read_player_color_group(*loaded, address);
        return loaded;
    }

    void player_color_group_factory::reload(player_color_group& loaded)
    {
        const resource_address address = loaded.source_address;
        loaded = player_color_group{};
        read_player_color_group(loaded, address);
    }

    void player_color_group_factory::read_player_color_group(player_color_group& group, const resource_address& address)
    {
        group.source_address = address;
        if (address.empty())
        {
            return;
        }
        const resource_stream_ptr input = _resource_system.open(address);
        if (input == nullptr)
        {
            return;
        }
        const bool report_unused_keys = true;
        json_reader r(*input, address.path.string(), report_unused_keys);
        {
            serializer s(r);
            serialize(s, group);
        }
        r.report_errors();
    }
} // namespace velk
