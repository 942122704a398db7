#!/bin/sh
# Runs the discovery tests again inside a network namespace of their own, on a veth
# (Ethernet) interface, for IPv4 and IPv6. Exits 77 (skipped) where no namespace can be made.
cd "$(dirname "$0")" || exit 1
unshare -n true 2>/dev/null && command -v ip >/dev/null || exit 77
exec unshare -n sh -c '
  ip link set lo up &&
  ip link add vm0 type veth peer name vm1 &&
  ip addr add 10.99.0.1/24 dev vm0 &&
  ip -6 addr add fd99::1/64 dev vm0 nodad &&
  ip link set vm1 up && ip link set vm0 up &&
  ip route add 224.0.0.0/4 dev vm0 || exit 77
  DEVSIM_MCAST_IF=10.99.0.1 DEVSIM_MCAST6_IF=vm0 exec python3 -m unittest -v \
      test_devsim.DiscoveryTest test_devsim.DiscoveryV6Test'
