#pragma once

#include "tools/levels/pieces/Builder.h"

namespace pelto::maker {

/// How thick a floor is.
constexpr float SlabThickness = 0.7f;

// Each builds one kind of line on the job's site. README.md describes them and their options.

// Storeys.cpp
Piece BuildRoom(Builder& builder, const Job& job);
Piece BuildArches(Builder& builder, const Job& job);

// Masonry.cpp
Piece BuildWall(Builder& builder, const Job& job);
Piece BuildFloor(Builder& builder, const Job& job);
Piece BuildBalcony(Builder& builder, const Job& job);
Piece BuildBattlements(Builder& builder, const Job& job);
Piece BuildRoof(Builder& builder, const Job& job);
Piece BuildHill(Builder& builder, const Job& job);
void LayCourses(Builder& builder, const Job& job, const Box& box, bool bricks);
void LaySlab(Builder& builder, const Job& job, const Box& box);

// Bridges.cpp
Piece BuildBridge(Builder& builder, const Job& job);
Piece BuildRopeBridge(Builder& builder, const Job& job);
Piece BuildRope(Builder& builder, const Job& job);

// Machines.cpp
Piece BuildMill(Builder& builder, const Job& job);
Piece BuildSails(Builder& builder, const Job& job);
Piece BuildCrane(Builder& builder, const Job& job);
Piece BuildBalloon(Builder& builder, const Job& job);
Piece BuildAirship(Builder& builder, const Job& job);

// Singles.cpp
Piece BuildSingle(Builder& builder, const Job& job);
Piece BuildDecor(Builder& builder, const Job& job);
Vec3 SingleSize(const BlockKind& kind, const Statement& line);

}  // namespace pelto::maker
