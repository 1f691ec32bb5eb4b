#pragma once

#include <memory>
#include <type_traits>

// Draws the waiter on duty for one request: 1 for the first, else the second.
// A reference to the caller's callable, not a copy of it: one indirect call a
// request, nothing stored, nothing allocated. The callable must outlive it,
// as a lambda passed to the dialogue does.
class WaiterDraw {
  public:
    template <typename Draw>
    requires(!std::is_same_v<std::remove_cvref_t<Draw>, WaiterDraw> &&
             std::is_invocable_r_v<int, const std::remove_reference_t<Draw>&>)
        // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint excludes copies
        WaiterDraw(Draw&& draw)  // NOLINT(google-explicit-constructor): callers pass a lambda
        : callable(std::addressof(draw)), call([](const void* drawn) {
              return (*static_cast<const std::remove_reference_t<Draw>*>(drawn))();
          }) {}

    int operator()() const { return call(callable); }

  private:
    const void* callable;
    int (*call)(const void*);
};
