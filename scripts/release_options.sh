# The one configuration of build/release that the play, pictures and test commands share, so
# running one after another never reconfigures the folder or rebuilds it with other flags.
# Sourced: `cmake -S . -B build/release -G Ninja "${release_options[@]}"`.
release_options=(-DGRIDBLADE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  -DGRIDBLADE_TESTS=ON -DGRIDBLADE_BENCHMARKS=ON)
