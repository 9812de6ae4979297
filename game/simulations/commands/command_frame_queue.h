#pragma once

#include "game/simulations/commands/command_frame.h"
#include "game/simulations/time/simulation_tick.h"

#include <deque>

namespace velk
{
    class serializer;

    // The frames waiting for their ticks, front first. Execute ticks never
    // decrease from front to back and frames of one tick keep the order they
    // were added in, which is their order of execution. The queue is never
    // sorted: its producers add frames in tick order, and push and append
    // assert that they did.
    class command_frame_queue
    {
      public:
        using container = std::deque<command_frame>;

        command_frame_queue() = default;
        command_frame_queue(const command_frame_queue&) = delete;
        command_frame_queue& operator=(const command_frame_queue&) = delete;
        command_frame_queue(command_frame_queue&&) = default;
        command_frame_queue& operator=(command_frame_queue&&) = default;

        bool empty() const { return _command_frames.empty(); }
        u64 size() const { return _command_frames.size(); }
        const command_frame& front() const { return _command_frames.front(); }
        const command_frame& back() const { return _command_frames.back(); }
        container::iterator begin() { return _command_frames.begin(); }
        container::iterator end() { return _command_frames.end(); }
        container::const_iterator begin() const { return _command_frames.begin(); }
        container::const_iterator end() const { return _command_frames.end(); }

        // Appends the frame; its tick must not be before the last frame's.
        void push(command_frame frame);
        // Removes the earliest frame; the queue must not be empty.
        void pop_front();
        // Moves every frame of the other queue to the back, in its order;
        // its last tick must not be before this queue's last tick.
        void append(command_frame_queue& source);

        // The first frame whose execute tick is after the tick, or the end.
        container::iterator upper_bound(simulation_tick tick);
        container::const_iterator upper_bound(simulation_tick tick) const;

        // 8 plus the serialized sizes of the commands of the frames after the
        // tick: the size of the reliable update the server is about to send.
        // Every such command must carry a serialized size.
        u64 get_serialized_size_until(simulation_tick tick) const;

        // The whole queue as the array "command_frames", front first.
        // Reading needs an empty queue and keeps the order read; it stops at
        // the first frame with an error, which is not queued.
        friend void serialize(serializer& s, command_frame_queue& queue);

      private:
        container _command_frames;
    };

    // Writes the frames of a queue after a tick (every frame when the tick
    // has no value) in the queue's form, for the receiver to read with the
    // queue's serialize. Writing only.
    struct command_frame_queue_view
    {
        const command_frame_queue* _command_frame_queue = nullptr;
        simulation_tick _tick;
    };

    void serialize(serializer& s, command_frame_queue_view& view);
} // namespace velk
