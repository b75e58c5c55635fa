#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The game's fixed names and numbers.
namespace pelto::Consts {

inline constexpr char GroundLayer[] = "Ground";
inline constexpr char BulletLayer[] = "BulletLayer";
inline constexpr char CastleLayer[] = "CastleLayer";
inline constexpr char ChunkLayer[] = "ChunkLayer";
inline constexpr char ParticleLayer[] = "Particles";
/// Touches shots alone, so that a bird neither shifts the castle nor stands in the way of the rubble.
inline constexpr char BirdLayer[] = "Birds";

inline constexpr auto LayerNames =
    std::to_array<std::string_view>({"Default", "UI", GroundLayer, BulletLayer, CastleLayer, ChunkLayer, ParticleLayer,
                                     "IgnoreCollision", "Background", "Overlay", BirdLayer});

constexpr int LayerId(std::string_view name) {
    return static_cast<int>(std::find(LayerNames.begin(), LayerNames.end(), name) - LayerNames.begin());
}

inline constexpr int GroundLayerID = LayerId(GroundLayer);
inline constexpr int BulletLayerID = LayerId(BulletLayer);
inline constexpr int CastleLayerID = LayerId(CastleLayer);
inline constexpr int ChunkLayerId = LayerId(ChunkLayer);
inline constexpr int ParticleLayerId = LayerId(ParticleLayer);
inline constexpr int BirdLayerId = LayerId(BirdLayer);
/// Collides with nothing.
inline constexpr int IgnoreCollisionID = LayerId("IgnoreCollision");
/// The sorting layer of floating labels, which are drawn over everything else in the world.
inline constexpr int MessageSortingLayerID = 1;

inline constexpr char CharacterTag[] = "Character";
inline constexpr char ProjectileTag[] = "ProjectileTag";
inline constexpr char BGTag[] = "BG";
inline constexpr char ClothTag[] = "ClothTag";
inline constexpr char SkipFromAlphaTween[] = "SkipFromAlphaTween";
inline constexpr char PlatformTag[] = "Platform";
inline constexpr char AnimationTag[] = "Animation";
inline constexpr char SkipFromBuildUp[] = "SkipFromBuildUp";
inline constexpr char FireSourceTag[] = "FireSource";

/// Both the folder of the level files and the object that holds a battle's castles.
inline constexpr char Levels[] = "Levels";
inline constexpr char OpponentLevels[] = "OpponentLevels";
inline constexpr char GameInfo[] = "GameInfo";
inline constexpr char GameProducts[] = "GameProducts";
inline constexpr char LevelScene[] = "Level";
inline constexpr char DailyQuest[] = "DailyQuest";
inline constexpr char Searching[] = "Searching...";
inline constexpr char GiftBox[] = "GiftBox";
inline constexpr char LeaderboardMastersID[] = "com.tallowmere.pel_masters_leaderboard";

/// World heights outside which things are gone for good.
inline constexpr float EndOfWorldY = -5;
inline constexpr float EndOfWorldYUp = 60;
/// Of the kinematic body that a piece of ground gets when a joint is anchored to it.
inline constexpr float DefaultGroundMass = 40;
inline constexpr float MinImpulseToThrowChunkAtCamera = 80;
/// Larger chunks are never thrown at the camera.
inline constexpr float MaxChunkVolumeToNudge = 2;
/// A breakable block smaller than this goes away once it has come to rest.
inline constexpr float MaxChunkVolumeToFall = 10;
inline constexpr int MinCameraShakeMass = 25;
/// Seconds without input before the battle gives a hint.
inline constexpr int InactivityTime = 5;
/// The usual physics step, in seconds.
inline constexpr float FixedDeltaTime = 0.02f;
inline constexpr int DefaultFrameRate = 60;
inline constexpr int DestructionAchievedScore = 5000;

/// Points for crushing a block, by its kind. Templates give the number.
enum class Scores { Default = 0, Character = 1000, Prop = 200, GoldProp = 500, Bomb = 800, Ammo = 5000 };

}  // namespace pelto::Consts
