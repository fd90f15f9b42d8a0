calls = calls or {}
version = "first"

local StartAppFacade = class("HotFix_View.StartAppFacade", Facade)
function StartAppFacade:ctor(root) table.insert(calls, "start on " .. root.name .. " " .. version) end
function StartAppFacade:OnUpdate() table.insert(calls, "start update " .. version) end

local HeartBeatFacade = class("HotFix_View.HeartBeatFacade", Facade)
function HeartBeatFacade:OnUpdate() table.insert(calls, "beat") end

local SDKManagerFacade = class("HotFix_View.SDKManagerFacade", Facade)
function SDKManagerFacade:ctor() table.insert(calls, "sdk facade") end
function SDKManagerFacade:OnUpdate() end
