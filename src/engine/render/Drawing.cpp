/*
 * Rewrites an SVG drawing into one without variables or `use` elements by copying it, element by
 * element, into a fresh document. The source is parsed once and indexed by id; an emitter then
 * walks it, handing each element the colours in force as a scope that is copied on the way down. A
 * `use` becomes a group filled from the same drawing, another file or a posed skeleton, and the
 * walk goes on inside it with its own context. Gradients brought in by a `use` get new ids, so
 * that copies in different colours can stand in one document. Loaded files and the rename counter
 * belong to the emitter and last for one flattening.
 */
#include "engine/render/Drawing.h"

#include "engine/core/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace kelvarra::engine {
namespace svg {

/// The colours in force at an element, by name without the leading dashes.
using Scope = std::map<std::string, std::string, std::less<>>;

// The depth grows with each `use` that is followed, not with each nested element. A drawing that
// uses itself would recurse without end; here the `use` met at depth 16 throws instead.
constexpr int kDeepestUse = 16;
/// How far a derived shade moves toward black or white.
constexpr float kShade = 0.35F;

// Writes the lowest byte of the packed value first and leaves out the top one. The buffer holds
// exactly the hash, six digits and the closing null.
std::string hexOf(const Color& colour) {
    const std::uint32_t packed = colour.packed();
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", packed & 0xffU, packed >> 8U & 0xffU, packed >> 16U & 0xffU);
    return text;
}

// The result is a view into the caller's text and must not outlive it. The casts matter because
// `std::isspace` is undefined for negative characters.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// Commas count as spaces, so "0,0 64,32" gives four numbers. Reading stops at the first thing that
// is no number and keeps what came before; empty text gives an empty list.
std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    std::string copy(text);
    for (char& c : copy) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream stream(copy);
    for (float number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

// Takes the first number and ignores the rest. A missing attribute reads as empty text and so
// gives 0.
float lengthOf(const char* text) {
    const std::vector<float> numbers = numbersIn(text);
    return numbers.empty() ? 0.0F : numbers.front();
}

/// `name-dark` and `name-light` from `name`, unless they are set themselves.
std::optional<std::string> lookUp(const Scope& scope, std::string_view name) {
    // An entry under the full name wins, so a drawing or palette can set its own `team-dark` in
    // place of the derived one.
    if (const auto found = scope.find(name); found != scope.end()) {
        return found->second;
    }
    for (const auto& [suffix, toward] : {std::pair{std::string_view("-dark"), Color::black()},
                                         std::pair{std::string_view("-light"), Color::white()}}) {
        if (name.ends_with(suffix)) {
            // For `team-dark` this looks up `team`. If that value does not parse as a colour, it
            // is returned unshaded.
            const auto base = scope.find(name.substr(0, name.size() - suffix.size()));
            if (base != scope.end()) {
                const auto colour = Color::parse(base->second);
                return colour ? hexOf(colour->lerp(toward, kShade)) : base->second;
            }
        }
    }
    return std::nullopt;
}

/// Replaces each `var(--name)` or `var(--name, fallback)`.
std::string substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t start = text.find("var(", at);
        if (start == std::string_view::npos) {
            result.append(text.substr(at));
            return result;
        }
        result.append(text.substr(at, start - at));
        std::size_t end = start + 4;
        // Counts parentheses so that a nested fallback stays whole. For "var(--a, var(--b))" the
        // scan starts at 4 and ends at 18, just past the outer closing one.
        for (int depth = 1; end < text.size() && depth > 0; ++end) {
            depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
        }
        // The 5 stands for the four characters of "var(" and the closing parenthesis: in the
        // example above, 18 - 0 - 5 = 13 characters, "--a, var(--b)".
        const std::string_view inside = text.substr(start + 4, end - start - 5);
        const std::size_t comma = inside.find(',');
        std::string_view name = trimmed(inside.substr(0, comma));
        if (name.starts_with("--")) {
            name.remove_prefix(2);
        }
        if (const auto value = lookUp(scope, name)) {
            // The value goes in as it stands and is not searched again, which is why an element's
            // own colours are resolved before they enter a scope.
            result += *value;
        } else if (comma != std::string_view::npos) {
            // The fallback may itself hold variables, so it is resolved in the same scope.
            result += substitute(trimmed(inside.substr(comma + 1)), scope);
        } else {
            // An unknown name without a fallback turns black, so no `var(` is left for a renderer
            // that cannot read it.
            result += "#000";
        }
        at = end;
    }
}

struct Declarations {
    Scope colours;     ///< `--name: value`
    std::string plain; ///< the rest of the style
};

// Splits a style at its semicolons into variables and ordinary properties. When a variable is
// declared twice, the later value stays.
Declarations declarationsOf(std::string_view style) {
    Declarations declarations;
    while (!style.empty()) {
        // The last declaration may lack its semicolon; `find` then returns `npos`, and the minimum
        // turns that into the end of the text.
        const std::size_t end = std::min(style.find(';'), style.size());
        const std::string_view declaration = trimmed(style.substr(0, end));
        style.remove_prefix(std::min(end + 1, style.size()));
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) {
            // Also skips the empty piece that a doubled semicolon leaves.
            continue;
        }
        const std::string_view name = trimmed(declaration.substr(0, colon));
        if (name.starts_with("--")) {
            declarations.colours[std::string(name.substr(2))] = trimmed(declaration.substr(colon + 1));
        } else {
            declarations.plain.append(declaration).append(";");
        }
    }
    return declarations;
}

/// A parsed source drawing, never changed once read.
struct Source {
    // The root and the nodes in the index are only handles into this document, so whoever uses
    // them must keep the source alive.
    pugi::xml_document document;
    pugi::xml_node root;
    std::map<std::string, pugi::xml_node, std::less<>> byId;
};

// Throws when the text is not well formed or its top element is not `svg`, so a returned source
// has a root.
std::shared_ptr<Source> parse(std::string_view text) {
    auto source = std::make_shared<Source>();
    const pugi::xml_parse_result parsed = source->document.load_buffer(text.data(), text.size());
    source->root = source->document.child("svg");
    if (!parsed || !source->root) {
        throw std::runtime_error(parsed ? "the drawing has no svg root"
                                        : std::string("the drawing does not parse: ") + parsed.description());
    }
    for (const pugi::xpath_node& found : source->root.select_nodes("//*[@id]")) {
        // `emplace` keeps the first element found under an id and ignores later duplicates.
        source->byId.emplace(found.node().attribute("id").value(), found.node());
    }
    return source;
}

DrawingFacts factsOf(const pugi::xml_node& root) {
    DrawingFacts facts;
    const std::vector<float> box = numbersIn(root.attribute("viewBox").value());
    const float width = lengthOf(root.attribute("width").value());
    const float height = lengthOf(root.attribute("height").value());
    if (box.size() == 4) {
        facts.viewBox = {box[0], box[1], box[2], box[3]};
    } else {
        facts.viewBox = {0, 0, width, height};
    }
    // Each side falls back on its own: a view box of "0 0 64 32" with a width of 128 and no height
    // gives 128 by 32.
    facts.nativeSize = {width > 0 ? width : facts.viewBox.z, height > 0 ? height : facts.viewBox.w};
    if (facts.nativeSize.x <= 0 || facts.nativeSize.y <= 0) {
        throw std::runtime_error("the drawing has no size");
    }
    const std::vector<float> border = numbersIn(root.attribute("data-border").value());
    // One number serves all four sides, four are taken in order, and any other count leaves the
    // border at zero.
    if (border.size() == 1) {
        facts.border = glm::vec4(border[0]);
    } else if (border.size() == 4) {
        facts.border = {border[0], border[1], border[2], border[3]};
    }
    return facts;
}

bool isGradient(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    return name == "linearGradient" || name == "radialGradient";
}

/// Attributes of the root that say what the drawing is rather than how it looks.
bool describesRoot(std::string_view name) {
    return name == "width" || name == "height" || name == "viewBox" || name == "xmlns" || name.starts_with("xmlns:") ||
           name == "version" || name == "preserveAspectRatio" || name.starts_with("data-") || name == "id" ||
           name == "style";
}

/// Whether the attribute is a gradient's coordinate in its shape's box, which plain renderers read only as a
/// percentage.
bool placesOnBox(const pugi::xml_node& gradient, std::string_view name) {
    static constexpr std::string_view kCoordinates[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    // Without `gradientUnits`, SVG measures a gradient against the shape's box, so only an
    // explicit `userSpaceOnUse` keeps its numbers as written.
    return std::string_view(gradient.attribute("gradientUnits").value()) != "userSpaceOnUse" &&
           std::ranges::find(kCoordinates, name) != std::end(kCoordinates);
}

/// "0.4" as "40%"; a percentage stays.
std::string asFraction(const std::string& value) {
    const std::string_view plain = trimmed(value);
    if (plain.empty() || plain.back() == '%') {
        return value;
    }
    // "0.25" becomes "25%". Text that does not yield exactly one number is returned unchanged.
    const std::vector<float> number = numbersIn(plain);
    if (number.size() != 1) {
        return value;
    }
    std::ostringstream text;
    text << number.front() * 100 << '%';
    return text.str();
}

/// What a drawing's content is written against while it is copied out.
struct Context {
    const Source* source = nullptr;
    /// Gradient ids of the source that were copied under new ones.
    std::map<std::string, std::string, std::less<>> renamed;
};

// Copies source elements into an output document. `element` makes the node, `copyAttributes` fills
// it and returns the narrowed scope, and `children` carries that scope down, while a `use`
// branches off into its target. It keeps references to the file reader and the painter, so both
// must outlive it.
class Emitter {
public:
    Emitter(const DrawingFiles& files, const SkeletonPainter& painter) : m_files(files), m_painter(painter) {}

    void element(const pugi::xml_node& from, pugi::xml_node into, const Scope& outer, const Context& context, int depth,
                 bool dropPlace = false) {
        if (std::string_view(from.name()) == "use") {
            use(from, into, outer, context, depth);
            return;
        }
        pugi::xml_node made = into.append_child(from.name());
        // The returned scope reaches only this element's descendants, so colours declared here
        // never leak to its siblings.
        const Scope scope = copyAttributes(from, made, outer, context, dropPlace);
        children(from, made, scope, context, depth);
    }

    void children(const pugi::xml_node& from, pugi::xml_node into, const Scope& scope, const Context& context,
                  int depth) {
        for (const pugi::xml_node child : from.children()) {
            if (child.type() == pugi::node_element) {
                element(child, into, scope, context, depth);
            }
        }
    }

    /// Copies the drawing's gradients under new names, drawn in `scope`.
    void gradients(const Source& source, pugi::xml_node into, const Scope& scope, Context& context) {
        std::vector<pugi::xml_node> found;
        for (const auto& [id, node] : source.byId) {
            if (isGradient(node)) {
                // The counter runs on across the emitter, so a gradient `sky` copied twice may
                // become `sky-1` and later `sky-2`. All names are entered before the first
                // gradient is copied, because one gradient may refer to another that comes later.
                context.renamed[id] = id + "-" + std::to_string(++m_renames);
                found.push_back(node);
            }
        }
        if (found.empty()) {
            return;
        }
        pugi::xml_node defs = into.append_child("defs");
        for (const pugi::xml_node& node : found) {
            element(node, defs, scope, context, 0);
        }
    }

    /// `outer` with the colours that the element's style declares; returns it.
    Scope copyAttributes(const pugi::xml_node& from, pugi::xml_node made, const Scope& outer, const Context& context,
                         bool dropPlace) {
        Scope scope = outer;
        const Declarations declarations = declarationsOf(from.attribute("style").value());
        for (const auto& [name, value] : declarations.colours) {
            // Resolved against the outer scope rather than the one being built, so the order of
            // declarations does not matter and `--team: var(--team-dark)` darkens the inherited
            // colour instead of referring to itself.
            scope[name] = substitute(value, outer);
        }
        for (const pugi::xml_attribute attribute : from.attributes()) {
            const std::string_view name = attribute.name();
            if (dropPlace && (name == "transform" || name == "id")) {
                continue;
            }
            if (name == "style") {
                if (!declarations.plain.empty()) {
                    // Only ordinary properties are written out; the variables have already done
                    // their work through the scope.
                    made.append_attribute("style") = renamedIn(substitute(declarations.plain, scope), context).c_str();
                }
                continue;
            }
            std::string value = renamedIn(substitute(attribute.value(), scope), context);
            if (isGradient(from) && placesOnBox(from, name)) {
                value = asFraction(value);
            }
            // A reference by `href` has no `url(...)` around it, so `renamedIn` does not catch it
            // and it is mapped here, as when one gradient takes its stops from another.
            if ((name == "href" || name == "xlink:href") && value.starts_with('#')) {
                const auto found = context.renamed.find(std::string_view(value).substr(1));
                if (found != context.renamed.end()) {
                    value = "#" + found->second;
                }
            }
            made.append_attribute(attribute.name()) = value.c_str();
        }
        // Must follow the loop, which has just copied the source's id onto the new node.
        if (const auto found = context.renamed.find(from.attribute("id").value());
            found != context.renamed.end() && isGradient(from)) {
            made.attribute("id") = found->second.c_str();
        }
        return scope;
    }

private:
    static std::string renamedIn(std::string text, const Context& context) {
        if (context.renamed.empty() || text.find("url(#") == std::string::npos) {
            return text;
        }
        for (const auto& [from, to] : context.renamed) {
            // The closing parenthesis is part of the mark, so renaming `sky` does not touch
            // `url(#sky-blue)`.
            const std::string mark = "url(#" + from + ")";
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
                text.replace(at, mark.size(), "url(#" + to + ")");
                at += to.size();
            }
        }
        return text;
    }

    void use(const pugi::xml_node& from, pugi::xml_node into, const Scope& outer, const Context& context, int depth) {
        if (depth >= kDeepestUse) {
            throw std::runtime_error("uses nest too deep");
        }
        std::string_view href = from.attribute("href").value();
        if (href.empty()) {
            href = from.attribute("xlink:href").value();
        }
        // The group stands in for the `use` and carries its transform and looks, which the content
        // then inherits.
        pugi::xml_node group = into.append_child("g");
        Scope scope = outer;
        const Declarations declarations = declarationsOf(from.attribute("style").value());
        for (const auto& [name, value] : declarations.colours) {
            scope[name] = substitute(value, outer);
        }
        copyUseAttributes(from, group, scope, context, declarations);

        // "Res/door.png#handle" splits into a path and an id, "#handle" has no path and means this
        // drawing, and a path alone means the whole file.
        const std::size_t hash = href.find('#');
        const std::string_view path = href.substr(0, hash);
        const std::string_view id = hash == std::string_view::npos ? std::string_view() : href.substr(hash + 1);
        if (path.empty()) {
            Context inner{context.source, {}};
            // Variables inside a gradient are fixed when it is copied. If the `use` sets colours
            // of its own, the gradients are copied again in the new scope; otherwise the copies
            // already in force will do.
            if (!declarations.colours.empty()) {
                gradients(*context.source, group, scope, inner);
            } else {
                inner.renamed = context.renamed;
            }
            target(*context.source, id, group, scope, inner, depth);
        } else if (path.ends_with(".skeleton")) {
            skeleton(from, path, group, scope, depth);
        } else {
            other(path, id, group, scope, depth);
        }
    }

    void copyUseAttributes(const pugi::xml_node& from, pugi::xml_node group, const Scope& scope, const Context& context,
                           const Declarations& declarations) {
        std::string transform = from.attribute("transform").value();
        const float x = lengthOf(from.attribute("x").value());
        const float y = lengthOf(from.attribute("y").value());
        if (x != 0 || y != 0) {
            // SVG applies the `x` and `y` of a `use` after its transform in the list, that is,
            // inside it. Putting the translation in front would let a scale or rotation leave the
            // offset unchanged.
            transform += " translate(" + std::to_string(x) + " " + std::to_string(y) + ")";
        }
        if (!transform.empty()) {
            group.append_attribute("transform") = transform.c_str();
        }
        if (!declarations.plain.empty()) {
            group.append_attribute("style") = substitute(declarations.plain, scope).c_str();
        }
        for (const pugi::xml_attribute attribute : from.attributes()) {
            const std::string_view name = attribute.name();
            // The position, transform and style were dealt with above; the reference, size and
            // `data-` entries mean nothing on a group.
            if (name == "href" || name == "xlink:href" || name == "x" || name == "y" || name == "width" ||
                name == "height" || name == "transform" || name == "style" || name.starts_with("data-")) {
                continue;
            }
            group.append_attribute(attribute.name()) = renamedIn(substitute(attribute.value(), scope), context).c_str();
        }
    }

    void target(const Source& source, std::string_view id, pugi::xml_node group, const Scope& scope,
                const Context& context, int depth) {
        if (id.empty()) {
            whole(source, group, scope, context, depth);
            return;
        }
        const auto found = source.byId.find(id);
        // A missing id costs only this one `use`: it is logged and the rest of the drawing is
        // still copied.
        if (found == source.byId.end()) {
            log::warning("a drawing uses \"#" + std::string(id) + "\", which is missing");
            return;
        }
        if (std::string_view(found->second.name()) == "use") {
            // The raised depth stops two uses that point at each other, since this path never
            // passes through `children`.
            use(found->second, group, scope, context, depth + 1);
            // The last child is the group that `use` has just appended. Its id goes, because
            // several uses of one element would otherwise repeat it.
            group.last_child().remove_attribute("id");
            return;
        }
        pugi::xml_node made = group.append_child(found->second.name());
        const Scope inner = copyAttributes(found->second, made, scope, context, false);
        made.remove_attribute("id");
        children(found->second, made, inner, context, depth + 1);
    }

    /// Another file's whole content, placed as its view box says.
    void whole(const Source& source, pugi::xml_node group, const Scope& scope, const Context& context, int depth) {
        const DrawingFacts facts = factsOf(source.root);
        pugi::xml_node placed = group.append_child("g");
        // SVG applies the rightmost transform first. With a view box of "10 0 50 50" and a size of
        // 100 by 100, x = 60 moves to 50 and is then scaled by 2 to 100, the right edge.
        const glm::vec2 stretch{facts.nativeSize.x / facts.viewBox.z, facts.nativeSize.y / facts.viewBox.w};
        const std::string transform = "scale(" + std::to_string(stretch.x) + " " + std::to_string(stretch.y) +
                                      ") translate(" + std::to_string(-facts.viewBox.x) + " " +
                                      std::to_string(-facts.viewBox.y) + ")";
        placed.append_attribute("transform") = transform.c_str();
        for (const pugi::xml_attribute attribute : source.root.attributes()) {
            if (!describesRoot(attribute.name())) {
                placed.append_attribute(attribute.name()) = substitute(attribute.value(), scope).c_str();
            }
        }
        children(source.root, placed, scope, context, depth + 1);
    }

    void other(std::string_view path, std::string_view id, pugi::xml_node group, const Scope& outer, int depth) {
        const Source* const source = load(path);
        if (source == nullptr) {
            return;
        }
        Scope scope = outer;
        for (const auto& [name, value] : declarationsOf(source->root.attribute("style").value()).colours) {
            // `emplace` leaves existing names alone, so the file's own colours are defaults that
            // the drawing using it can override.
            scope.emplace(name, value);
        }
        // Starts without renames, since ids of the using drawing have no meaning in this file.
        Context inner{source, {}};
        gradients(*source, group, scope, inner);
        target(*source, id, group, scope, inner, depth);
    }

    void skeleton(const pugi::xml_node& from, std::string_view path, pugi::xml_node group, const Scope& scope,
                  int depth) {
        if (!m_painter) {
            log::warning("no skeleton runtime draws " + std::string(path));
            return;
        }
        Palette palette;
        for (const auto& [name, value] : scope) {
            // The scope holds any variable as text; those that do not parse as colours are left
            // out of the palette.
            if (const auto colour = Color::parse(value)) {
                palette.emplace(name, *colour);
            }
        }
        const SkeletonPose pose{std::string(path), from.attribute("data-skin").value(),
                                from.attribute("data-animation").value(),
                                lengthOf(from.attribute("data-time").value())};
        const std::string drawn = m_painter(pose, palette);
        if (drawn.empty()) {
            return;
        }
        // Kept apart from the loaded files, because the result depends on the pose and the colours
        // and not on the path alone.
        m_owned.push_back(parse(drawn));
        const Source& source = *m_owned.back();
        Context inner{&source, {}};
        gradients(source, group, scope, inner);
        // Unlike a used file, the painter's drawing goes in without scaling or shifting by its
        // view box.
        children(source.root, group, scope, inner, depth + 1);
    }

    const Source* load(std::string_view path) {
        const auto known = m_loaded.find(path);
        if (known != m_loaded.end()) {
            return known->second.get();
        }
        std::shared_ptr<Source> source;
        if (const auto text = m_files(path)) {
            source = parse(*text);
        } else {
            log::warning("a drawing uses " + std::string(path) + ", which is missing");
        }
        // A missing file is stored as null too, so it is asked for and logged once per emitter.
        // The returned pointer stays valid as long as the emitter, which owns the source.
        return m_loaded.emplace(std::string(path), source).first->second.get();
    }

    const DrawingFiles& m_files;
    const SkeletonPainter& m_painter;
    std::map<std::string, std::shared_ptr<Source>, std::less<>> m_loaded;
    std::vector<std::shared_ptr<Source>> m_owned;
    int m_renames = 0;
};

// The palette goes in first and `emplace` does not overwrite, so a palette colour beats one of the
// same name declared on the drawing's root.
Scope rootScope(const pugi::xml_node& root, const Palette& palette) {
    Scope scope;
    for (const auto& [name, colour] : palette) {
        scope.emplace(name, hexOf(colour));
    }
    for (const auto& [name, value] : declarationsOf(root.attribute("style").value()).colours) {
        scope.emplace(name, value);
    }
    return scope;
}

std::string contentOf(const pugi::xml_node& root) {
    std::ostringstream text;
    for (const pugi::xml_node child : root.children()) {
        // Raw format adds no line breaks or indentation.
        child.print(text, "", pugi::format_raw);
    }
    return text.str();
}

/// A `g` that carries the root's attributes of looks.
pugi::xml_node rootGroup(const pugi::xml_node& root, pugi::xml_node into, const Scope& scope) {
    // The content is later taken out of its `svg` element, so a `fill` set on the root would be
    // lost without this group.
    pugi::xml_node group = into.append_child("g");
    for (const pugi::xml_attribute attribute : root.attributes()) {
        if (!describesRoot(attribute.name())) {
            group.append_attribute(attribute.name()) = substitute(attribute.value(), scope).c_str();
        }
    }
    return group;
}

} // namespace svg

std::string PlainDrawing::document(const glm::vec4& area) const {
    std::ostringstream text;
    // The area gives both the size and the view box, so one drawing unit is one pixel: {-512,
    // -512, 1024, 1024} makes a 1024 pixel square with the origin in its middle.
    text << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << area.z << "\" height=\"" << area.w
         << "\" viewBox=\"" << area.x << ' ' << area.y << ' ' << area.z << ' ' << area.w << "\">" << content
         << "</svg>";
    return text.str();
}

DrawingFlattener::DrawingFlattener(DrawingFiles files, SkeletonPainter painter)
    : m_files(std::move(files)), m_painter(std::move(painter)) {}

DrawingFacts DrawingFlattener::facts(std::string_view source) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(source.data(), source.size());
    if (!parsed || !document.child("svg")) {
        throw std::runtime_error("the drawing does not parse");
    }
    return svg::factsOf(document.child("svg"));
}

PlainDrawing DrawingFlattener::whole(std::string_view text, const Palette& palette) const {
    const auto source = svg::parse(text);
    const svg::Scope scope = svg::rootScope(source->root, palette);
    pugi::xml_document out;
    pugi::xml_node root = out.append_child("svg");
    svg::Emitter emitter(m_files, m_painter);
    // The context starts without renames, so ids of the drawing itself keep their names. The local
    // `source` must live until the copy is done, as the context holds only a plain pointer to it.
    emitter.children(source->root, svg::rootGroup(source->root, root, scope), scope, {source.get(), {}}, 0);
    return {svg::factsOf(source->root), svg::contentOf(root)};
}

PlainDrawing DrawingFlattener::part(std::string_view text, std::string_view id, const Palette& palette) const {
    const auto source = svg::parse(text);
    const auto found = source->byId.find(id);
    if (found == source->byId.end()) {
        throw std::runtime_error("the drawing has no part \"" + std::string(id) + "\"");
    }
    std::vector<pugi::xml_node> ancestors;
    for (pugi::xml_node node = found->second.parent(); node && node != source->root; node = node.parent()) {
        // Inserting in front puts the outermost first: for a finger inside a hand inside an arm
        // the list is arm, hand.
        ancestors.insert(ancestors.begin(), node);
    }
    svg::Scope scope = svg::rootScope(source->root, palette);
    pugi::xml_document out;
    pugi::xml_node root = out.append_child("svg");
    svg::Emitter emitter(m_files, m_painter);
    const svg::Context context{source.get(), {}};
    pugi::xml_node defs = root.append_child("defs");
    // The part may refer to any gradient of the drawing, wherever it is defined, so all are copied
    // up front, in the root's colours.
    for (const auto& [name, node] : source->byId) {
        if (svg::isGradient(node)) {
            emitter.element(node, defs, scope, context, 0);
        }
    }
    pugi::xml_node into = svg::rootGroup(source->root, root, scope);
    for (const pugi::xml_node& ancestor : ancestors) {
        const std::string_view name = ancestor.name();
        if (name == "defs" || name == "symbol") {
            continue;
        }
        pugi::xml_node made = into.append_child("g");
        // Each ancestor becomes a nested group without its transform and id but with its other
        // attributes, so fill or opacity still reach the part. The scope narrows at each step, and
        // the next ancestor resolves its variables in it.
        scope = emitter.copyAttributes(ancestor, made, scope, context, true);
        into = made;
    }
    emitter.element(found->second, into, scope, context, 0);
    const DrawingFacts sheet = svg::factsOf(source->root);
    // Only the border comes from the sheet. With a reach of 512 the view box runs from -512 to 512
    // both ways, whatever the sheet's own size.
    const DrawingFacts facts{
        {-kPartReach, -kPartReach, 2 * kPartReach, 2 * kPartReach}, {2 * kPartReach, 2 * kPartReach}, sheet.border};
    return {facts, svg::contentOf(root)};
}

} // namespace kelvarra::engine
