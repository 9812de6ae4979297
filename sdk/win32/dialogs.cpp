#include "sdk/win32/dialogs.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace velk::sdk
{
    namespace
    {
        constexpr std::int32_t dialog_base_unit_x = 6;
        constexpr std::int32_t dialog_base_unit_y = 13;
        constexpr std::int32_t dialog_frame_left = 8;
        constexpr std::int32_t dialog_frame_right = 8;
        constexpr std::int32_t dialog_frame_top = 31;
        constexpr std::int32_t dialog_frame_bottom = 8;

        // The thick-frame style bit: the user may size the window.
        constexpr std::uint32_t dialog_style_thick_frame = 0x00040000;

        struct headless_window
        {
            window_handle parent = window_handle::none;
            std::uint32_t id = 0;
            std::string text;
            // Top-level windows: screen coordinates; controls: the parent's
            // client coordinates.
            window_rect rect;
            std::uint32_t style = 0;
            dialog_procedure procedure = nullptr;
            font_handle font = font_handle::none;
            bool is_ended = false;
            std::intptr_t result = -1;
            std::uint32_t invalidate_count = 0;
            std::vector<window_handle> children;
        };

        struct headless_dialog_state
        {
            std::mutex mutex;
            std::map<std::uint32_t, dialog_template> resources;
            std::map<std::uintptr_t, font_description> fonts;
            std::deque<std::vector<dialog_user_action>> scripts;
            std::vector<dialog_record> shown;
            std::uintptr_t next_font = 1;
        };

        headless_dialog_state& get_headless_dialog_state()
        {
            static headless_dialog_state state;
            return state;
        }

        // Windows live only while their modal loop runs, on the thread that
        // runs it; std::map keeps every window in place while procedures
        // called from here create or move others.
        thread_local std::map<std::uintptr_t, headless_window> headless_windows;
        thread_local std::uintptr_t next_headless_window = 0x100;

        headless_window* find_headless_window(window_handle handle)
        {
            const auto found = headless_windows.find(static_cast<std::uintptr_t>(handle));
            return found == headless_windows.end() ? nullptr : &found->second;
        }

        // a * b / c rounded half away from zero, as the platform's MulDiv.
        std::int32_t multiply_divide_rounded(std::int32_t a, std::int32_t b, std::int32_t c)
        {
            const std::int64_t product = static_cast<std::int64_t>(a) * b;
            const std::int64_t half = c / 2;
            return static_cast<std::int32_t>(product >= 0 ? (product + half) / c : (product - half) / c);
        }

        window_rect map_dialog_units(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy)
        {
            return {multiply_divide_rounded(x, dialog_base_unit_x, 4),
                    multiply_divide_rounded(y, dialog_base_unit_y, 8),
                    multiply_divide_rounded(x + cx, dialog_base_unit_x, 4),
                    multiply_divide_rounded(y + cy, dialog_base_unit_y, 8)};
        }

        window_point get_client_origin_on_screen(const headless_window& window)
        {
            if (window.parent == window_handle::none)
            {
                return {window.rect.left + dialog_frame_left, window.rect.top + dialog_frame_top};
            }
            const headless_window* parent = find_headless_window(window.parent);
            const window_point parent_origin =
                parent != nullptr ? get_client_origin_on_screen(*parent) : window_point{};
            return {parent_origin.x + window.rect.left, parent_origin.y + window.rect.top};
        }

        window_point get_headless_client_size(const headless_window& window)
        {
            const std::int32_t width = window.rect.right - window.rect.left;
            const std::int32_t height = window.rect.bottom - window.rect.top;
            if (window.parent != window_handle::none)
            {
                return {width, height};
            }
            return {std::max(0, width - dialog_frame_left - dialog_frame_right),
                    std::max(0, height - dialog_frame_top - dialog_frame_bottom)};
        }

        std::intptr_t call_headless_procedure(window_handle handle, message_id message, message_wparam wparam,
                                              message_lparam lparam)
        {
            const headless_window* window = find_headless_window(handle);
            if (window == nullptr || window->procedure == nullptr)
            {
                return 0;
            }
            return window->procedure(handle, message, wparam, lparam);
        }

        void place_headless_window(window_handle handle, window_rect rect)
        {
            headless_window* window = find_headless_window(handle);
            if (window == nullptr)
            {
                return;
            }
            if (window->parent != window_handle::none)
            {
                window->rect = rect;
                return;
            }
            if ((window->style & dialog_style_thick_frame) != 0)
            {
                min_max_info limits;
                limits.max_track_size = {std::numeric_limits<std::int32_t>::max() / 2,
                                         std::numeric_limits<std::int32_t>::max() / 2};
                call_headless_procedure(handle, window_messages::get_min_max_info, 0,
                                        reinterpret_cast<message_lparam>(&limits));
                const std::int32_t width = std::clamp(rect.right - rect.left, limits.min_track_size.x,
                                                      std::max(limits.min_track_size.x, limits.max_track_size.x));
                const std::int32_t height = std::clamp(rect.bottom - rect.top, limits.min_track_size.y,
                                                       std::max(limits.min_track_size.y, limits.max_track_size.y));
                rect.right = rect.left + width;
                rect.bottom = rect.top + height;
                window = find_headless_window(handle);
            }
            const window_point old_size = get_headless_client_size(*window);
            window->rect = rect;
            const window_point new_size = get_headless_client_size(*window);
            if (old_size != new_size)
            {
                call_headless_procedure(
                    handle, window_messages::size, size_restored,
                    static_cast<message_lparam>(make_message_param(static_cast<std::uint16_t>(new_size.x),
                                                                   static_cast<std::uint16_t>(new_size.y))));
            }
        }

        std::vector<dialog_user_action> take_dialog_script()
        {
            headless_dialog_state& state = get_headless_dialog_state();
            std::lock_guard lock(state.mutex);
            if (state.scripts.empty())
            {
                return {};
            }
            std::vector<dialog_user_action> script = std::move(state.scripts.front());
            state.scripts.pop_front();
            return script;
        }

        void do_dialog_user_action(window_handle dialog, const dialog_user_action& action)
        {
            switch (action.what)
            {
            case dialog_user_action::kind::command:
                call_headless_procedure(dialog, window_messages::command,
                                        make_message_param(static_cast<std::uint16_t>(action.command_id), 0),
                                        static_cast<message_lparam>(get_dialog_item(dialog, action.command_id)));
                break;
            case dialog_user_action::kind::move_and_size:
                place_headless_window(dialog, action.window);
                break;
            case dialog_user_action::kind::run:
                if (action.function)
                {
                    action.function();
                }
                break;
            }
        }

        dialog_record make_dialog_record(std::uint32_t resource_id, window_handle owner, window_handle dialog)
        {
            const headless_window& window = *find_headless_window(dialog);
            dialog_record record;
            record.resource_id = resource_id;
            record.owner = owner;
            record.title = window.text;
            record.window = window.rect;
            record.result = window.is_ended ? window.result : -1;
            record.invalidate_count = window.invalidate_count;
            for (const window_handle child_handle : window.children)
            {
                const headless_window& child = *find_headless_window(child_handle);
                record.controls.push_back({child.id, child.text, child.rect, child.font});
            }
            return record;
        }
    } // namespace

    font_handle create_font(const font_description& description)
    {
        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        const std::uintptr_t handle = state.next_font++;
        state.fonts[handle] = description;
        return static_cast<font_handle>(handle);
    }

    font_description get_font_description(font_handle font)
    {
        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        const auto found = state.fonts.find(static_cast<std::uintptr_t>(font));
        return found == state.fonts.end() ? font_description{} : found->second;
    }

    void register_dialog_resource(std::uint32_t resource_id, dialog_template dialog)
    {
        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        state.resources[resource_id] = std::move(dialog);
    }

    std::intptr_t dialog_box_param(std::uint32_t resource_id, window_handle owner, dialog_procedure procedure,
                                   message_lparam init_param)
    {
        std::optional<dialog_template> resource;
        {
            headless_dialog_state& state = get_headless_dialog_state();
            std::lock_guard lock(state.mutex);
            const auto found = state.resources.find(resource_id);
            if (found != state.resources.end())
            {
                resource = found->second;
            }
        }
        if (!resource.has_value() || procedure == nullptr)
        {
            return -1;
        }

        const auto dialog = static_cast<window_handle>(next_headless_window++);
        {
            const window_rect client = map_dialog_units(resource->x, resource->y, resource->cx, resource->cy);
            headless_window& window = headless_windows[static_cast<std::uintptr_t>(dialog)];
            window.text = resource->title;
            window.style = resource->style;
            window.procedure = procedure;
            window.rect = {client.left, client.top, client.right + dialog_frame_left + dialog_frame_right,
                           client.bottom + dialog_frame_top + dialog_frame_bottom};
        }
        for (const dialog_item_template& item : resource->items)
        {
            const auto control = static_cast<window_handle>(next_headless_window++);
            headless_window& child = headless_windows[static_cast<std::uintptr_t>(control)];
            child.parent = dialog;
            child.id = item.id;
            child.text = item.text;
            child.style = item.style;
            child.rect = map_dialog_units(item.x, item.y, item.cx, item.cy);
            headless_windows[static_cast<std::uintptr_t>(dialog)].children.push_back(control);
        }

        const window_handle first_control = find_headless_window(dialog)->children.empty()
                                                ? window_handle::none
                                                : find_headless_window(dialog)->children.front();
        call_headless_procedure(dialog, window_messages::init_dialog, static_cast<message_wparam>(first_control),
                                init_param);

        std::vector<dialog_user_action> script = take_dialog_script();
        script.push_back(dialog_user_action::press(id_cancel));
        for (const dialog_user_action& action : script)
        {
            if (find_headless_window(dialog)->is_ended)
            {
                break;
            }
            do_dialog_user_action(dialog, action);
        }

        dialog_record record = make_dialog_record(resource_id, owner, dialog);
        const std::intptr_t result = record.result;
        for (const window_handle child : find_headless_window(dialog)->children)
        {
            headless_windows.erase(static_cast<std::uintptr_t>(child));
        }
        headless_windows.erase(static_cast<std::uintptr_t>(dialog));

        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        state.shown.push_back(std::move(record));
        return result;
    }

    bool end_dialog(window_handle dialog, std::intptr_t result)
    {
        headless_window* window = find_headless_window(dialog);
        if (window == nullptr || window->parent != window_handle::none)
        {
            return false;
        }
        window->is_ended = true;
        window->result = result;
        return true;
    }

    window_handle get_dialog_item(window_handle dialog, std::uint32_t id)
    {
        const headless_window* window = find_headless_window(dialog);
        if (window == nullptr)
        {
            return window_handle::none;
        }
        for (const window_handle child : window->children)
        {
            if (find_headless_window(child)->id == id)
            {
                return child;
            }
        }
        return window_handle::none;
    }

    bool set_window_text(window_handle window, std::string_view text)
    {
        headless_window* found = find_headless_window(window);
        if (found == nullptr)
        {
            return false;
        }
        found->text = std::string(text);
        return true;
    }

    bool get_window_rect(window_handle window, window_rect& rect)
    {
        const headless_window* found = find_headless_window(window);
        if (found == nullptr)
        {
            return false;
        }
        if (found->parent == window_handle::none)
        {
            rect = found->rect;
            return true;
        }
        const window_point origin = get_client_origin_on_screen(*found);
        rect = {origin.x, origin.y, origin.x + found->rect.right - found->rect.left,
                origin.y + found->rect.bottom - found->rect.top};
        return true;
    }

    bool get_client_rect(window_handle window, window_rect& rect)
    {
        const headless_window* found = find_headless_window(window);
        if (found == nullptr)
        {
            return false;
        }
        const window_point size = get_headless_client_size(*found);
        rect = {0, 0, size.x, size.y};
        return true;
    }

    bool screen_to_client(window_handle window, window_point& point)
    {
        const headless_window* found = find_headless_window(window);
        if (found == nullptr)
        {
            return false;
        }
        const window_point origin = get_client_origin_on_screen(*found);
        point = {point.x - origin.x, point.y - origin.y};
        return true;
    }

    bool move_window(window_handle window, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                     bool repaint)
    {
        headless_window* found = find_headless_window(window);
        if (found == nullptr)
        {
            return false;
        }
        if (repaint)
        {
            ++found->invalidate_count;
        }
        place_headless_window(window, {x, y, x + width, y + height});
        return true;
    }

    bool invalidate_rect(window_handle window, const window_rect*, bool)
    {
        headless_window* found = find_headless_window(window);
        if (found == nullptr)
        {
            return false;
        }
        ++found->invalidate_count;
        return true;
    }

    bool update_window(window_handle window)
    {
        return find_headless_window(window) != nullptr;
    }

    std::intptr_t send_message(window_handle window, message_id message, message_wparam wparam, message_lparam lparam)
    {
        headless_window* found = find_headless_window(window);
        if (found == nullptr)
        {
            return 0;
        }
        if (found->parent == window_handle::none)
        {
            return call_headless_procedure(window, message, wparam, lparam);
        }
        if (message == window_messages::set_font)
        {
            found->font = static_cast<font_handle>(wparam);
            if (get_low_word(static_cast<std::uintptr_t>(lparam)) != 0)
            {
                ++found->invalidate_count;
            }
        }
        return 0;
    }

    dialog_user_action dialog_user_action::press(std::uint32_t command_id)
    {
        dialog_user_action action;
        action.what = kind::command;
        action.command_id = command_id;
        return action;
    }

    dialog_user_action dialog_user_action::move_and_size(const window_rect& window)
    {
        dialog_user_action action;
        action.what = kind::move_and_size;
        action.window = window;
        return action;
    }

    dialog_user_action dialog_user_action::run(std::function<void()> function)
    {
        dialog_user_action action;
        action.what = kind::run;
        action.function = std::move(function);
        return action;
    }

    void queue_dialog_script(std::vector<dialog_user_action> actions)
    {
        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        state.scripts.push_back(std::move(actions));
    }

    void clear_dialog_scripts()
    {
        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        state.scripts.clear();
    }

    std::vector<dialog_record> get_shown_dialogs()
    {
        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        return state.shown;
    }

    void clear_shown_dialogs()
    {
        headless_dialog_state& state = get_headless_dialog_state();
        std::lock_guard lock(state.mutex);
        state.shown.clear();
    }
} // namespace velk::sdk
