// The ray tracer itself: one ray through the nodes of a board, with no spot written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "games/rays/model/raysstate.h"

// Traces the ray from an edge spot over the nodes of the board's squares. The path receives up to
// pathCapacity squares and the node list up to nodeCapacity entries (either may be null); the
// trace's counts are the ray's own, whatever fitted. Spots outside the edges give a ray stopped
// before it entered.
RaysTrace TraceRay(const RaysBoard& board, int32_t edge, int32_t index, RaysPoint* path,
                   int32_t pathCapacity, RaysRayNode* nodes, int32_t nodeCapacity,
                   int32_t* nodeCount);

// What a player sees of the ray from a spot: the spot it left by (0 to 39, edge by edge) or that
// it was stopped (80), and whether it met more than one node (+ 40, or + 1 for a stop): the spot's
// arrow shows that much. So a ray has at most 80 outcomes a player can tell apart.
constexpr int32_t RAYS_NUM_OUTCOMES = 2 * RAYS_NUMSPOTS + 2;
constexpr uint8_t RAYS_OUTCOME_STOPPED = 2 * RAYS_NUMSPOTS;
using RaysSignature = std::array<uint8_t, RAYS_NUMSPOTS>;

uint8_t GetRaysOutcome(const RaysTrace& trace);
// The spot an outcome names as the ray's exit, or -1 for a stopped ray.
int32_t GetRaysOutcomeExit(uint8_t outcome);
// Every spot's outcome on the board; the longest path of its rays goes to longestPath when given.
RaysSignature ComputeRaysSignature(const RaysBoard& board, int32_t* longestPath = nullptr);
// Whether moving one node of the board to a free square gives a board that every ray shows alike:
// nearly every board that no set of rays tells apart from another has such a look-alike.
bool HasRaysLookAlike(const RaysBoard& board);
