-- A facade for every screen, which notes what the host asks of it in `calls`.
calls = calls or {}

local names = {
    "Activity", "Adventure", "Alert", "ArenaRecord", "Arena", "Battle1V1Load", "Battle3V3Load", "Battle3V3Result",
    "BattleLoading", "BattleLoad", "BattleLogC", "BattleLogResult", "BattleLog", "BattleLose", "BattleNetworkError",
    "BattleWait", "BattleWin", "CardGroup", "CardInfo", "CardMake", "Card", "Cdk", "Certification", "Chaos",
    "Chatroom", "CreateRole", "Debug", "Friend", "GetItem", "GuildApplyList", "GuildChangeIcon", "GuildChangeName",
    "GuildDetail", "GuildManage", "GuildMember", "GuildModify", "GuildSetup", "Guild", "Inn", "InviteFriend",
    "Ladder", "LoadingGame", "Login", "Mail", "MainChallenge", "Main", "MapSelectTroop", "NavHelp", "Notice",
    "PlayerInfo", "PrviateChat", "Quest", "Race", "Realm", "RegisterGame", "Room", "ServerLink", "Setup",
    "ShopItem", "Shop", "Tips", "Troop",
}

-- Updates and removals are inherited, as a screen's base class would give them.
local ScreenBase = class("HotFix_View.ScreenBase", Facade)
function ScreenBase:OnUpdate() table.insert(calls, "update " .. self.screen) end
function ScreenBase:OnRemove() table.insert(calls, "remove " .. self.screen) end

for _, name in ipairs(names) do
    local Screen = class("HotFix_View." .. name .. "Facade", ScreenBase)
    function Screen:ctor(root)
        self.screen = name
        table.insert(calls, "create " .. name .. " on " .. root.name)
    end
end
