/*
 * Checks how DrawingFlattener turns SVG source into plain SVG, with variables replaced by colours
 * and uses replaced by what they refer to. The tests hand it source text and compare pieces of the
 * returned content, or the facts read from the root. Other files come from m_files through the
 * first callback, and skeleton figures from the second, which also records the poses it is given.
 * A test that needs other files must therefore fill m_files before it calls the flattener.
 */
#include "engine/render/Drawing.h"

#include <gmock/gmock.h>

#include <map>

namespace kelvarra::engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class DrawingTest : public testing::Test {
protected:
    std::map<std::string, std::string, std::less<>> m_files;
    std::vector<SkeletonPose> m_poses;
    // Both callbacks capture `this` and look at the members when they are called, so files added
    // after construction are found. A path that is not in m_files gives an empty optional.
    DrawingFlattener m_flattener{[this](std::string_view path) -> std::optional<std::string> {
                                     const auto found = m_files.find(path);
                                     return found != m_files.end() ? std::optional(found->second) : std::nullopt;
                                 },
                                 [this](const SkeletonPose& pose, const Palette& palette) {
                                     m_poses.push_back(pose);
                                     // The figure returned still holds a variable, whose name
                                     // shows whether the palette had a team colour. The flattener
                                     // has to resolve it afterwards.
                                     const std::string team = palette.contains("team") ? "team" : "none";
                                     return "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"5\" fill=\"var(--" +
                                            team + ")\"/></svg>";
                                 }};
};

TEST_F(DrawingTest, ReadsTheSizeAndBorderFromTheRoot) {
    // Without a viewBox the box starts at 0 0 and takes the given size; without a width and height
    // the size comes from the viewBox. A single border number counts for all four sides.
    const DrawingFacts sized = DrawingFlattener::facts(R"~(<svg width="120px" height="40" data-border="8"/>)~");
    EXPECT_EQ(sized.nativeSize, glm::vec2(120, 40));
    EXPECT_EQ(sized.viewBox, glm::vec4(0, 0, 120, 40));
    EXPECT_EQ(sized.border, glm::vec4(8));
    const DrawingFacts boxed = DrawingFlattener::facts(R"~(<svg viewBox="-10 -5 30 20" data-border="1 2 3 4"/>)~");
    EXPECT_EQ(boxed.nativeSize, glm::vec2(30, 20));
    EXPECT_EQ(boxed.viewBox, glm::vec4(-10, -5, 30, 20));
    EXPECT_EQ(boxed.border, glm::vec4(1, 2, 3, 4));
    // A root with neither a size nor a viewBox is an error, as is text that ends inside the tag.
    EXPECT_THROW(DrawingFlattener::facts("<svg/>"), std::runtime_error);
    EXPECT_THROW(DrawingFlattener::facts("<svg"), std::runtime_error);
}

TEST_F(DrawingTest, TakesColoursFromThePaletteThenTheRootAndDerivesShades) {
    const char* const source = R"~(<svg width="10" height="10" style="--team:#ff0000;--skin:#00ff00">
        <rect id="a" fill="var(--team)" stroke="var(--skin)"/>
        <rect id="b" fill="var(--team-dark)" stroke="var(--team-light)"/>
        <rect id="c" fill="var(--missing, #123456)" style="stroke:var(--skin);opacity:0.5"/>
        <g style="--skin:#0000ff"><rect id="d" fill="var(--skin)"/></g></svg>)~";
    // The palette's blue wins over the root's red, while the skin, which the palette lacks, comes
    // from the root. The shades of blue are 255 × 0.65 = 165.75, written a6, and 255 × 0.35 =
    // 89.25, written 59.
    const std::string plain = m_flattener.whole(source, {{"team", Color{0, 0, 1, 1}}}).content;
    EXPECT_THAT(plain, HasSubstr(R"~(id="a" fill="#0000ff" stroke="#00ff00")~"));
    // 35 % of the way to black and to white.
    EXPECT_THAT(plain, HasSubstr(R"~(id="b" fill="#0000a6" stroke="#5959ff")~"));
    EXPECT_THAT(plain, HasSubstr(R"~(fill="#123456" style="stroke:#00ff00;opacity:0.5;")~"));
    // The group's own skin colour holds inside the group only: `a` above kept the root's green.
    EXPECT_THAT(plain, HasSubstr(R"~(<rect id="d" fill="#0000ff")~"));
    // The definitions go as well as the references to them.
    EXPECT_THAT(plain, AllOf(Not(HasSubstr("var(")), Not(HasSubstr("--"))));
}

TEST_F(DrawingTest, UsesElementsOfItsOwnPlacedAndStyled) {
    const char* const source = R"~(<svg width="10" height="10">
        <defs><circle id="dot" r="2" fill="var(--team, #fff)"/></defs>
        <use href="#dot" x="3" y="4" transform="rotate(90)" opacity="0.5"/>
        <use href="#dot" style="--team:#00ff00"/></svg>)~";
    const std::string plain = m_flattener.whole(source, {}).content;
    // The use's own transform stands before the move by x and y, so the copy is moved first and
    // then rotated. The copy drops its id, which would otherwise occur more than once.
    EXPECT_THAT(
        plain,
        HasSubstr(
            R"~(<g transform="rotate(90) translate(3.000000 4.000000)" opacity="0.5"><circle r="2" fill="#fff"/></g>)~"));
    EXPECT_THAT(plain, HasSubstr(R"~(<circle r="2" fill="#00ff00"/>)~"));
    EXPECT_THAT(plain, Not(HasSubstr("<use")));
}

TEST_F(DrawingTest, UsesElementsAndWholeFilesOfOthersWithTheirGradientsAndColours) {
    m_files["Res/Art/parts.png"] = R"~(<svg width="10" height="10" style="--fur:#804020">
        <defs><linearGradient id="shine"><stop stop-color="var(--team)"/></linearGradient></defs>
        <path id="ear" d="M0 0h1" fill="url(#shine)" stroke="var(--fur)"/></svg>)~";
    m_files["Res/Art/frame.png"] =
        R"~(<svg width="20" height="20" viewBox="-5 -5 10 10" fill="#222"><rect width="1"/></svg>)~";
    const char* const source = R"~(<svg width="10" height="10" style="--team:#ff0000">
        <use href="Res/Art/parts.png#ear" style="--team:#00ff00"/>
        <use href="Res/Art/frame.png" x="1"/>
        <use href="Res/Art/missing.png#ear"/></svg>)~";
    // The use of the missing file must not make this throw; the other two are still flattened.
    const std::string plain = m_flattener.whole(source, {}).content;
    // The gradient is renamed together with the reference to it, so that equal ids from different
    // files cannot clash. Its stop takes the green set on the use, not the red of the root.
    EXPECT_THAT(plain, HasSubstr(R"~(<linearGradient id="shine-1"><stop stop-color="#00ff00"/></linearGradient>)~"));
    EXPECT_THAT(plain, HasSubstr(R"~(<path d="M0 0h1" fill="url(#shine-1)" stroke="#804020"/>)~"));
    // A size of 20 for a viewBox of 10 gives the scale of 2, and the move by 5 brings the box's
    // corner (-5, -5) to the origin.
    EXPECT_THAT(
        plain,
        HasSubstr(
            R"~(<g transform="scale(2.000000 2.000000) translate(5.000000 5.000000)" fill="#222"><rect width="1"/></g>)~"));
}

TEST_F(DrawingTest, RefusesUsesThatNestWithoutEnd) {
    // The element uses itself, so following it would never finish; it has to end in an exception.
    EXPECT_THROW(m_flattener.whole(R"~(<svg width="1" height="1"><use id="a" href="#a"/></svg>)~", {}),
                 std::runtime_error);
}

TEST_F(DrawingTest, AsksTheSkeletonRuntimeForPosedFigures) {
    const char* const source = R"~(<svg width="10" height="10" style="--team:#ff0000">
        <use href="Res/Animation/knight.skeleton" data-skin="blue" data-animation="stand" data-time="0.5" x="2"/></svg>)~";
    const std::string plain = m_flattener.whole(source, {}).content;
    ASSERT_EQ(m_poses.size(), 1U);
    EXPECT_EQ(m_poses[0].skeleton, "Res/Animation/knight.skeleton");
    EXPECT_EQ(m_poses[0].skin, "blue");
    EXPECT_EQ(m_poses[0].animation, "stand");
    EXPECT_FLOAT_EQ(m_poses[0].time, 0.5F);
    // The red shows that the painter was given the root's colours and that its answer was
    // flattened too.
    EXPECT_THAT(plain,
                HasSubstr(R"~(<g transform=" translate(2.000000 0.000000)"><circle r="5" fill="#ff0000"/></g>)~"));
}

TEST_F(DrawingTest, APartKeepsWhatItInheritsButNotWhereItsAncestorsPutIt) {
    const char* const source = R"~(<svg width="100" height="100" style="--team:#ff0000">
        <defs><linearGradient id="g"><stop stop-color="var(--team)"/></linearGradient></defs>
        <g stroke="#000" stroke-width="3" transform="translate(50 50)">
          <g transform="scale(3)" opacity="0.5"><path id="arm" transform="rotate(10)" d="M0 0h9" fill="url(#g)"/></g>
        </g></svg>)~";
    const PlainDrawing part = m_flattener.part(source, "arm", {{"team", Color{0, 1, 0, 1}}});
    // A part gets a fixed box of 1024 units centred on its own origin, whatever the size of its
    // sheet.
    EXPECT_EQ(part.facts.viewBox, glm::vec4(-512, -512, 1024, 1024));
    EXPECT_THAT(part.content, HasSubstr(R"~(<stop stop-color="#00ff00"/>)~"));
    // The ancestors' stroke and opacity stay but their transforms go, while the part's own
    // rotation is kept.
    EXPECT_THAT(
        part.content,
        HasSubstr(R"~(<g stroke="#000" stroke-width="3"><g opacity="0.5"><path id="arm" transform="rotate(10)")~"));
    EXPECT_THAT(part.content, Not(HasSubstr("translate(50")));
    EXPECT_THAT(part.content, Not(HasSubstr("scale(3)")));
    EXPECT_THROW(m_flattener.part(source, "leg", {}), std::runtime_error);
}

} // namespace
} // namespace kelvarra::engine
