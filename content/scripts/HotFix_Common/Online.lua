--- An online battle: a room at the hall, a match, then the battle server, which wants GAME_ENTER until it answers
--- with the battle's packet. The hall's and the battle's news arrive on their receive threads and are handed to the
--- main thread.
local Battles = require "HotFix_Common.Battles"
local Modes = require "HotFix_Common.Modes"
local ScreenMediator = require "HotFix_Common.ScreenMediator"

local Online = {}

Online.ENTRY_MEDIATOR = "HotFix_Common.OnlineEntry"
--- Seconds between two GAME_ENTER messages.
Online.ENTER_PERIOD = 0.5

local hall
local report = print
local playerId = 0
--- The battle being entered: knocking at the battle server until it answers.
local entry

local function send(opCode, message)
    local packet = NetPacket.new()
    packet.OpCode = opCode
    packet.OpData = message:ToByteArray()
    hall:SocketSend(packet)
end

local function profile()
    local player = PlayerPacket.new()
    -- What the opponent sees; each client calls its own player "You".
    player.NickName = "Player"
    player.Race = Modes.LOCAL_RACE
    player.Frame = 1
    player.RaceLevel = 1
    for _, cardId in ipairs(Modes.data().decks[Modes.LOCAL_RACE]) do
        local card = CardPacket.new()
        card.CardId = cardId
        card.Level = 1
        player.Cards:Add(card)
    end
    return player
end

local function onConnected(connected)
    if not connected then
        report(string.format("The hall at %s:%d does not answer. %s", GameConfig.TcpClient, GameConfig.TcpPort,
            TCPClientUtils.ErrorMessage or ""))
        return
    end
    local room = RoomPacket.new()
    room.Command = RoomCommand.Create
    room.RoomType = RoomType.RoomSingle
    room.Players:Add(profile())
    send(OpCode.Room, room)
    report("Looking for an opponent...")
end

--- Sends GAME_ENTER until the battle's packet has come, and only then enters the battle: the battle scene makes its
--- map from the room type and map of that packet as soon as it opens.
local function enterBattle(matched)
    local this = {entered = false}
    entry = this
    local function knock()
        if this.entered or entry ~= this then
            return
        end
        local enter = GameEnterPacket.new()
        enter.GameId = matched.GameId
        enter.PlayerId = playerId
        UDPManager.Instance:SendData(enter, OpCode.GameEnter)
        MainThread.Post(knock, Online.ENTER_PERIOD)
    end
    ScreenMediator.open(Online.ENTRY_MEDIATOR, {
        UDP_INITED = function() MainThread.Post(knock) end,
        -- The battle server answers every GAME_ENTER that reaches it, so this may come more than once.
        UDP_ENTER_GAME = function()
            MainThread.Post(function()
                if not this.entered and entry == this then
                    this.entered = true
                    Notifications.RemoveMediator(Online.ENTRY_MEDIATOR)
                    Battles.enter("Battle1V1LoadScene", "online")
                end
            end)
        end,
    })
    UDPManager.g_gameMatchedPacket = matched
    UDPManager.Instance:Init(playerId, nil, Modes.mapInfo(Modes.get("standard")))
    report("Entering the battle...")
end

local function onMessage(packet)
    if packet.OpCode == OpCode.Room then
        local room = RoomPacket.Parser.ParseFrom(packet.OpData)
        if room.Command == RoomCommand.Create then
            playerId = room.OwnerId
            local start = HallPacket.new()
            start.Command = HallCommand.StartMatch
            start.RoomId = room.RoomId
            send(OpCode.Hall, start)
        end
    elseif packet.OpCode == OpCode.GameMatched then
        report("An opponent is found.")
        Online.stop()
        enterBattle(GameMatchedPacket.Parser.ParseFrom(packet.OpData))
    end
end

--- Opens a room at the hall and waits for a match; `status` hears how it goes.
function Online.start(status)
    Online.stop()
    report = status
    report(string.format("Connecting to the hall at %s:%d...", GameConfig.TcpClient, GameConfig.TcpPort))
    hall = TCPClientUtils.new()
    hall:InitSocket(function(connected)
        MainThread.Post(function() onConnected(connected) end)
    end, function(body)
        local packet = NetPacket.Parser.ParseFrom(body)
        MainThread.Post(function() onMessage(packet) end)
    end)
end

--- Leaves the hall, and a battle server that has not answered yet.
function Online.stop()
    if hall ~= nil then
        hall:SocketQuit()
        hall = nil
    end
    if entry ~= nil and not entry.entered then
        Notifications.RemoveMediator(Online.ENTRY_MEDIATOR)
        UDPManager.Instance:CloseUdpConnection()
        UDPManager.g_gameMatchedPacket = nil
    end
    entry = nil
end

return Online
