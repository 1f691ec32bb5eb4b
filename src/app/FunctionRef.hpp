#pragma once

#include <memory>
#include <type_traits>

// A reference to a callable, as C++26's std::function_ref is: it refers to
// the caller's callable, not a copy of it, so that a call is one indirect
// call, with nothing stored and nothing allocated. The callable must outlive
// it, as the generator passed to runTableService does.
template <typename Signature>
class FunctionRef;

template <typename Result, typename... Arguments>
class FunctionRef<Result(Arguments...)> {
  public:
    template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, const std::remove_reference_t<Callable>&, Arguments...>)
        // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint excludes copies
        FunctionRef(
            Callable&& callable)  // NOLINT(google-explicit-constructor): callers pass a lambda
        : referred(std::addressof(callable)),
          call([](const void* target, Arguments... arguments) -> Result {
              return (*static_cast<const std::remove_reference_t<Callable>*>(target))(arguments...);
          }) {}

    Result operator()(Arguments... arguments) const { return call(referred, arguments...); }

  private:
    const void* referred;
    Result (*call)(const void*, Arguments...);
};
