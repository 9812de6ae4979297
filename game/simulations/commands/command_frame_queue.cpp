#include "game/simulations/commands/command_frame_queue.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"

#include <iterator>

namespace velk
{
    namespace
    {
        constexpr std::string_view command_frames_key = "command_frames";

        template <typename Iterator> void write_command_frames(serializer& s, Iterator first, Iterator last)
        {
            writer& destination = s.get_writer();
            destination.begin_array(command_frames_key, static_cast<u64>(std::distance(first, last)),
                                    size_compression{}, false, false);
            for (Iterator frame = first; frame != last; ++frame)
            {
                destination.begin_element_object();
                serialize(s, const_cast<command_frame&>(*frame));
                destination.end_element_object();
            }
            destination.end_array();
        }

        template <typename Frames> auto find_first_frame_after(Frames& frames, simulation_tick tick)
        {
            auto frame = frames.begin();
            while (frame != frames.end() && !(frame->execute_tick > tick))
            {
                ++frame;
            }
            return frame;
        }
    } // namespace

    void command_frame_queue::push(command_frame frame)
    {
        if (!_command_frames.empty())
        {
            VELK_ASSERT(_command_frames.back().execute_tick <= frame.execute_tick);
        }
        _command_frames.push_back(std::move(frame));
    }

    void command_frame_queue::pop_front()
    {
        if (VELK_CHECK(!_command_frames.empty()))
        {
            _command_frames.pop_front();
        }
    }

    void command_frame_queue::append(command_frame_queue& source)
    {
        if (!_command_frames.empty() && !source._command_frames.empty())
        {
            VELK_ASSERT(_command_frames.back().execute_tick <= source._command_frames.back().execute_tick);
        }
        for (command_frame& frame : source._command_frames)
        {
            _command_frames.push_back(std::move(frame));
        }
        source._command_frames.clear();
    }

    command_frame_queue::container::iterator command_frame_queue::upper_bound(simulation_tick tick)
    {
        return find_first_frame_after(_command_frames, tick);
    }

    command_frame_queue::container::const_iterator command_frame_queue::upper_bound(simulation_tick tick) const
    {
        return find_first_frame_after(_command_frames, tick);
    }

    u64 command_frame_queue::get_serialized_size_until(simulation_tick tick) const
    {
        u64 size = 8;
        for (auto frame = upper_bound(tick); frame != _command_frames.end(); ++frame)
        {
            const std::optional<u64> command_size = frame->command->get_serialized_size();
            if (VELK_CHECK(command_size.has_value()))
            {
                size += *command_size;
            }
        }
        return size;
    }

    void serialize(serializer& s, command_frame_queue& queue)
    {
        if (s.is_writing())
        {
            write_command_frames(s, queue._command_frames.begin(), queue._command_frames.end());
            return;
        }
        VELK_ASSERT(queue._command_frames.empty());
        reader& source = s.get_reader();
        u64 count = 0;
        source.begin_array(command_frames_key, count, size_compression{}, false);
        const u64 error_count = source.get_error_count();
        for (u64 i = 0; i < count && source.get_error_count() == error_count; ++i)
        {
            command_frame frame;
            source.begin_element_object();
            serialize(s, frame);
            source.end_element_object();
            if (source.get_error_count() == error_count)
            {
                queue._command_frames.push_back(std::move(frame));
            }
        }
        source.end_array();
    }

    void serialize(serializer& s, command_frame_queue_view& view)
    {
        if (!VELK_CHECK(view._command_frame_queue != nullptr) || !VELK_CHECK(s.is_writing()))
        {
            return;
        }
        const command_frame_queue& queue = *view._command_frame_queue;
        const auto first = view._tick.has_value() ? queue.upper_bound(view._tick) : queue.begin();
        write_command_frames(s, first, queue.end());
    }
} // namespace velk
