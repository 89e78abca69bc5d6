#pragma once

#include <typeinfo>
#include <vector>

namespace halcyon {

// A service. Services find each other by type through the registry, which forgets a service when it dies.
class GameSystem {
 public:
  GameSystem() = default;
  GameSystem(const GameSystem&) = delete;
  GameSystem& operator=(const GameSystem&) = delete;
  virtual ~GameSystem();

  virtual void Initialize() {}
  virtual void Update() {}

  // Registers a service under its own type and the given ports, in place of any earlier one.
  template <typename... Ports, typename T>
  static void Add(T& system) {
    Enter<T>(system, system);
    (Enter<Ports>(system, system), ...);
  }

  // Registers something that is no service under a port, until this service dies.
  template <typename Port>
  void Sponsor(Port& answer) {
    Enter<Port>(answer, *this);
  }

  template <typename T>
  static T* TryGet() {
    return _systems<T>.Service;
  }

  // The same, with a warning when there is none.
  template <typename T>
  static T* Get() {
    if (!TryGet<T>()) WarnMissing(typeid(T));
    return TryGet<T>();
  }

  // For services whose absence is a fault of the program; throws std::logic_error.
  template <typename T>
  static T& Require() {
    if (!TryGet<T>()) FailMissing(typeid(T));
    return *TryGet<T>();
  }

 private:
  template <typename T>
  struct Entry {
    T* Service = nullptr;
    const GameSystem* Owner = nullptr;
  };
  using Withdrawal = void (*)(const GameSystem&);

  template <typename T>
  static void Enter(T& service, GameSystem& owner) {
    if (_systems<T>.Owner == &owner) return;
    _systems<T> = {&service, &owner};
    owner._withdrawals.push_back([](const GameSystem& dying) {
      if (_systems<T>.Owner == &dying) _systems<T> = {};
    });
  }

  static void WarnMissing(const std::type_info& type);
  [[noreturn]] static void FailMissing(const std::type_info& type);

  template <typename T>
  static inline Entry<T> _systems;
  std::vector<Withdrawal> _withdrawals;
};

// A service that owns one full-screen menu.
class IMenuSystem {
 public:
  virtual ~IMenuSystem() = default;

  virtual void ShowMenu() = 0;
  virtual void HideMenu() = 0;
};

}  // namespace halcyon
