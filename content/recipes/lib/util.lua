local util = {}

--- Written as {}, where any other empty table is written as [].
util.NO_FIELDS = setmetatable({}, {})

--- A new table with the fields of all the given ones; later ones win.
function util.merge(...)
    local result = {}
    for _, source in ipairs({...}) do
        for key, value in pairs(source) do
            result[key] = value
        end
    end
    return result
end

--- The list of `transform(item, index)` for each item of a list, which may be nil.
function util.map(list, transform)
    local result = {}
    for index, item in ipairs(list or {}) do
        result[index] = transform(item, index)
    end
    return result
end

--- One list of the items of all the given lists.
function util.join(...)
    local result = {}
    for _, list in ipairs({...}) do
        table.move(list, 1, #list, #result + 1, result)
    end
    return result
end

--- A function that gives numbers in [least, most), the same ones for the same seed.
function util.random(seed)
    return function(least, most)
        seed = (seed * 1103515245 + 12345) & 0x7fffffff
        return least + (most - least) * (seed >> 8) / (1 << 23)
    end
end

return util
