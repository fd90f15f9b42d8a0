--- Pictures put together from the sheets in Res/Art.
local svg = {}

--- A whole picture of `width` by `height`. Its origin lies `below` under the middle.
function svg.picture(width, height, body, below)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g"><g transform="translate(%g %g)">%s</g></svg>')
        :format(width, height, width / 2, height / 2 + (below or 0), body)
end

--- One element of a sheet, outlined as the sheet's own parts are unless `attributes` say otherwise.
function svg.use(sheet, id, palette, attributes)
    local colors = {}
    for name, color in pairs(palette or {}) do
        table.insert(colors, ("--%s:%s"):format(name, color))
    end
    table.sort(colors)
    return ('<use href="Res/Art/%s.png#%s" style="%s" %s/>'):format(sheet, id, table.concat(colors, ";"), attributes or "")
end

function svg.outlined(body, width)
    return ('<g stroke="#2b2038" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round">%s</g>')
        :format(width or 3, body)
end

function svg.placed(x, y, scale, body)
    return ('<g transform="translate(%g %g) scale(%g)">%s</g>'):format(x, y, scale, body)
end

return svg
