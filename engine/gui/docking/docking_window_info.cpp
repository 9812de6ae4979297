#include "engine/gui/docking/docking_window_info.h"

#include "engine/gui/serialization/gui_field_forms.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    docking_window_info::docking_window_info() = default;

    docking_window_info::~docking_window_info() = default;

    // The nodes of a tab container, each an element object.
    void serialize_element(serializer& s, std::unique_ptr<docking_window_info>& node)
    {
        serialize_owned_node_element(s, node);
    }

    void serialize(serializer& s, docking_window_info& info)
    {
        serialize(s, "type", info.type);
        serialize_string_with_default(s, "id", info.id, std::string());
        serialize_object(s, "state", info.state);
        if (info.type == dockable_window_type::split_container)
        {
            serialize_owned_node(s, "split_container_info", info.split_container_info);
        }
        if (info.type == dockable_window_type::tab_container)
        {
            serialize_owned_node(s, "tab_container_info", info.tab_container_info);
        }
    }

    void serialize(serializer& s, docking_split_container_info& info)
    {
        serialize(s, "orientation", info.orientation);
        serialize_owned_node(s, "child_a_info", info.child_a_info);
        serialize_owned_node(s, "child_b_info", info.child_b_info);
        serialize(s, "split_percentage", info.split_percentage);
    }

    void serialize(serializer& s, docking_tab_container_info& info)
    {
        serialize_vector(s, "child_infos", info.child_infos, {}, max_docking_child_infos);
    }
} // namespace velk
