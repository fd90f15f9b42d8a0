/*
 * Binds the interface's enums, components and pointer data to the names by which templates and
 * scripts reach them. The work runs in five steps, from the enums to the controls, and keeps no
 * state here. The strings are the contract with templates and scripts: a C++ member can be renamed
 * as long as its string stays. Plain data is bound by member pointer, while values that need a
 * conversion or a call go through a getter, a setter or a lambda. Signals reach scripts through
 * listenTo, which turns a control's signal into a method that adds a listener.
 */
#include "engine/ui/UiTypes.h"

#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/ui/UiCameraView.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/ui/WorldText.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra::engine {
namespace {

void declareEnums() {
    declareEnum<TextAlign>("TextAlign",
                           {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
    declareEnum<VerticalAlign>(
        "VerticalAlign",
        {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}});
    declareEnum<UiFill>("UiFill",
                        {{"None", UiFill::None}, {"Horizontal", UiFill::Horizontal}, {"Vertical", UiFill::Vertical}});
    // The first argument of UiEventRelay's add is of this type, so a kind left out here would have
    // no name for a script to pass.
    declareEnum<PointerEventKind>("PointerEventKind", {{"Down", PointerEventKind::Down},
                                                       {"Up", PointerEventKind::Up},
                                                       {"Click", PointerEventKind::Click},
                                                       {"DragBegin", PointerEventKind::DragBegin},
                                                       {"Drag", PointerEventKind::Drag},
                                                       {"DragEnd", PointerEventKind::DragEnd},
                                                       {"Enter", PointerEventKind::Enter},
                                                       {"Exit", PointerEventKind::Exit}});
}

void declareLayout() {
    declareComponent<UiRect>("UiRect")
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("position", &UiRect::position)
        .field("size", &UiRect::size);
    declareComponent<UiCanvas, Visual>("UiCanvas")
        .field("world", &UiCanvas::world)
        .field("coversScreen", &UiCanvas::coversScreen);
    declareComponent<UiScaler>("UiScaler")
        .field("referenceResolution", &UiScaler::referenceResolution)
        .field("matchWidthOrHeight", &UiScaler::matchWidthOrHeight);
    declareComponent<UiSizeFitter>("UiSizeFitter")
        .field("horizontal", &UiSizeFitter::horizontal)
        .field("vertical", &UiSizeFitter::vertical);
}

/// A template names the picture as an asset, which the loader hands over loaded; scripts may give its path. Where
/// assets stay out, as when templates are only tried, nothing comes.
void setPicture(UiImage& image, const Value& picture) {
    // Nil and text share a branch, since both end as a plain string: nil clears the picture, text
    // is taken as the path.
    if (picture.isNil() || picture.text() != nullptr) {
        // Nil is asked about again because it can enter this branch without a text, and the
        // pointer must not be dereferenced then.
        image.picture = picture.isNil() ? std::string() : *picture.text();
    } else {
        // Only the asset's path is kept, so reading the field afterwards gives a string even when
        // an asset was assigned.
        image.picture = fromValue<const PictureAsset&>(picture).path();
    }
}

void declareGraphics() {
    // These four fields are declared once, on the base. The graphics below name UiGraphic as
    // theirs and list only what they add.
    declare<UiGraphic, Component>("UiGraphic")
        .field("color", &UiGraphic::color)
        .field("shader", &UiGraphic::shader)
        .field("material", &UiGraphic::material)
        .field("raycastTarget", &UiGraphic::raycastTarget);
    declareComponent<UiImage, UiGraphic>("UiImage")
        .field(
            "picture", [](const UiImage& image) { return image.picture; }, &setPicture)
        .field("borderScale", &UiImage::borderScale)
        .field("preserveAspect", &UiImage::preserveAspect)
        .field("fill", &UiImage::fill)
        .field("fillAmount", &UiImage::fillAmount)
        .method("setNativeSize", &UiImage::setNativeSize);
    // Assigning skeleton runs setSkeleton, while the other fields are bound to their members
    // directly. The two methods act on the figure's state instead: setAnimation passes a fixed 0
    // as the first argument, so a script chooses only the name and the looping.
    declareComponent<UiSkeleton, UiGraphic>("UiSkeleton")
        .field("skeleton", &UiSkeleton::skeleton, &UiSkeleton::setSkeleton)
        .field("atlas", &UiSkeleton::atlas)
        .field("skin", &UiSkeleton::skin)
        .field("animation", &UiSkeleton::animation)
        .field("loop", &UiSkeleton::loop)
        .field("flipX", &UiSkeleton::flipX)
        .method("setAnimation", [](UiSkeleton& graphic, const std::string& name,
                                   bool loops) { graphic.state().setAnimation(0, name, loops); })
        .method("setSkin", [](UiSkeleton& graphic, const std::string& name) { graphic.state().setSkin(name); });
    declareComponent<UiCameraView, UiGraphic>("UiCameraView").field("camera", &UiCameraView::camera);
    declareComponent<UiText, UiGraphic>("UiText")
        .field("text", &UiText::text)
        .field("fontSize", &UiText::fontSize)
        .field("bold", &UiText::bold)
        .field("align", &UiText::align)
        .field("verticalAlign", &UiText::verticalAlign)
        .field("wrap", &UiText::wrap)
        .field("shrinkToFit", &UiText::shrinkToFit)
        .field("lineSpacing", &UiText::lineSpacing)
        .field("outline", &UiText::outline)
        .field("outlineColor", &UiText::outlineColor)
        .field("shadow", &UiText::shadow)
        .field("shadowColor", &UiText::shadowColor);
    // Based on Visual, so none of UiGraphic's fields come with it. It has no wrap or shrinkToFit
    // either: its text is laid out in a box of no size, which gives no width to wrap at or shrink
    // to.
    declareComponent<WorldText, Visual>("WorldText")
        .field("text", &WorldText::text)
        .field("fontSize", &WorldText::fontSize)
        .field("bold", &WorldText::bold)
        .field("align", &WorldText::align)
        .field("verticalAlign", &WorldText::verticalAlign)
        .field("outline", &WorldText::outline)
        .field("outlineColor", &WorldText::outlineColor)
        .field("shadow", &WorldText::shadow)
        .field("shadowColor", &WorldText::shadowColor);
}

/// A signal's `add` for scripts: the listener's number comes back, for `removeListener`.
template <class Control, class... Parameters>
auto listenTo(Signal<Parameters...> Control::*signal) {
    // The lambda holds a pointer to the member, not to a control, so one function serves every
    // control of the type and is given the control on each call. The listener's parameters follow
    // the signal's: a signal without any takes a function of no arguments.
    return [signal](Control& control, std::function<void(Parameters...)> listener) {
        return (control.*signal).add(std::move(listener));
    };
}

void declarePointerData() {
    // Each entry has a getter and no setter, so scripts read an event and do not change it. The
    // hit object is not among the entries.
    declare<PointerData>("PointerData")
        .property("pointer", [](const PointerData& data) { return data.pointer; })
        .property("position", [](const PointerData& data) { return data.position; })
        .property("pressPosition", [](const PointerData& data) { return data.pressPosition; })
        .property("delta", [](const PointerData& data) { return data.delta; })
        .property("dragging", [](const PointerData& data) { return data.dragging; });
}

void declareControls() {
    declareComponent<UiButton>("UiButton")
        .field("interactable", &UiButton::interactable)
        .method("onClick", listenTo(&UiButton::clicked))
        .method("removeListener", [](UiButton& button, int id) { button.clicked.remove(id); });
    declareComponent<UiSlider>("UiSlider")
        .field("value", &UiSlider::value)
        .field("fill", &UiSlider::fill)
        .field("interactable", &UiSlider::interactable)
        .method("setValue", &UiSlider::setValue)
        .method("onValueChanged", listenTo(&UiSlider::valueChanged));
    declareComponent<UiDropdown>("UiDropdown")
        .field("options", &UiDropdown::options)
        .field("value", &UiDropdown::value)
        .field("label", &UiDropdown::label)
        .field("listPicture", &UiDropdown::listPicture)
        .field("listColor", &UiDropdown::listColor)
        .field("visibleRows", &UiDropdown::visibleRows)
        .method("choose", &UiDropdown::choose)
        .method("onValueChanged", listenTo(&UiDropdown::valueChanged));
    declareComponent<UiInputField>("UiInputField")
        .field("text", &UiInputField::text)
        .field("label", &UiInputField::label)
        .method("focus", &UiInputField::focus)
        .method("onValueChanged", listenTo(&UiInputField::textChanged))
        .method("onSubmit", listenTo(&UiInputField::submitted));
    declareComponent<UiEventRelay>("UiEventRelay")
        .method("add",
                [](UiEventRelay& relay, PointerEventKind kind, std::function<void(PointerData)> callback) {
                    // The callback is moved into the wrapper, which must still hold it after add
                    // has returned. The wrapper receives a reference, but the callback takes its
                    // data by value, so a script gets a copy that it may keep past the event.
                    relay.add(kind, [callback = std::move(callback)](const PointerData& data) { callback(data); });
                })
        .method("clear", &UiEventRelay::clear);
    declareComponent<UiJoystick>("UiJoystick")
        .field("background", &UiJoystick::background)
        .field("handle", &UiJoystick::handle)
        .field("dynamic", &UiJoystick::dynamic)
        .property("direction", &UiJoystick::direction)
        .property("dragging", &UiJoystick::dragging)
        .method("onValueChanged", listenTo(&UiJoystick::valueChanged));
}

} // namespace

void declareUiTypes() {
    // The enums go first, so their names are known before the fields and methods that use them are
    // declared.
    declareEnums();
    declareLayout();
    declareGraphics();
    declarePointerData();
    declareControls();
}

} // namespace kelvarra::engine
