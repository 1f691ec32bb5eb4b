#pragma once

#include <memory>
#include <type_traits>

// A function reference to the generator the waiter on duty is drawn from:
// each call gives its next number, never negative. It refers to the caller's
// callable, not a copy of it: one indirect call a request, nothing stored,
// nothing allocated. The callable must outlive it, as a lambda passed to the
// dialogue does.
class GeneratorRef {
  public:
    template <typename Generator>
    requires(!std::is_same_v<std::remove_cvref_t<Generator>, GeneratorRef> &&
             std::is_invocable_r_v<int, const std::remove_reference_t<Generator>&>)
        // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint excludes copies
        GeneratorRef(
            Generator&& generator)  // NOLINT(google-explicit-constructor): callers pass a lambda
        : callable(std::addressof(generator)), call([](const void* generating) {
              return (*static_cast<const std::remove_reference_t<Generator>*>(generating))();
          }) {}

    int operator()() const { return call(callable); }

  private:
    const void* callable;
    int (*call)(const void*);
};
