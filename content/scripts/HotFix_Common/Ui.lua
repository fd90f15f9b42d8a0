--- Small helpers for screens: finding what a screen's template holds, and wiring its controls.
local Ui = {}

--- The object at `path` below `root`; an error names what is missing.
function Ui.find(root, path)
    local found = root:Find(path)
    if found == nil then
        error(root.name .. " has no " .. path, 2)
    end
    return found
end

--- The component of `class` on the object at `path` ("." for the root itself).
function Ui.component(root, path, class)
    local found = Ui.find(root, path):GetComponent(class)
    if found == nil then
        error(root.name .. "/" .. path .. " has no " .. tostring(class), 2)
    end
    return found
end

function Ui.setText(root, path, text)
    Ui.component(root, path, UiText).text = text
end

--- Shows the picture at `picture` (below "Res/") in the image at `path`, loading it first.
function Ui.setPicture(root, path, picture)
    local loaded = SimpleLoader.Load(picture)
    if loaded == nil then
        error("there is no picture " .. picture, 2)
    end
    Ui.component(root, path, UiImage).picture = loaded
end

--- Calls `action` when the button at `path` is clicked.
function Ui.onClick(root, path, action)
    Ui.component(root, path, UiButton):onClick(action)
end

function Ui.show(root, path, shown)
    Ui.find(root, path):SetActive(shown)
end

--- Matches the reference height on screens wider than 16:9 and the reference width otherwise, so that the layout
--- always fits.
function Ui.fitCanvas(canvas)
    local scaler = canvas:GetComponent(UiScaler)
    if scaler ~= nil and Screen.height > 0 then
        scaler.matchWidthOrHeight = (Screen.width / Screen.height > 1.775) and 1 or 0
    end
end

--- Makes a copy of the template at `path` (below "Res/", without ".object") under `parent`.
function Ui.instantiate(path, parent)
    local made = SimpleLoader.InstantiateObject(path)
    if made == nil then
        error("there is no template " .. path, 2)
    end
    made:SetParent(parent, false)
    return made
end

return Ui
