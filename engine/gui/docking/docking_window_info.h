#pragma once

#include "engine/gui/docking/dockable_window_state.h"
#include "engine/gui/docking/dockable_window_type.h"
#include "engine/gui/panels/split_panel_orientation.h"
#include "engine/utility/integer_types.h"

#include <memory>
#include <string>
#include <vector>

namespace velk
{
    class serializer;
    struct docking_split_container_info;
    struct docking_tab_container_info;

    // One node of a saved docking layout: a window by its name, or a split or
    // tab container with the nodes of its windows. Each node owns its
    // container info and, through it, its whole subtree.
    struct docking_window_info
    {
        docking_window_info();
        ~docking_window_info();

        docking_window_info(const docking_window_info&) = delete;
        docking_window_info& operator=(const docking_window_info&) = delete;

        dockable_window_type type = dockable_window_type::normal;
        // The window's name; containers have none.
        std::string id;
        dockable_window_state state;
        std::unique_ptr<docking_split_container_info> split_container_info;
        std::unique_ptr<docking_tab_container_info> tab_container_info;
    };

    struct docking_split_container_info
    {
        split_panel_orientation orientation = split_panel_orientation::horizontal;
        std::unique_ptr<docking_window_info> child_a_info;
        std::unique_ptr<docking_window_info> child_b_info;
        // The share of the width or height that child_a gets.
        f32 split_percentage = 0.f;
    };

    struct docking_tab_container_info
    {
        // One node per tab, in tab order.
        std::vector<std::unique_ptr<docking_window_info>> child_infos;
    };

    // The most tabs a layout file may give one tab container.
    inline constexpr u64 max_docking_child_infos = 4294967295;

    // "type" and "id" (left out when empty), "state", then
    // "split_container_info" or "tab_container_info" when the type is that
    // container's and the node has one.
    void serialize(serializer& s, docking_window_info& info);
    // "orientation", "child_a_info" and "child_b_info" (each left out when
    // absent) and "split_percentage".
    void serialize(serializer& s, docking_split_container_info& info);
    // "child_infos", at most max_docking_child_infos nodes.
    void serialize(serializer& s, docking_tab_container_info& info);
} // namespace velk
