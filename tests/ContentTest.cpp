/*
 * Loads the listed resources of each kind and checks file names and SVG sources for faults that
 * would otherwise go unnoticed. The loading tests go through Resources and Template, while the SVG
 * test reads the packaged files as text and searches them with regular expressions.
 */
#include <regex>

#include "platform/animation/AnimationSet.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "tests/support/SceneTest.h"

namespace pelto {
namespace {

namespace fs = std::filesystem;

/// Loading logs whatever is unknown, dangling or missing, and the fixture fails on that.
using ContentTest = SceneTest;

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    return files;
}

fs::path Packaged(std::string_view folder) {
    // The folder is found from the running executable, so the working directory does not matter.
    // The link in /proc exists on Linux.
    return fs::read_symlink("/proc/self/exe").parent_path() / "resources" / folder;
}

template <class T>
void ExpectAllLoad() {
    for (const std::string& path : Resources::List(T::Folder)) {
        EXPECT_TRUE(Resources::Load<T>(Resources::FileAt(path))) << path;
    }
}

/// What the SVG rasteriser would get wrong without a word; empty when there is nothing.
std::string SilentSvgFault(const std::string& svg) {
    // Colours must be none, a url or exactly six hex digits. The closing quote belongs to the
    // pattern, so #11223344 is caught although it begins with six valid digits.
    static const std::regex unsupported(R"(<(text|use|pattern|filter|clipPath|mask)\b|rgba\()"
                                        R"(|(fill|stroke|stop-color)="(?!none"|url\(|#[0-9a-fA-F]{6}")[^"]*")");
    // Without userSpaceOnUse, a gradient's coordinates must be percentages: x1="0" is reported and
    // x1="0%" is not.
    static const std::regex bareGradient(
        R"(<(linear|radial)Gradient(?![^>]*userSpaceOnUse)[^>]* (x1|y1|x2|y2|cx|cy|r|fx|fy)="[^"%]*")");
    static const std::regex gradientUse(R"(url\(#([^)]*)\))");
    std::smatch match;
    if (std::regex_search(svg, match, unsupported) || std::regex_search(svg, match, bareGradient)) {
        return match.str();
    }
    for (std::sregex_iterator use(svg.begin(), svg.end(), gradientUse), end; use != end; ++use) {
        // An id that is nowhere in the file gives npos, the largest value, and so is reported too.
        // In the sample below, the use stands at 12 and the id at 38.
        if (svg.find("id=\"" + use->str(1) + '"') > static_cast<std::size_t>(use->position())) {
            return use->str() + " before its definition";
        }
    }
    return {};
}

TEST_F(ContentTest, EveryTemplateAndSceneLoads) {
    // An empty listing would let the loops pass without testing anything.
    ASSERT_FALSE(Resources::List("Prefabs").empty());
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : Resources::List(folder)) {
            EXPECT_TRUE(Template::AtPath(path)) << path;
        }
    }
}

TEST_F(ContentTest, EveryMeshSpriteAndAnimationLoads) {
    ExpectAllLoad<Mesh>();
    ExpectAllLoad<Sprite>();
    ExpectAllLoad<AnimationSet>();
}

TEST_F(ContentTest, NamesAreUniqueWithinTheirKind) {
    for (const char* folder : {"Prefabs", "Scenes", "Meshes", "Materials", "Textures", "Animations", "Sounds"}) {
        std::set<fs::path> names;
        for (const std::string& path : Resources::List(folder)) {
            // The folder is ignored and the extension counts: a/Door.png clashes with b/Door.png,
            // but not with Door.svg.
            EXPECT_TRUE(names.insert(fs::path(path).filename()).second) << path;
        }
    }
}

TEST_F(ContentTest, SpritesUseOnlyWhatTheRasteriserDraws) {
    for (const fs::path& file : FilesUnder(Packaged("Textures"), ".svg")) {
        EXPECT_EQ(SilentSvgFault(*Resources::ReadFile(file)), "") << file;
    }
    // Known faults show that the patterns still match; without them, a broken pattern would pass
    // every file.
    for (const char* bad : {"<text/>", R"(<path fill="red"/>)", R"(<path fill="#11223344"/>)",
                            R"(<linearGradient x1="0">)", R"x(<path fill="url(#a)"/><linearGradient id="a"/>)x"}) {
        EXPECT_NE(SilentSvgFault(bad), "") << bad;
    }
}

}  // namespace
}  // namespace pelto
