#pragma once
// How the device reaches the network, as the game asks before fetching or showing ads.
// The desktop always reports a local network; tests set whatever they need.
namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

inline constexpr NetworkReachability kDesktopReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

inline const char* ToString(NetworkReachability r) {
  switch (r) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

}  // namespace engine
